#pragma once

#include "app/GameLayer.h"

namespace brackenfold {

/// Shows the balance.
class FeatherCounter {
public:
    static constexpr Seconds coinFlightTime = 1s;

    /// The default is its place and look on the menus.
    explicit FeatherCounter(GameLayer& layer, Vec2 at = {973, 730}, std::uint8_t numberOpacity = 200);

    void refresh();
    /// Sends a trail of coins here from the button, and shows the new balance when it arrives.
    void flyCoinsFrom(const Node& button);

private:
    GameLayer& layer;
    Sprite& plate;
    Label& number;
};

} // namespace brackenfold
