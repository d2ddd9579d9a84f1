#include "desktop/drawing/SoftwareCanvas.h"
#include "desktop/drawing/StretchedFrame.h"
#include "support/GameTest.h"

#include <algorithm>
#include <random>
#include <set>

namespace brackenfold {
namespace {

/// Draws every frame the cheap way, as the window does, and compares it with the same frame painted whole.
class EveryFrame : public GameTest {
protected:
    int framesCompared = 0;
    int framesLeftAlone = 0;
    int framesInPart = 0;
    /// In whole frames.
    double painted = 0;

    void SetUp() override {
        afterEachFrame = [this] { compare(); };
    }

    void compare() {
        if (wholeFor != &*driver) {
            whole = std::make_unique<SoftwareCanvas>(driver->machine.assets, driver->engine.canvasSize());
            wholeFor = &*driver;
        }
        const Bitmap& cheap = driver->draw();
        whole->repaintAll();
        driver->session.draw(*whole);
        ++framesCompared;
        ASSERT_TRUE(isSame(cheap, whole->pixels())) << "frame " << driver->engine.frame() << " of " << screen();
        ASSERT_EQ(whole->changed().size(), 1U);

        const std::vector<PixelBox>& boxes = driver->changes();
        const bool isWhole = boxes.size() == 1 && boxes[0] == PixelBox{0, 0, cheap.width(), cheap.height()};
        framesLeftAlone += boxes.empty() ? 1 : 0;
        framesInPart += !boxes.empty() && !isWhole ? 1 : 0;
        for (const PixelBox& box : boxes)
            painted += 1.0 * (box.right - box.left) * (box.bottom - box.top) / (cheap.width() * cheap.height());
    }

private:
    std::unique_ptr<SoftwareCanvas> whole;
    const Driver* wholeFor = nullptr;

    static bool isSame(const Bitmap& a, const Bitmap& b) {
        if (a.width() != b.width() || a.height() != b.height()) return false;
        return std::equal(a.row(0), a.row(a.height()), b.row(0));
    }
};

class EveryFrameOfAScreen : public EveryFrame, public WithParamInterface<std::string> {};

TEST_P(EveryFrameOfAScreen, EqualsAFullRedraw) {
    driver->open(GetParam());
    step(300);
    // Once these have opened nothing on them moves, and so nothing is painted.
    const std::set<std::string> resting{"LevelFailed",   "LevelScreen", "Level_Complete", "Rateus_Popup",
                                        "SettingScreen", "ShopScreen",  "SkipLevel_Popup"};
    if (!resting.contains(GetParam())) return;
    const int leftAlone = framesLeftAlone;
    step(60);
    EXPECT_EQ(framesLeftAlone - leftAlone, 60);
}

std::vector<std::string> screensOtherThanLevels() {
    std::vector<std::string> names = Driver::screenNames();
    std::erase_if(names,
                  [](const std::string& name) { return name.starts_with("Level_") && name != "Level_Complete"; });
    return names;
}

INSTANTIATE_TEST_SUITE_P(Screen, EveryFrameOfAScreen, ValuesIn(screensOtherThanLevels()),
                         [](const auto& screen) { return screen.param; });

class EveryFrameOfALevel : public EveryFrame, public WithParamInterface<int> {};

// Runs, stops, runs until something happens, and on into the popup that follows.
TEST_P(EveryFrameOfALevel, EqualsAFullRedraw) {
    driver->open("Level_" + std::to_string(GetParam()));
    step(lockout + 1);
    driver->down(anywhere);
    step(40);
    driver->up(anywhere);
    step(30);
    driver->down(anywhere);
    step(300);
    driver->up(anywhere);
    step(120);
    // Little moves but for the fade, which darkens all of it.
    EXPECT_LT(painted, 50);
}

// Lasers, spinners, falling lines and hurdles, water and tiles, springs, portals and gravity, and drawn outlines.
INSTANTIATE_TEST_SUITE_P(Busy, EveryFrameOfALevel, Values(15, 17, 26, 30, 34, 41, 43, 50));

TEST_F(EveryFrame, FromTheSplashThroughTheLevelSelectsGlideToAWinAndOn) {
    waitUntilReady("MainScreen");
    tap(anywhere);
    waitUntilReady("LevelScreen");
    // Flicked, so that the grid glides and comes to rest.
    drag({512, 200}, {512, 600});
    step(90);
    drag({512, 600}, {512, 150});
    step(90);
    tap("LS_Box");
    waitFor("Level_1");
    winLevel();
    step(lockout);
    tap("LCS_CoinBtn");
    step(90);
    tap("LCS_Next");
    waitFor("Level_2");
    step(lockout);
    EXPECT_GT(framesLeftAlone, 30);
}

TEST_F(EveryFrame, ThroughTheShopAndTheSkipPopupPushedOverALevelAndAnAdCard) {
    relaunchWith(400, 3);
    openReady("Level_2");
    // Too few feathers to skip: the shop comes over the level, and its video shows an ad card and pays for the skip.
    tap("PA_Skip_2");
    waitUntilReady("ShopScreen");
    tap("Shop_Button_1");
    step(pressTime + 60);
    EXPECT_TRUE(driver->session.ads.card);
    step(180);
    tap("PA_Back");
    waitFor("Level_2");
    step(30);
    tap("PA_Skip_1");
    waitUntilReady("SkipLevel_Popup");
    tap("Skip_SkipBtn2");
    waitUntilReady("Level_Complete");
    step(60);
}

/// A window's pixels, kept by the test.
struct FakeWindow {
    FakeWindow(int width, int height)
        : pixels(static_cast<std::size_t>(width * height)), width(width), height(height) {}

