/*
 * Records a completed level and then shows either the two rewards or the three exits. The
 * constructor advances game.isSelectedLevel and uses up the UseHint and isSkip flags that
 * SkipLevel_Popup sets. Taking the coins pays here and brings up the exits; a video is paid
 * through ObjClass::reward and Claim_Popup instead.
 */
#include "screens/Level_Complete.h"

#include "app/savedProgress.h"
#include "level/registry.h"
#include "screens/ShopScreen.h"

#include <utility>

namespace brackenfold {

Level_Complete::Level_Complete(Stage stage) : ResultPopup(stage, "Level_Complete", "LCS_Popup.png") {
    addBadge();
    for (ScreenButton* button : {&video, &coins, &home, &next, &restart}) button->open();

    const bool firstCompletion = openNextLevel();
    // The exchange clears the flag, so that a skip does not cost the next win its rewards.
    const bool skipped = std::exchange(game.UseHint, false);
    showRewardsOrExits(firstCompletion && !skipped);

    if (!std::exchange(game.isSkip, false)) countTowardsInterstitial();
}

void Level_Complete::addBadge() {
    auto& badge = video.sprite.add<Sprite>(picture("LCS_1.5X.png"));
    badge.position = layout().point({31, 67});

    std::vector<ActionPtr> wiggle;
    for (const double angle : {-12, 0, 12, -12, 12, 0}) wiggle.push_back(act::rotateTo(0.05s, angle));
    // Six turns of 0.05 s and a rest of 2 s make a cycle of 2.3 s.
    badge.run(act::forever(act::sequence(std::move(wiggle)), act::wait(2s)));
}

bool Level_Complete::openNextLevel() {
    ++game.isSelectedLevel;
    // With level 5 the highest open, completing 5 selects 6, saves it and gives true; replaying 3
    // selects 4 and gives false.
    if (highestOpenLevel(game) >= game.isSelectedLevel) return false;
    saveHighestOpenLevel(game, game.isSelectedLevel);
    return true;
}

void Level_Complete::showRewardsOrExits(bool rewards) {
    video.sprite.visible = coins.sprite.visible = rewards;
    home.sprite.visible = next.sprite.visible = restart.sprite.visible = !rewards;
}

void Level_Complete::onTap(Vec2 point) {
    if (home.isHit(point)) {
        lockAndLeaveBy(home, [this] { CallHome(); });
    } else if (video.isHit(point)) {
        if (canChooseReward()) askForVideo();
    } else if (coins.isHit(point)) {
        if (canChooseReward()) takeCoins();
    } else if (next.isHit(point)) {
        lockAndLeaveBy(next, [this] { CallReplay(); });
    } else if (restart.isHit(point)) {
        // The constructor has already moved on to the next level, so this goes back to the one
        // just played.
        --game.isSelectedLevel;
        lockAndLeaveBy(restart, [this] { CallReplay(); });
    } else if (plus.isHit(point)) {
        Tap_Sound();
        plus.press([this] { openShop(game); });
    }
}

void Level_Complete::askForVideo() {
    Tap_Sound();
    videoPressed = true;
    video.press([this] {
        videoPressed = false;
        videoWait.Replace_Video();
    });
}

void Level_Complete::takeCoins() {
    Tap_Sound();
    // Not reset afterwards, so canChooseReward refuses both rewards from here on.
    coinsTaken = true;
    changeFeathers(game, feathers::firstWin);
    counter.flyCoinsFrom(coins.sprite);
    coins.pressAndWait(FeatherCounter::coinFlightTime, [this] { ViewButton(); });
}

void Level_Complete::CallReplay() { startCurrentLevelOrFinish(game); }

} // namespace brackenfold
