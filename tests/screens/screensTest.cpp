#include "buildSettings.h"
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
    const auto afterBackAt = [&](const std::string& name, int frame) {
        game().AdsCNT = 0;
        driver->open(name);
        step(frame);
        driver->back();
        step();
        return driver->engine.scenes.isFading() ? screen() : stays;
    };
    for (const auto& each : cases) {
        EXPECT_EQ(afterBackAt(each.screen, 59), stays) << each.screen;
        EXPECT_EQ(afterBackAt(each.screen, 60), each.inSecondSecond) << each.screen;
        EXPECT_EQ(afterBackAt(each.screen, 120), each.later) << each.screen;
    }
    EXPECT_EQ(afterBackAt("LoadingScreen", 59), stays);
    EXPECT_EQ(saved("FeatherCNT"), 500) << "leaving claims nothing";
}

TEST_F(Screens, RestartCannotBePressedTwiceAcrossTheEndOfTheLockout) {
    relaunchWith(500, 9);
    driver->open("Level_1");
    winLevel();
    step(55);
    tap("LCS_Restart");
    step(5);
    tap("LCS_Restart");
    waitFor("Level_1");
}

TEST_F(Screens, APopupsEndingLockoutDoesNotEndTheNextLevels) {
    openReady("Level_1");
    level().loseAttempt();
    waitFor("LevelFailed");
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
    EXPECT_EQ(saved("FeatherCNT"), 600);
}

TEST_F(Screens, Level1IsOpenWhateverWasSaved) {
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
        EXPECT_THAT(takeEvents(), ElementsAre("effect tap button.mp3", std::string("link ") + link));
        EXPECT_EQ(screen(), name);
    }
}

TEST_F(Screens, TheWatchVideoPopupReplaysDuringAndAfterItsCountdown) {
    const struct {
        int level;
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
        EXPECT_EQ(sprite("WV_Progress.").isShown(), each.wait == 0);
        tap(each.button);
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
    EXPECT_EQ(waitFor("Level_7"), 60);
}

} // namespace
} // namespace brackenfold
