/*
 * Pays only when the claim button is tapped, then lets the coins fly before it leaves.
 */
#include "screens/Claim_Popup.h"

#include "app/savedProgress.h"
#include "level/registry.h"

namespace brackenfold {

Claim_Popup::Claim_Popup(Stage stage) : Popup(stage, "Claim_Popup", "Claim_Popup.png", {520, 430}) {
    rays.run(act::forever(act::rotateBy(10s, 720)));
}

Label& Claim_Popup::addAmount() {
    auto& label = add<Label>(std::to_string(feathers::firstWinWithVideo), gameText(80));
    label.position = layout().point({552, 440});
    label.scale = layout().scale();
    return label;
}

void Claim_Popup::onTap(Vec2 point) {
    if (!claim.isHit(point)) return;
    // Input goes off before the feathers are added: the button stays up during the flight, and
    // another tap would pay again.
    Touch_Disable();
    changeFeathers(game, feathers::firstWinWithVideo);
    counter.flyCoinsFrom(claim.sprite);
    claim.pressAndWait(FeatherCounter::coinFlightTime, [this] { CallReplay(); });
}

// Level_Complete has already moved game.isSelectedLevel on by one.
void Claim_Popup::CallReplay() { startCurrentLevelOrFinish(game); }

} // namespace brackenfold
