/*
 * Whole levels are played through the driver: a test opens a level, puts the wren on a feather,
 * hazard or other spot with pinWrenAt, runs frames and waits for a screen by name. The number that
 * waitFor returns is compared with the expected delay in frames, so a delay that starts again is
 * noticed. Several tests bring about a second outcome inside the 60 frames after the first, which
 * must then have no effect. takeEvents gives the sounds that tell which outcome was handled.
 */
#include "level/registry.h"
#include "support/GameTest.h"

namespace brackenfold {
namespace {

using Levels = GameTest;

TEST_F(Levels, HoldingRunsFromTheEndOfTheLockoutAndAnyLiftStopsDead) {
    driver->open("Level_7");
    step(lockout - 1);
    // This press comes one frame before the lockout ends and must be ignored, even though the
    // finger stays down.
    driver->down(anywhere, 5);
    step();
    EXPECT_FALSE(level().character.isRunning());

    pinWrenAt({20, 700});
    driver->down(anywhere);
    step(3);
    driver->down(anywhere, 1);
    step(10);
    // The run gains 20 per frame, and 3 + 10 frames have passed since the first finger came down.
    EXPECT_THAT(wrenSprite().body->velocity(), IsNear({13 * 20, 0})) << "a second finger adds no second push";
    EXPECT_THAT(wrenSprite().picture().name, AnyOf("Cher_Ani_3.png", "Cher_Ani_4.png"));

    driver->session.send({InputEvent::Kind::cancel, {1, anywhere}});
    step(45);
    // By now 58 frames would give 1160, so this also shows the speed limit of 1000. Had the cancel
    // counted as a lift, the speed would be zero.
    EXPECT_THAT(wrenSprite().body->velocity(), IsNear({1000, 0})) << "a cancelled touch stops nothing";

    driver->up(anywhere);
    step(20);
    EXPECT_EQ(wrenSprite().body->velocity(), Vec2{});
    EXPECT_EQ(wrenSprite().picture().name, "Cher_Ani_1.png");
}

TEST_F(Levels, AHazardFailsTheLevelOneSecondLater) {
    // Levels 1 and 2 share a hazard name but not the sound, so the sound depends on more than the
    // sprite that was hit.
    for (const auto& [name, hazard, sound] : {std::tuple{"Level_1", "Level_1_Hardles", "effect hit1 (2).mp3"},
                                              {"Level_2", "Level_1_Hardles", "effect blastSound.mp3"},
                                              {"Level_6", "Level_6Hardles", "effect blastSound.mp3"}}) {
        SCOPED_TRACE(name);
        openReady(name);
        pinWrenAt(sprite(hazard).position);
        step();
        EXPECT_TRUE(isWrenDead());
        EXPECT_FALSE(wrenSprite().visible);
        EXPECT_THAT(takeEvents(), ElementsAre(sound));
        // The 60 frames are one second, counted from the frame of the contact.
        EXPECT_EQ(waitFor("LevelFailed"), 60);
    }
}

TEST_F(Levels, TheFirstOutcomeStands) {
    openReady("Level_21");
    driver->down(anywhere, 1); // a run that reaches the feather
    pinWrenAt(sprite("MS_Featehre").position - Vec2{30, 0});
    step();
    EXPECT_FALSE(sprite("MS_Featehre").visible);

    // A new finger after the win must not start another run.
    driver->down(anywhere);
    pinWrenAt({314, 591}); // a laser's emitter, which kills by contact
    // These 59 frames and the one that waitFor takes make up the 60 since the feather, so neither
    // the new press nor the laser has moved the end.
    step(59);
    EXPECT_FALSE(level().character.isRunning());
    EXPECT_FALSE(isWrenDead());
    EXPECT_THAT(takeEvents(), ElementsAre("effect FeatherSound.mp3"));
    EXPECT_EQ(waitFor("Level_Complete"), 1);

    openReady("Level_40");
    pinWrenAt(sprite("MS_Featehre").position - Vec2{30, 0});
    step();
    pinWrenAt({368, 500}); // under the falling lines, which kill by overlap
    EXPECT_EQ(waitFor("Level_Complete"), 60);
}

TEST_F(Levels, TheFirstOutcomeStandsAlsoForWhatKillsByOverlap) {
    // The hazard is looked up after stepTo(frame), when it is in play, and offset moves the wren
    // to a point where it overlaps. Each level is played twice: first the feather comes before the
    // hazard, then a loss does.
    const struct {
        const char* level;
        const char* hazard;
        int frame;
        Vec2 offset;
    } cases[] = {
        {"Level_40", "Levell21", 70, {}},      // a falling line
        {"Level_44", "LVL_25", 80, {}},        // a sliding hurdle
        {"Level_46", "PA_Water", 60, {0, 60}}, // water
        {"Level_38", "PA_Water", 60, {0, 60}}, // water that hides the wren
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        driver->open(each.level);
        stepTo(each.frame);
        pinWrenAt(sprite("MS_Featehre").position - Vec2{30, 0});
        step();
        pinWrenAt(sprite(each.hazard).position + each.offset);
        step();
        EXPECT_FALSE(isWrenDead());
        // Level_38's water hides the wren when it kills, so a wren still in view shows that the
        // water did nothing.
        EXPECT_TRUE(wrenSprite().visible);
        waitFor("Level_Complete");

        driver->open(each.level);
        stepTo(each.frame);
        level().loseAttempt();
        pinWrenAt(sprite(each.hazard).position + each.offset);
        EXPECT_EQ(waitFor("LevelFailed"), 60) << "a second death would put the popup off";
    }
}

TEST_F(Levels, TheButtonsActOnThePressAndWorkEvenAfterADeath) {
    for (const auto& [button, next] : {std::pair{"PA_Back", "LevelScreen"}, {"PA_Skip", "SkipLevel_Popup"}}) {
        openReady("Level_3");
        level().loseAttempt();
        // No lift follows, so the press alone has to work the button, and the failed attempt must
        // not have cut it off.
        driver->down(middleOf(sprite(button)));
        EXPECT_EQ(waitFor(next), pressTime);
        EXPECT_THAT(takeEvents(), ElementsAre("effect tap button.mp3"));
    }
}

TEST_F(Levels, ARunDoesNotOutliveAVisitToTheShop) {
    relaunchWith(0, 1);
    openReady("Level_7");
    // Finger 1 is still down when the shop opens and no lift follows, so the visit itself has to
    // end the run.
    driver->down(anywhere, 1);
    driver->down(middleOf(sprite("PA_Skip")), 2);
    waitUntilReady("ShopScreen");
    tap("PA_Back");
    waitFor("Level_7");
    EXPECT_FALSE(level().character.isRunning());
}

TEST_F(Levels, AContactInTheFrameInWhichTheShopOpensStillCounts) {
    relaunchWith(0, 1);
    openReady("Level_7");
    tap("PA_Skip");
    step(pressTime - 2);
    // The wait of exactly 1 below proves that this contact happens in the very frame that opens
    // the shop. The win must then survive the visit and come up after the return.
    pinWrenAt(sprite("MS_Featehre").position - Vec2{30, 0});
    ASSERT_EQ(waitFor("ShopScreen"), 1);
    step(lockout);
    tap("PA_Back");
    waitFor("Level_Complete");
}

TEST_F(Levels, WithoutAShapesFileNothingMovesAndBackStillLeaves) {
    const BreakableAssets assets;
    // The folder has to be changed before relaunch(), so that the new session starts without the
    // shapes file; assets must live until the last level is done.
    assetsFolder = assets.folder.path;
    std::filesystem::remove(assetsFolder / "Marrowkip.plist");
    relaunch();
    for (int number = 1; number <= levelCount; ++number) {
        openReady("Level_" + std::to_string(number));
        driver->down(anywhere);
        step(30);
        driver->up(anywhere);
        driver->back();
        EXPECT_EQ(wrenSprite().position, level().setup.start);
        EXPECT_EQ(waitFor("LevelScreen"), 1);
    }
    // One warning is expected for the whole run, not one for each level opened.
    EXPECT_THAT(driver->machine.warnings, ElementsAre(HasSubstr("Marrowkip.plist")));
}

} // namespace
} // namespace brackenfold