    std::vector<std::uint32_t> pixels;
    int width;
    int height;

    PixelRows rows() { return {pixels.data(), width, height, width * 4}; }
};

TEST(StretchedFrame, PutsOnlyTheChangedPartsWhereAFullStretchWouldAndAllAfterAResize) {
    std::minstd_rand random(7);
    Bitmap frame(1024, 768);
    const auto scribble = [&](const PixelBox& box) {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) frame.row(y)[x] = 0xFF000000U | (random() & 0xFFFFFFU);
        }
    };
    scribble({0, 0, 1024, 768});

    StretchedFrame shown;
    // Resized, restored, and stretched both ways, a little and a lot.
    for (const auto& [width, height] :
         {std::pair{1024, 768}, {1280, 900}, {1024, 768}, {700, 500}, {2048, 1536}, {1023, 769}}) {
        FakeWindow window(width, height);
        EXPECT_THAT(shown.update(window.rows(), frame, {}), ElementsAre(PixelBox{0, 0, width, height}));
        for (int round = 0; round < 8; ++round) {
            std::vector<PixelBox> changed;
            for (int box = 0; box < 3; ++box) {
                const int left = static_cast<int>(random() % 1000);
                const int top = static_cast<int>(random() % 740);
                changed.push_back(
                    {left, top, left + 1 + static_cast<int>(random() % 24), top + 1 + static_cast<int>(random() % 28)});
                scribble(changed.back());
            }
            // Where the window has its own pixels, the changes reach just as far.
            const std::vector<PixelBox> sent = shown.update(window.rows(), frame, changed);
            if (width == 1024 && height == 768) {
                EXPECT_EQ(sent, changed);
            }

            FakeWindow whole(width, height);
            StretchedFrame().update(whole.rows(), frame, {});
            ASSERT_EQ(window.pixels, whole.pixels) << width << " x " << height << ", round " << round;
        }
        // A window that lost its pixels is given all of them.
        shown.forget();
        EXPECT_THAT(shown.update(window.rows(), frame, {}), SizeIs(1));
    }
}

} // namespace
} // namespace brackenfold
