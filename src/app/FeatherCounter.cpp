/*
 * Shows the balance as a number on a plate; the label is a copy that changes only when refresh
 * runs.
 */
#include "app/FeatherCounter.h"

#include "engine/scene/actions.h"

namespace brackenfold {

FeatherCounter::FeatherCounter(GameLayer& layer, Vec2 at, std::uint8_t numberOpacity)
    : layer(layer), plate(layer.addSprite("LS_FeathetBtn.png", {.at = at})),
      number(plate.add<Label>("", gameText(30))) {
    number.position = layer.layout().point({60, 23});
    number.opacity = numberOpacity;
    refresh();
}

void FeatherCounter::refresh() { number.text = std::to_string(layer.game.FeatherCNT); }

void FeatherCounter::flyCoinsFrom(const Node& button) {
    if (Node* coins = layer.addParticles("CoinFollower.plist", button.position)) {
        coins->run(act::moveTo(coinFlightTime, plate.position));
    }
    // Runs even if the coin effect could not be loaded. The balance is read when the wait ends, so
    // changes made meanwhile show too.
    number.run(act::sequence(act::wait(coinFlightTime), act::call([this] { refresh(); })));
}

} // namespace brackenfold
