#include "desktop/drawing/SoftwareCanvas.h"
#include "support/GameTest.h"

#include <algorithm>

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
}

std::vector<std::string> screensOtherThanLevels() {
    std::vector<std::string> names = Driver::screenNames();
    std::erase_if(names,
                  [](const std::string& name) { return name.starts_with("Level_") && name != "Level_Complete"; });
    return names;
}

INSTANTIATE_TEST_SUITE_P(Screen, EveryFrameOfAScreen, ValuesIn(screensOtherThanLevels()));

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

// Lasers, spinners, falling lines and hurdles, water and tiles, springs, portals and gravity.
INSTANTIATE_TEST_SUITE_P(Busy, EveryFrameOfALevel, Values(17, 26, 30, 34, 41, 43, 50));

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

} // namespace
} // namespace brackenfold
