/*
 * Each level is opened afresh and then either played with its stored solution or left alone. A
 * watcher notes during play whether the wren went through a portal or was thrown by a spring, and
 * the notes must match what the level contains.
 */
#include "level/registry.h"
#include "support/GameTest.h"

namespace brackenfold {
namespace {

class EveryLevel : public GameTest, public WithParamInterface<int> {
protected:
    void SetUp() override { driver->open("Level_" + std::to_string(GetParam())); }
};

TEST_P(EveryLevel, IsWonByItsStoredSolutionThroughItsPortalOrOverItsSpring) {
    const bool hasPortal = !sprites("PA_Entry").empty();
    const bool hasSpring = !sprites("PA_Spring").empty();
    bool passed = false;
    bool sprang = false;

    Attempt attempt(*driver, GetParam());
    attempt.watcher = [&] {
        passed = passed || attempt.level.character.isInTransit();
        // Input is off during the lockout too, so only a later switch-off counts as a spring.
        sprang = sprang || (attempt.frame() > lockout && !driver->engine.inputEnabled);
    };
    const Solution solution = storedSolutions().at(GetParam());
    ASSERT_EQ(attempt.play(solution), Outcome::won);
    // The win is followed by a delay, so frames are run on past the last entry of the solution
    // before the screen is checked.
    stepTo(solution.back() + 400);

    EXPECT_EQ(screen(), "Level_Complete");
    EXPECT_EQ(saved("isSelectedLevel"), GetParam() + 1);
    EXPECT_EQ(passed, hasPortal);
    EXPECT_EQ(sprang, hasSpring);
}

TEST_P(EveryLevel, LeavesAnIdleWrenAliveAndInPlace) {
    step(lockout);
    // The wren first drops onto the ground, so drift is measured from where it stands after the
    // lockout.
    const Vec2 landed = wrenSprite().position;
    EXPECT_NEAR(landed.x, level().setup.start.x, 3);
    step(30 * framesPerSecond);
    EXPECT_THAT(wrenSprite().position, IsNear(landed, 0.1));
}

INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, Range(1, levelCount + 1), PrintToStringParamName());

} // namespace
} // namespace brackenfold
