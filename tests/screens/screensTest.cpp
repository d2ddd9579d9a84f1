/*
 * Checks the rules of single screens, mostly with tables whose rows open a screen directly, press
 * something and compare where the game ends up. The rows of a table share one running game, so
 * values that a former row may have changed, such as the current level or AdsCNT, are set again
 * where they matter. Frame counts are taken from the opening of a screen, and openReady() has
 * already used 60 of them when it returns.
 */
#include "buildSettings.h"
#include "level/registry.h"
#include "support/GameTest.h"

namespace brackenfold {
namespace {

using Screens = GameTest;

TEST_F(Screens, WhereTheBackKeyLeadsAndFromWhen) {
    const std::string stays;
    const std::string select = "LevelScreen";
    const struct {
        std::string screen;
        std::string inSecondSecond;
        std::string later;
    } cases[] = {
        {"Splace_Screen", stays, stays},    {"MainScreen", stays, stays},      {"Rateus_Popup", stays, stays},
        {select, select, "MainScreen"},     {"Level_37", select, select},      {"LevelFailed", select, select},
        {"Level_Complete", select, select}, {"Claim_Popup", select, select},   {"SkipLevel_Popup", select, select},
        {"ShopScreen", select, select},     {"SettingScreen", select, select}, {"WatchVideo_Popup", select, select},
    };
    // Opens the screen, presses back after the given number of frames, and gives the screen being
    // faded to, or `stays` when no fade began. AdsCNT is reset because a third result would bring
    // up an interstitial, under which the game stands still.
    const auto afterBackAt = [&](const std::string& name, int frame) {
        game().AdsCNT = 0;
        driver->open(name);
        step(frame);
        driver->back();
        step();
        // The name alone would not do: LevelScreen in its second second leads to a new
        // LevelScreen, which differs from staying just by the fade.
        return driver->engine.scenes.isFading() ? screen() : stays;
    };
    // Frame 59 is the last of the lockout and 60 the first after it. Frame 120 matters for
    // LevelScreen, which from then on leads to MainScreen.
    for (const auto& each : cases) {
        EXPECT_EQ(afterBackAt(each.screen, 59), stays) << each.screen;
        EXPECT_EQ(afterBackAt(each.screen, 60), each.inSecondSecond) << each.screen;
        EXPECT_EQ(afterBackAt(each.screen, 120), each.later) << each.screen;
    }
    EXPECT_EQ(afterBackAt("LoadingScreen", 59), stays);
    EXPECT_EQ(saved("FeatherCNT"), 500) << "leaving claims nothing";
}

TEST_F(Screens, WhereEveryButtonLeads) {
    // With all levels open, Level_7 is not a first win, so its result shows LCS_Next instead of
    // the reward buttons. The 500 feathers pay for exactly one skip, so the row that opens the
    // skip popup must stand before the row that uses it.
    relaunchWith(500, levelCount);
    const struct {
        const char* screen;
        const char* button;
        std::size_t index;
        std::string next;
        // True if the old screen stays beneath the new one, which makes the scene stack two deep.
        bool pushed;
        bool fades;
    } cases[] = {
        {"MainScreen", "MS_Setting", 0, "SettingScreen", true, false},
        {"MainScreen", "MS_ShopBtn", 0, "ShopScreen", true, false},
        {"MainScreen", "MS_BG", 0, "LevelScreen", false, true},
        {"LevelScreen", "PA_Back", 0, "MainScreen", false, true},
        {"LevelScreen", "LS_Plus", 0, "ShopScreen", true, false},
        {"LevelScreen", "LS_Box", 6, "Level_7", false, false},
        {"SettingScreen", "PA_Back", 0, "MainScreen", false, true},
        {"Level_7", "PA_Back", 0, "LevelScreen", false, true},
        {"Level_7", "PA_Skip", 0, "SkipLevel_Popup", true, false},
        {"SkipLevel_Popup", "Skip_SkipBtn2", 0, "Level_Complete", false, true},
        {"Level_Complete", "LF_Home", 0, "LevelScreen", false, true},
        {"Level_Complete", "LCS_Next", 0, "Level_8", false, false},
        {"Level_Complete", "LCS_Restart", 0, "Level_7", false, false},
        {"Level_Complete", "LS_Plus", 0, "ShopScreen", true, false},
        {"Claim_Popup", "Claim_Btn", 0, "Level_7", false, false},
        {"LevelFailed", "LF_Home", 0, "LevelScreen", false, true},
        {"LevelFailed", "LF_Replay", 0, "Level_7", false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.screen) + " " + each.button);
        // Decides where the result screens lead: restart and replay to Level_7, next to Level_8.
        game().isSelectedLevel = 7;
        game().AdsCNT = 0;
        openReady(each.screen);
        tap(each.button, each.index);
        // Stops at the first change of screen, while a fade can still be seen. A dead button runs
        // out the two seconds and fails the check below, rather than throwing as waitFor() would.
        for (int frame = 0; frame < 2 * framesPerSecond && screen() == each.screen; ++frame) step();
        EXPECT_EQ(screen(), each.next);
        EXPECT_EQ(driver->engine.scenes.depth(), each.pushed ? 2 : 1);
        EXPECT_EQ(driver->engine.scenes.isFading(), each.fades);
    }
}

TEST_F(Screens, OnlyAFirstWinOffersARewardAndAnyFirstCompletionOpensTheNextLevel) {
    const struct {
        int progress;
        int won;
        bool skipped;
        bool rewards;
    } cases[] = {
        {1, 1, false, true}, {2, 1, false, false},  {3, 1, false, false},   {3, 3, true, false},
        {4, 4, false, true}, {50, 50, false, true}, {51, 50, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Message() << "level " << each.won << " won with " << each.progress << " open");
        // One name, two meanings: the saved value is the highest open level, the one in the game
        // is the level being played.
        driver->machine.settings.set("isSelectedLevel", each.progress);
        game().isSelectedLevel = each.won;
        // As the skip-level popup leaves it.
        if (each.skipped) game().UseHint = true;
        // The row after the skipped one expects a reward again, so the skip flag must not outlast
        // one result.
        openReady("Level_Complete");
        EXPECT_EQ(sprite("LCS_CoinBtn").visible, each.rewards);
        EXPECT_EQ(sprite("LCS_VideoBtn").visible, each.rewards);
        EXPECT_EQ(sprite("LCS_Next").visible, !each.rewards);
        // Winning 1 with 1 open saves 2, and winning 50 with 50 open saves 51. Winning 1 with 3
        // open keeps 3.
        EXPECT_EQ(saved("isSelectedLevel"), std::max(each.progress, each.won + 1));
    }
}

TEST_F(Screens, RestartCannotBePressedTwiceAcrossTheEndOfTheLockout) {
    relaunchWith(500, 9);
    driver->open("Level_1");
    winLevel();
    // The first tap comes 55 frames into the result and the second after 55 + 1 + 5 = 61, on
    // either side of the lockout's end at 60. The second must still find the button, and Level_1
    // must still follow.
    step(55);
    tap("LCS_Restart");
    step(5);
    tap("LCS_Restart");
    waitFor("Level_1");
}

TEST_F(Screens, AfterAResultButtonTheBackKeyIsNotHeard) {
    relaunchWith(500, levelCount);
    for (const auto& [popup, button, next] :
         {std::tuple{"LevelFailed", "LF_Replay", "Level_7"}, {"Level_Complete", "LCS_Next", "Level_8"}}) {
        SCOPED_TRACE(button);
        game().isSelectedLevel = 7;
        game().AdsCNT = 0;
        openReady(popup);
        step(lockout);
        tap(button);
        driver->back();
        std::vector<std::string> seen;
        // Notes each change of screen, so a LevelScreen passed through on the way would show up
        // even if the right level came in the end.
        for (int frame = 0; frame < 200; ++frame) {
            step();
            if (seen.empty() || seen.back() != screen()) seen.push_back(screen());
        }
        EXPECT_THAT(seen, ElementsAre(popup, next));
    }
}

TEST_F(Screens, APopupsEndingLockoutDoesNotEndTheNextLevels) {
    openReady("Level_1");
    level().loseAttempt();
    waitFor("LevelFailed");
    // 48 frames and the 12 of the press make 60, so the popup's lockout would run out just as
    // Level_1 arrives. Input must still be off there, for the level's own lockout.
    step(lockout - pressTime);
    tap("LF_Replay");
    waitFor("Level_1");
    EXPECT_FALSE(driver->engine.inputEnabled);
}

TEST_F(Screens, TwoFingersOnTheShopsBackButtonPopOneScene) {
    openReady("MainScreen");
    tap("MS_ShopBtn");
    waitUntilReady("ShopScreen");
    driver->back();
    waitUntilReady("LevelScreen");
    tap("LS_Plus");
    waitUntilReady("ShopScreen");

    const Vec2 button = middleOf(sprite("PA_Back"));
    // Finger 1 and the default finger of tap() both press and release before the next frame runs.
    // If both popped a scene, LevelScreen would go along with the shop.
    driver->down(button, 1);
    driver->up(button, 1);
    tap(button);
    step(lockout);
    EXPECT_EQ(screen(), "LevelScreen");
}

TEST_F(Screens, OneCompletionPaysOneReward) {
    openReady("Level_Complete");
    tap("LCS_CoinBtn");
    tap("LCS_VideoBtn");
    step(lockout);
    EXPECT_THAT(takeEvents(), Not(Contains("ad rewarded")));

    openReady("Level_Complete");
    tap("LCS_VideoBtn");
    tap("LCS_CoinBtn");
    waitFor("Claim_Popup");
    // 600 is the 500 from the start plus the coin button of the first half. In the second half the
    // video was chosen first, so the coin button adds nothing, and the popup has not been claimed
    // yet.
    EXPECT_EQ(saved("FeatherCNT"), 600);
}

TEST_F(Screens, EveryThirdResultShowsTheInterstitialButAWinAfterASkipDoesNotCount) {
    const struct {
        const char* screen;
        bool afterASkip;
        bool interstitial;
    } results[] = {
        {"LevelFailed", false, false},   {"Level_Complete", false, false}, {"Level_Complete", true, false},
        {"Level_Complete", false, true}, {"Level_Complete", true, false},  {"Level_Complete", false, false},
        {"LevelFailed", false, false},   {"LevelFailed", false, true},
    };
    // Counting without the results after a skip, rows 0, 1 and 3 make the first three and rows 5,
    // 6 and 7 the next, so the card is due in rows 3 and 7.
    for (std::size_t index = 0; index < std::size(results); ++index) {
        // As the skip-level popup leaves it.
        if (results[index].afterASkip) game().isSkip = true;
        driver->open(results[index].screen);
        step();
        EXPECT_EQ(driver->session.ads.card.has_value(), results[index].interstitial) << "result " << index;
    }
}

TEST_F(Screens, Level1IsOpenWhateverWasSaved) {
    // A saved level below 1 must not lock the first box.
    relaunchWith(500, -3);
    openReady("LevelScreen");
    tap("LS_Box");
    waitFor("Level_1");
}

TEST_F(Screens, ACounterShowsWhatTheShopPaid) {
    for (const char* name : {"LevelScreen", "Level_Complete"}) {
        relaunchWith(10, 1);
        openReady(name);
        tap("LS_Plus");
        waitUntilReady("ShopScreen");
        tap("Shop_Button_1");
        // One frame more than the 180 of the video. The shop lies on top of the old screen, which
        // comes back with its old counter and has to bring it from 10 to 110.
        step(181);
        tap("PA_Back");
        waitFor(name);
        EXPECT_THAT(shownTexts(), Contains("110")) << name;
    }
}

TEST_F(Screens, MoreGamesOpensItsLinkAndStays) {
    for (const auto& [name, button, link] : {std::tuple{"MainScreen", "MS_MoreGame", buildSettings::otherGameLink},
                                             {"SettingScreen", "SS_MoreGame", buildSettings::allGamesLink}}) {
        openReady(name);
        tap(button);
        step(lockout);
        // openReady() has emptied the events, so these two, in this order, are all that the tap
        // caused.
        EXPECT_THAT(takeEvents(), ElementsAre("effect tap button.mp3", std::string("link ") + link));
        EXPECT_EQ(screen(), name);
    }
}

TEST_F(Screens, TheWatchVideoPopupReplaysDuringAndAfterItsCountdown) {
    const struct {
        int level;
        // Frames to wait beyond the 60 of openReady(). 540 makes 600 in all, by when the progress
        // picture is gone and the replay and home buttons are used.
        int wait;
        const char* button;
        const char* next;
        bool fades;
    } cases[] = {
        {40, 0, "WV_VideoBtn", "Level_40", true},
        {41, 540, "LF_Replay", "Level_41", false},
        {51, 0, "WV_VideoBtn", "LevelScreen", true},
        {3, 540, "LF_Home", "LevelScreen", true},
    };
    for (const auto& each : cases) {
        game().isSelectedLevel = each.level;
        openReady("WatchVideo_Popup");
        step(each.wait);
        // The dot ends the name before its extension, so that the search by prefix does not find
        // longer names.
        EXPECT_EQ(sprite("WV_Progress.").isShown(), each.wait == 0);
        tap(each.button);
        // Level 51 does not exist, so replaying it leads to LevelScreen instead.
        waitFor(each.next);
        EXPECT_EQ(driver->engine.scenes.isFading(), each.fades) << each.level;
    }
}

TEST_F(Screens, TheLoadingScreenAsksForAnAdAndStartsTheCurrentLevel) {
    relaunch(AdSupply::none);
    game().isSelectedLevel = 7;
    driver->open("LoadingScreen");
    step(60);
    EXPECT_THAT(takeEvents(), ElementsAre("ad gameover"));
    // 60 frames before and 60 now: the level starts 120 frames after the opening, even with no ad
    // to show.
    EXPECT_EQ(waitFor("Level_7"), 60);
}

} // namespace
} // namespace brackenfold
