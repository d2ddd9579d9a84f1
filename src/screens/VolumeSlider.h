#pragma once

#include "app/GameLayer.h"

namespace brackenfold {

/// A bar, its fill and a pin. Its value runs from just above 0 to 1.
class VolumeSlider {
public:
    VolumeSlider(GameLayer& layer, double y, double value);

    double value() const { return fill.reveal.fraction; }
    bool isOnPin(Vec2 point) const { return pin.boundingBox().contains(point); }
    /// False, and no change, beyond either end of the bar.
    bool dragTo(double x);

private:
    Sprite& bar;
    Sprite& fill;
    Sprite& pin;
};

} // namespace brackenfold
