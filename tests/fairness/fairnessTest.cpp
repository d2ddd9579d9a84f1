/*
 * Each level's stored solution and random play are measured with a headless driver, to show that
 * the level is neither too strict nor too easy and that its hazards can be met. One more test lets
 * the search start from an empty solution.
 */
#include "fairness/Survey.h"
#include "fairness/measures.h"
#include "fairness/search.h"
#include "level/registry.h"
#include "support/common.h"

namespace brackenfold {
namespace {

class Fairness : public TestWithParam<int> {
protected:
    Driver driver;
    const int level = GetParam();
    const Solution solution = storedSolutions().at(level);
};

TEST_P(Fairness, TheSolutionForgivesAHumanHand) {
    EXPECT_TRUE(isHumanlyQuick(solution));
    EXPECT_GE(slackOf(driver, level, solution), 2);
}

// Levels 1 to 9 may let an unbroken hold get by with a share of up to 0.6, later ones with 0.35.
TEST_P(Fairness, TimingMatters) { EXPECT_LE(unbrokenHoldShare(driver, level), level < 10 ? 0.6 : 0.35); }

TEST_P(Fairness, RandomPlayMeetsEveryHazardAndNoDeadEnd) {
    constexpr int levelWithHarmlessWater = 39;
    Survey found = survey(driver, level, solution, 1000, 1);
    // This water kills nobody, so it would be missing among the killers.
    if (level == levelWithHarmlessWater) found.hazards.erase("PA_Water");
    // Two empty sets would be equal too, hence the check for emptiness.
    EXPECT_THAT(found.killers, AllOf(Not(IsEmpty()), Eq(found.hazards)));
    EXPECT_THAT(found.faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Level, Fairness, Range(1, levelCount + 1), PrintToStringParamName());

TEST(Search, FindsAForgivingSolutionFromNothing) {
    Driver driver;
    EXPECT_EQ(slackOf(driver, 5, search(driver, 5, {}, 10, 1)), wantedSlack);
}

} // namespace
} // namespace brackenfold
