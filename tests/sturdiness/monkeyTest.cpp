/*
 * Lets a random player loose on the game for an hour of game time and checks its promises after
 * each step. In a turn, act() touches the screen or follows a stored solution, interruptAtRandom()
 * adds ad news and app switches, and one frame runs. When the screen changes, arrive() decides
 * what to do there. The choices come from one seeded generator, so a failing seed can be replayed,
 * but an added or reordered draw changes the whole run.
 */
#include "app/savedProgress.h"
#include "level/registry.h"
#include "screens/MainScreen.h"
#include "support/GameTest.h"

#include <set>

namespace brackenfold {
namespace {

struct Monkeying {
    std::uint64_t seed;
    int startingLevel;
};

class Monkey : public GameTest, public WithParamInterface<Monkeying> {
protected:
    Random random{GetParam().seed};

    // Frames, counted from arrival, at which the finger goes down and up in turn. Empty means
    // touching at random.
    Solution script;
    int levelsPicked = 0;

    bool oneIn(int frames) { return random.integer(1, frames) == 1; }

    /// Mostly on a small picture, or it would hardly ever find a button.
    Vec2 somewhere() {
        // The empty name matches all sprites; hidden ones and those taller than 150 are dropped.
        // One time in four, or when none is left, a point around 512, 384 is taken instead.
        auto all = sprites("");
        std::erase_if(all, [](const Sprite* each) { return !each->isShown() || each->size.y > 150; });
        if (all.empty() || oneIn(4)) return {random.around(512, 560), random.around(384, 420)};
        return middleOf(*all.at(static_cast<std::size_t>(random.integer(0, static_cast<int>(all.size()) - 1))));
    }

    void touchAtRandom() {
        const int finger = random.integer(0, 3);
        if (oneIn(30)) driver->down(somewhere(), finger);
        if (oneIn(15)) driver->move(somewhere(), finger);
        if (oneIn(25)) driver->up(somewhere(), finger);
        // A whole tap on one point, since the separate downs and ups above would seldom meet on
        // the same button.
        if (oneIn(25)) {
            const Vec2 point = somewhere();
            driver->down(point, finger);
            driver->up(point, finger);
        }
        if (oneIn(500)) driver->back();
    }

    /// Chance alone would see few screens and win few levels, so now and then the monkey knows its way.
    void arrive() {
        // Null on any screen that is not a level, which then gets no script.
        const auto* entered = dynamic_cast<Level*>(&driver->screen());
        script = entered && oneIn(3) ? storedSolutions().at(entered->setup.number) : Solution{};
        if (screen() != "LevelScreen" || oneIn(2)) return;
        driver->engine.post([this] {
            if (oneIn(3)) return driver->engine.scenes.replace(createScene<MainScreen>(game()));
            // Goes through the open levels in turn: with 3 open it picks 1, 2, 3, 1. The minimum
            // is needed because winning the last level saves a number one above it.
            game().isSelectedLevel = 1 + levelsPicked++ % std::min(highestOpenLevel(game()), levelCount);
            startCurrentLevel(game());
        });
    }

    void act(int framesOnScreen) {
        // A solution that has not ended the level in time gives way to random touches, so the
        // monkey cannot get stuck on it.
        if (script.empty() || framesOnScreen > script.back() + Attempt::framesToFinish) return touchAtRandom();
        // With a script of 10, 25, 40 the finger goes down at 10, up at 25 and down at 40: even
        // places press, odd ones release.
        const auto event = std::ranges::find(script, framesOnScreen);
        if (event != script.end()) (event - script.begin()) % 2 == 0 ? driver->down(anywhere) : driver->up(anywhere);
    }

    void interruptAtRandom() {
        // News may come unasked and on any screen, as from a real ad service.
        if (game().adListener && oneIn(400)) {
            driver->engine.post([this, news = random.integer(0, 2)] {
                if (news == 0) game().adListener->reward(placement::rewardedVideo, "", 0);
                if (news == 1) game().adListener->adReceived(placement::banner);
                if (news == 2) game().adListener->didDismiss(placement::interstitial);
            });
        }
        if (oneIn(2000)) driver->session.application.enterBackground();
        // Far more frequent than going to the background, so that the game soon returns; it also
        // comes when the game never left.
        if (oneIn(20)) driver->session.application.enterForeground();
        if (oneIn(500)) driver->draw();
    }
};

TEST_P(Monkey, CannotBreakTheGameInAnHour) {
    SCOPED_TRACE("seed " + std::to_string(GetParam().seed));
    relaunchWith(500, GetParam().startingLevel);
    std::set<std::string> visited;
    const Screen* current = nullptr;
    int arrived = 0;
    int lastHeard = 0;
    int progress = 0;

    while (driver->engine.frame() < 3600 * framesPerSecond) {
        act(driver->engine.frame() - arrived);
        interruptAtRandom();
        step();

        const int frame = driver->engine.frame();
        // Compares the former screen with the present one and stores the present one in the same
        // step. The null at the start makes the first screen count as an arrival.
        if (std::exchange(current, &driver->screen()) != &driver->screen()) {
            arrived = lastHeard = frame;
            arrive();
        }
        if (driver->engine.inputEnabled) lastHeard = frame;
        visited.insert(screen());
        // Three seconds leave room for the normal lockout of 60 frames.
        ASSERT_LT(frame - lastHeard, 3 * framesPerSecond) << screen() << " is deaf in frame " << frame;
        ASSERT_LT(frame - arrived, 120 * framesPerSecond) << screen() << " cannot be left in frame " << frame;
        ASSERT_GE(game().FeatherCNT, 0);
        // Memory and save file must agree after each step, not just when a screen is left.
        ASSERT_EQ(game().FeatherCNT, saved("FeatherCNT"));
        ASSERT_GE(saved("isSelectedLevel"), progress);
        progress = saved("isSelectedLevel");
    }
    EXPECT_THAT(visited, IsSupersetOf({"MainScreen", "LevelScreen", "SettingScreen", "ShopScreen", "LevelFailed",
                                       "Level_Complete", "SkipLevel_Popup"}));
    // Only a first win leads to the claim popup, and only a veteran can enter every level.
    EXPECT_THAT(visited, Contains(GetParam().startingLevel == 1 ? "Claim_Popup" : "Level_50"));
    if (GetParam().startingLevel == levelCount) {
        // The digit keeps Level_Complete out of the count, and a set holds a name once, so this
        // demands 50 different levels.
        EXPECT_THAT(visited, Contains(ContainsRegex("Level_[0-9]")).Times(levelCount));
    }
    EXPECT_THAT(driver->machine.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeded, Monkey, Values(Monkeying{1, 1}, Monkeying{2, 50}));

} // namespace
} // namespace brackenfold
