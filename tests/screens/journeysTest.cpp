/*
 * Plays whole stretches of the game as a player would: tap a picture by its name, wait for the
 * next screen, then check the shown texts, the sprites and the saved values. winLevel() stops on
 * the first frame of a result, so a test waits out the lockout before it taps a button there.
 * Feather sums start from 500 on a fresh install, or from what relaunchWith() writes into the save
 * file.
 */
#include "support/GameTest.h"

namespace brackenfold {
namespace {

using Journey = GameTest;

constexpr int videoTime = 180;

TEST_F(Journey, FromTheFirstLaunchToLevel2AndOnAfterARestart) {
    waitUntilReady("MainScreen");
    EXPECT_TRUE(sprite("Ad_BlackPart").visible);
    tap(anywhere);
    waitUntilReady("LevelScreen");
    takeEvents();
    tap("LS_Lock");
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(driver->machine.debugLines.back(), "Button clicked ENDED");
    tap("LS_Box");
    waitFor("Level_1");
    winLevel();
    step(lockout);

    EXPECT_FALSE(sprite("LCS_Next").visible);
    tap("LCS_CoinBtn");
    tap("LCS_CoinBtn");
    // Two taps take two frames, so the counter still shows 500. Seventy frames later it shows 600,
    // which proves that the second tap paid nothing more.
    EXPECT_THAT(shownTexts(), ElementsAre("500"));
    step(70);
    EXPECT_THAT(shownTexts(), ElementsAre("600"));
    tap("LCS_Next");
    waitFor("Level_2");

    // The save folder outlives the driver, so the 600 feathers and the open second level must come
    // back from disk.
    relaunch();
    openReady("LevelScreen");
    EXPECT_THAT(shownTexts(), ElementsAre("600", "1", "2"));
}

TEST_F(Journey, WinWatchTheVideoAndClaim) {
    driver->open("Level_1");
    winLevel();
    step(lockout);
    tap("LCS_VideoBtn");
    // 12 frames for the press and 180 for the video make 192.
    EXPECT_EQ(waitFor("Claim_Popup"), pressTime + videoTime);
    step(lockout);
    tap("Claim_Btn");
    tap("Claim_Btn");
    waitFor("Level_2");
    // 500 plus a single 150, although the claim button was tapped twice.
    EXPECT_EQ(saved("FeatherCNT"), 650);
}

TEST_F(Journey, WithoutAnAdTheWaitEndsAfterTenSecondsAndALateRewardStillPays) {
    relaunch(AdSupply::none);
    openReady("Level_Complete");
    tap("LCS_VideoBtn");
    step(pressTime - 1);
    tap("LS_Plus");
    // The video tap and 11 steps make 12 frames, the tap on the plus one more, and 598 lead to
    // frame 611. The next step is 612, the press time plus 600. Since sprite() searches the top
    // scene, finding LF_loading also proves that the plus opened no shop over it.
    step(598);
    EXPECT_TRUE(sprite("LF_loading").visible);
    step();
    EXPECT_FALSE(sprite("LF_loading").visible);
    tap("LCS_CoinBtn");
    EXPECT_EQ(saved("FeatherCNT"), 600);

    game().adListener->reward("rewarded", "", 0);
    EXPECT_EQ(waitFor("Claim_Popup"), 1);
}

TEST_F(Journey, SkipThenEarnTheNextSkipInTheShop) {
    relaunchWith(900, 1);
    openReady("Level_1");
    tap("PA_Skip_1");
    waitUntilReady("SkipLevel_Popup");
    tap("Skip_SkipBtn2");
    tap("Skip_SkipBtn2");
    waitUntilReady("Level_Complete");
    EXPECT_FALSE(sprite("LCS_CoinBtn").visible);
    EXPECT_EQ(game().AdsCNT, 0);
    EXPECT_EQ(saved("isSelectedLevel"), 2);

    tap("LCS_Next");
    waitUntilReady("Level_2");
    // 900 less one skip of 500, despite two taps. As 400 cannot buy another skip, the button leads
    // to the shop, whose 100 makes the sum 500 and brings the popup back.
    EXPECT_THAT(shownTexts(), ElementsAre("400", "Level : 2"));
    tap("PA_Skip_2");
    waitUntilReady("ShopScreen");
    tap("Shop_Button_1");
    step(videoTime + 1);
    tap("PA_Back");
    waitFor("Level_2");
    EXPECT_THAT(shownTexts(), Contains("500"));
    tap("PA_Skip_1");
    waitFor("SkipLevel_Popup");
}

TEST_F(Journey, EveryThirdResultShowsTheInterstitialWhoseClosingTapGoesNoFurther) {
    driver->open("Level_1");
    for (int result = 1; result <= 6; ++result) {
        step(130);
        driver->down(anywhere);
        waitFor("LevelFailed");
        driver->up(anywhere);
        step();
        ASSERT_EQ(driver->session.ads.card.has_value(), result % 3 == 0) << result;

        // Steps taken under a card do not advance frame(): the third result's card goes after 120
        // steps, the sixth's by a tap.
        const int frame = driver->engine.frame();
        if (result == 3) step(120);
        if (result == 6) tap(Vec2{397, 315});
        EXPECT_EQ(driver->engine.frame(), frame) << "the game stands still under a card";
        EXPECT_FALSE(driver->session.ads.card);

        step(lockout);
        tap("LF_Replay");
        waitFor("Level_1");
    }
}

TEST_F(Journey, ScrollToLevel50WinItAndReturnToTheLevelSelect) {
    relaunchWith(0, 50);
    openReady("LevelScreen");
    for (int drags = 0; drags < 3; ++drags) drag({460, 300}, {460, 650});
    step(120);
    // A drag mistaken for a tap on a level box would have left this screen.
    ASSERT_EQ(screen(), "LevelScreen");
    tap("LS_Box", 49);
    waitFor("Level_50");
    winLevel();
    step(lockout);
    tap("LCS_CoinBtn");
    step(72);
    tap("LCS_Next");
    waitFor("LevelScreen");
    EXPECT_EQ(saved("isSelectedLevel"), 51);
}

TEST_F(Journey, TheSlidersSetTheVolumesAndOpenWhereTheyWereLeft) {
    const auto openSettings = [this] {
        waitUntilReady("MainScreen");
        tap("MS_Setting");
        waitUntilReady("SettingScreen");
    };
    openSettings();
    drag({755, 520}, {585, 300});
    drag({755, 445}, {255, 445}); // its last step inside the bar is at 455
    drag({700, 520}, {430, 520}); // not from the pin
    // The bar is 350 wide and starts at x 410. The second pin, at 455, stands at 45/350 and is
    // scaled by 0.5; the first, at 585, stands at 175/350 = 0.5 and is taken as it is.
    EXPECT_THAT(driver->engine.host.audio.volumes(), FieldsAre(DoubleNear(0.5 * 45 / 350, 1e-9), DoubleEq(0.5)));

    tap("PA_Back");
    openSettings();
    EXPECT_THAT(sprite("SS_Pin", 0).position, IsNear({585, 520}));
    EXPECT_THAT(sprite("SS_Pin", 1).position, IsNear({455, 445}));
    EXPECT_EQ(sprite("SS_WhiteBg").reveal.fraction, 0.5);
}

} // namespace
} // namespace brackenfold
