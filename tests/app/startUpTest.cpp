/*
 * Launches the game and checks which saved values are kept or filled in, how long the splash
 * holds, how the layout scales and where the feather balance stops. The tests of saved values
 * prepare the save and then relaunch, since it is read at launch. They look at both the running
 * game and the saved settings, because the two may differ.
 */
#include "app/savedProgress.h"
#include "support/GameTest.h"

#include <climits>

namespace brackenfold {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, WritesADefaultOnlyAtTheFirstLaunchAndOnlyWhereItIsMissing) {
    EXPECT_EQ(readFile(saveFileIn(saveFolder.path)), "FeatherCNT=500\nFirstTimeLaunchWG=true\nisSelectedLevel=1\n");

    const struct {
        const char* file;
        int feathers;
        int level;
    } cases[] = {
        {"FeatherCNT=100\nFirstTimeLaunchWG=true\nisSelectedLevel=9\n", 100, 9},
        {"FeatherCNT=0\nisSelectedLevel=9\n", 0, 9},
        {"isSelectedLevel=1\n", 500, 1},
        {"FirstTimeLaunchWG=true\nisSelectedLevel=9\n", 0, 9},
    };
    // A missing FeatherCNT becomes 500 only if the first-launch mark is missing too, as in the
    // third row. With the mark present it reads 0, as in the fourth.
    for (const auto& each : cases) {
        writeFile(saveFileIn(saveFolder.path), each.file);
        relaunch();
        EXPECT_EQ(game().FeatherCNT, each.feathers) << each.file;
        EXPECT_EQ(saved("isSelectedLevel"), each.level) << each.file;
        EXPECT_EQ(saved("FirstTimeLaunchWG"), 1);
        // The level in play starts at 1 even where 9 is saved.
        EXPECT_EQ(game().isSelectedLevel, 1);
    }
}

TEST_F(StartUp, TheSplashIgnoresInputForFourSecondsOfForegroundTime) {
    EXPECT_EQ(driver->machine.music, "BGMusic.mp3");
    tap(anywhere);
    driver->back();
    driver->session.application.enterBackground();
    step(500);
    driver->session.application.enterForeground();
    // The 500 frames in the background do not count: 240 at sixty a second make the four seconds.
    EXPECT_EQ(1 + waitFor("MainScreen"), 240);
    EXPECT_FALSE(driver->engine.scenes.isFading());
}

TEST_F(StartUp, LayoutFollowsACanvasThatIsNotTheDesignSize) {
    driver->engine.setCanvasSize({1536, 2048});
    driver->open("Splace_Screen");
    EXPECT_EQ(sprite("SpaceScreenPortrait").position, (Vec2{1024, 768}));
    EXPECT_THAT(sprite("SpaceScreenPortrait").scale, IsNear({1.6, 2}));
    EXPECT_THAT(driver->machine.warnings, IsEmpty());
}

TEST_F(StartUp, TheBalanceCannotOverflow) {
    for (const auto& [stored, change] : {std::pair{INT_MAX - 1, 150}, std::pair{INT_MIN + 1, -500}}) {
        relaunchWith(stored, 1);
        // Adding 150 would pass INT_MAX by 149, so the balance has to stop at the limit, and the
        // relaunch shows that the limit is also saved.
        changeFeathers(game(), change);
        relaunch();
        EXPECT_EQ(game().FeatherCNT, change > 0 ? INT_MAX : INT_MIN);
    }
}

} // namespace
} // namespace brackenfold
