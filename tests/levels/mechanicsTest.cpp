/*
 * Moving and deadly parts of single levels are checked at exact frames. A test opens a level,
 * steps to the frame of interest, moves or pins the wren onto a part, runs one more frame and
 * looks at the outcome. A death ends an attempt, so the tables open the level anew for each row.
 * Parts that are used up show it by standing at farPoint, and jumps by input being off and gravity
 * being zero.
 */
#include "support/GameTest.h"

namespace brackenfold {
namespace {

using Mechanics = GameTest;

TEST_F(Mechanics, AShuttleWaitsOutItsDelayAndMayComeBackToAnotherPoint) {
    driver->open("Level_4");
    const Vec2 start = sprite("Level_1_Hardles", 1).position;
    step(30);
    EXPECT_EQ(sprite("Level_1_Hardles", 1).position, start);
    step(60);
    EXPECT_EQ(sprite("Level_1_Hardles", 1).position, (Vec2{502, 384}));

    driver->open("Level_1");
    step(240);
    EXPECT_EQ(sprite("Level_1_Hardles").position, (Vec2{480, 490}));
}

TEST_F(Mechanics, ALasersBodyFollowsItsPicture) {
    // Frames 89 and 90 lie on either side of the change from picture 5 to 6, at which the beam
    // stops killing. Frame 138 is tried at two heights, as picture 2 is deadly at 490 but not yet
    // at 390.
    const struct {
        int frame;
        char picture;
        double y;
        bool kills;
    } cases[] = {
        {65, '3', 390, true},   {89, '5', 390, true},  {90, '6', 390, false}, {126, '1', 390, false},
        {138, '2', 390, false}, {138, '2', 490, true}, {150, '3', 390, true},
    };
    for (const auto& each : cases) {
        driver->open("Level_8");
        // The wren is put there for one frame only, so the outcome belongs to that very frame and
        // picture.
        stepTo(each.frame - 1);
        pinWrenAt({314, each.y});
        step();
        EXPECT_EQ(sprite("PA_Laser").picture().name, std::string("PA_Laser_") + each.picture + ".png") << each.frame;
        EXPECT_EQ(isWrenDead(), each.kills) << each.frame;
    }
}

TEST_F(Mechanics, APendulumSwingsAboutItsPivotAndItsBladeKillsWhereItIsDrawn) {
    for (const char* name : {"Level_15", "Level_36", "Level_47"}) {
        SCOPED_TRACE(name);
        openReady(name);
        const Sprite& arm = sprite("Hardles_15_2");
        const Sprite& blade = sprite("Hardles_15_1");
        EXPECT_THAT(std::pair(arm.rotation, blade.rotation), Pair(30, -90));
        // This is taken while the blade is still turned by -90, as the same local point lies
        // elsewhere after the swing.
        const Vec2 earlierTip = blade.toCanvas().point({blade.size.x / 2, 0});
        step(30);
        EXPECT_THAT(std::pair(arm.rotation, blade.rotation), Pair(0, 0));
        step(29);
        // The middle of the arm's top edge has to stay on its position at whatever angle, or the
        // arm would not turn about its pivot.
        EXPECT_THAT(arm.toCanvas().point({arm.size.x / 2, arm.size.y}), IsNear(arm.position));

        // The blade was here 59 frames ago. A body that stayed behind its picture would kill the
        // wren now.
        pinWrenAt(earlierTip - Vec2{25, 0});
        step();
        EXPECT_FALSE(isWrenDead());
        pinWrenAt(blade.toCanvas().point({blade.size.x / 2, blade.size.y}));
        step();
        EXPECT_TRUE(isWrenDead());
    }
}

TEST_F(Mechanics, AHaltMarkerStopsOneRunWithTheFingerStillDown) {
    openReady("Level_17");
    driver->down(anywhere);
    step(120);
    EXPECT_NEAR(wrenSprite().position.x, 256, 9);
    EXPECT_EQ(wrenSprite().picture().name, "Cher_Ani_1.png");
    // A marker that has done its work is moved to farPoint, so it cannot stop the next run, which
    // a new finger starts.
    EXPECT_EQ(sprite("PA_Back").position, farPoint);

    driver->down(anywhere, 1);
    step(5);
    EXPECT_TRUE(level().character.isRunning());
}

TEST_F(Mechanics, HaltMarkerVariants) {
    // framesToCheck is the frame in which the level looks for an overlap: in Level_34 and Level_43
    // five frames change nothing and the sixth spends the markers. spentAtOnce is how many go in
    // that one check, and gravityAfter is the gravity it leaves behind.
    const struct {
        const char* level;
        int framesToCheck;
        int spentAtOnce;
        double gravityAfter;
    } cases[] = {
        {"Level_19", 1, 2, -1000}, {"Level_22", 1, 1, -2000}, {"Level_23", 1, 1, -1000}, {"Level_31", 1, 2, -1000},
        {"Level_33", 1, 2, -1000}, {"Level_34", 6, 2, -1000}, {"Level_43", 6, 2, -1000}, {"Level_44", 1, 1, -1500},
    };
    const auto spent = [this] { return std::ranges::count(sprites("PA_Back"), farPoint, &Node::position); };
    for (const auto& each : cases) {
        openReady(each.level);
        for (Sprite* marker : sprites("PA_Back")) {
            // Hidden markers are laid on the wren together, so that one check meets them all; a
            // visible PA_Back stays where it is.
            if (!marker->visible) marker->position = wrenSprite().position;
        }
        step(each.framesToCheck - 1);
        EXPECT_EQ(spent(), 0) << each.level;
        step();
        EXPECT_EQ(spent(), each.spentAtOnce) << each.level;
        EXPECT_EQ(level().world.gravity.y, each.gravityAfter) << each.level;
    }
}

TEST_F(Mechanics, Level30sVisibleMarkerEndsThePerFrameCheck) {
    openReady("Level_30");
    ASSERT_TRUE(sprite("PA_Back").visible);
    pinWrenAt(sprite("PA_Back").position);
    step();
    // With the visible marker reached, the check that would find the wren in the water no longer
    // runs.
    pinWrenAt(sprite("PA_Water").position);
    step(5);
    EXPECT_FALSE(isWrenDead());
}

TEST_F(Mechanics, APortalIgnoresTouchesForAMomentAndThenGivesOneNewStandingWren) {
    openReady("Level_44");
    driver->down(anywhere);
    pinWrenAt(sprite("PA_Entry").position);
    step();
    // This lift and press fall in the time without a wren. The new one appears in the 12th frame
    // after them and stands still, although a finger is down.
    driver->up(anywhere);
    driver->down(anywhere);
    step(11);
    EXPECT_THAT(sprites("Cher_Ani"), IsEmpty());

    step();
    ASSERT_THAT(sprites("Cher_Ani_Shadow_1"), SizeIs(1));
    EXPECT_THAT(wrenSprite().position, IsNear({605, 395}));
    EXPECT_EQ(wrenSprite().body->speedLimit, 1000);
    EXPECT_FALSE(level().character.isRunning());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Mechanics, WaterKillsByContactByOverlapOrNotAtAll) {
    // A sound goes with the contact in Level_27, while Level_46 and Level_38 kill silently by
    // overlap. Of these two only Level_38 hides the wren, and Level_39's water does nothing.
    const struct {
        const char* level;
        bool kills;
        bool sounds;
        bool hides;
    } cases[] = {
        {"Level_27", true, true, true},
        {"Level_46", true, false, false},
        {"Level_38", true, false, true},
        {"Level_39", false, false, false},
    };
    for (const auto& each : cases) {
        openReady(each.level);
        pinWrenAt(sprite("PA_Water").position + Vec2{0, 60});
        step();
        EXPECT_EQ(isWrenDead(), each.kills) << each.level;
        EXPECT_EQ(!takeEvents().empty(), each.sounds) << each.level;
        EXPECT_EQ(!wrenSprite().visible, each.hides) << each.level;
    }
}

TEST_F(Mechanics, TilesGainOnePointOfSpeedTurnOnTheSecondAndCarryTheWren) {
    driver->open("Level_33");
    const Sprite& ferry = sprite("Lvl_33_Line", 0);
    const Sprite& lift = sprite("Lvl_33_Line", 1);
    wrenSprite().position = ferry.position + Vec2{0, 30};
    // The turn comes after 300 frames, or 5 s, and takes two frames to settle: 31, then -29, then
    // -31. Frame 601 shows the same step on the way back, with 29.
    const std::pair<int, double> speeds[] = {{1, 30}, {2, 31}, {300, 31}, {301, -29}, {302, -31}, {601, 29}, {900, 31}};
    for (const auto& [frame, speed] : speeds) {
        stepTo(frame);
        EXPECT_THAT(ferry.body->velocity(), IsNear({speed, 0})) << frame;
        EXPECT_THAT(lift.body->velocity(), IsNear({0, -speed})) << frame;
    }
    // After 900 frames and two turns the wren may have slipped by no more than 4 points on the
    // moving tile.
    EXPECT_THAT(wrenSprite().position, IsNear(ferry.position + Vec2{0, 30}, 4));
}

TEST_F(Mechanics, EverySpawnedHazardKillsForAsLongAsItIsInPlay) {
    const struct {
        const char* level;
        const char* hazard;
        int frame;
    } cases[] = {
        {"Level_40", "Levell21", 8 * 60 + 10}, {"Level_26", "Levell21", 1890 + 5}, {"Level_39", "LVL_25", 1968 + 5},
        {"Level_25", "LVL_25", 2208 + 10},     {"Level_44", "LVL_25", 80},
    };
    for (const auto& each : cases) {
        driver->open(each.level);
        stepTo(each.frame);
        // The hazard is looked up only now, since it is spawned in the course of play.
        pinWrenAt(sprite(each.hazard).position);
        step();
        EXPECT_TRUE(isWrenDead()) << each.level;
    }
}

TEST_F(Mechanics, SpentHazardsDoNotPileUp) {
    for (const int number : {21, 25, 32, 37, 38, 40, 43, 44}) {
        driver->open("Level_" + std::to_string(number));
        step(120 * framesPerSecond);
        // The lower bound shows that hazards still come after two minutes, the upper one that old
        // ones are taken away.
        EXPECT_THAT(sprites("LVL_25").size() + sprites("Levell21").size(), AllOf(Ge(1), Le(10))) << number;
    }
}

TEST_F(Mechanics, Level34sSpentHurdlesStayHiddenAndDeadlyUntilTheSweep) {
    driver->open("Level_34");
    // A drop comes every 30 frames and adds two hurdles, so 45 drops leave 90. The sweep at drop
    // 46 leaves just the new pair; from there 89 drops give 2 + 43 * 2 = 88, and drop 90 sweeps
    // again.
    for (const auto& [drops, hurdles] : {std::pair{45, 90}, {46, 2}, {89, 88}, {90, 2}, {92, 6}}) {
        stepTo(30 * drops + 1);
        EXPECT_THAT(sprites("LVL_25"), SizeIs(hurdles)) << drops;
    }
    ASSERT_FALSE(sprite("LVL_25").visible);
    pinWrenAt(sprite("LVL_25").position);
    step();
    EXPECT_TRUE(isWrenDead());
}

TEST_F(Mechanics, NoTouchCutsASpringsJumpShort) {
    const struct {
        const char* level;
        Vec2 target;
    } cases[] = {
        {"Level_30", {640, 575}}, {"Level_35", {222, 482}}, {"Level_37", {890, 510}}, {"Level_39", {765, 515}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        openReady(each.level);
        // The jump sets gravity to zero and has to put back this level's own value, which differs
        // between levels.
        const Vec2 gravity = level().world.gravity;
        wrenSprite().position = sprite("PA_Spring").position + Vec2{-40, 8};
        step(60);
        EXPECT_FALSE(driver->engine.inputEnabled);
        step(5);
        tap(anywhere);
        // The last frame without gravity and the frame of landing are checked one after the other,
        // so a tap that shortened or delayed the jump would show.
        step(12);
        EXPECT_EQ(level().world.gravity, Vec2{});
        step();
        EXPECT_THAT(wrenSprite().position, IsNear(each.target, 0.01));
        EXPECT_EQ(level().world.gravity, gravity);
        EXPECT_EQ(sprite("PA_Back").position, farPoint);
    }
}

TEST_F(Mechanics, ASpringEndsTheRunThatReachedIt) {
    openReady("Level_35");
    driver->down(anywhere);
    wrenSprite().position = sprite("PA_Spring").position + Vec2{-40, 8};
    // The jump has begun once input goes off; the limit of 60 frames keeps a spring that does not
    // work from hanging the test.
    for (int frame = 0; frame < 60 && driver->engine.inputEnabled; ++frame) step();
    ASSERT_FALSE(driver->engine.inputEnabled);
    driver->up(anywhere); // unheard, as input is off
    step(2 * framesPerSecond);
    EXPECT_FALSE(level().character.isRunning());
    // 222 is the landing point of Level_35 in the table above. A run that went on would have
    // carried the wren away from it.
    EXPECT_NEAR(wrenSprite().position.x, 222, 1) << "it stands where it was thrown";
}

TEST_F(Mechanics, ADeathEndsTheJump) {
    openReady("Level_35");
    wrenSprite().position = sprite("PA_Spring").position;
    step(40);
    level().loseAttempt();
    // This gives the rest of the jump time to pass, which must not bring the wren back.
    step(50);
    EXPECT_TRUE(isWrenDead());
}

} // namespace
} // namespace brackenfold
