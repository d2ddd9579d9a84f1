#pragma once

#include "engine/scene/Sprite.h"

#include <functional>

namespace brackenfold {

/// A picture that is tapped by a finger going down on it and lifting on it.
class Button : public Sprite {
public:
    using Sprite::Sprite;

    std::function<void()> onTap;
    /// Shared lets a scroll view underneath turn the touch into a drag.
    Claim claim = Claim::shared;

    Claim touchBegan(const Touch& touch) override { return isUnder(touch) ? claim : Claim::none; }
    void touchEnded(const Touch& touch) override {
        if (onTap && isUnder(touch)) onTap();
    }

private:
    bool isUnder(const Touch& touch) const {
        const auto clip = clipArea();
        return isShown() && toCanvas().bounds(size).contains(touch.onCanvas) &&
               (!clip || clip->contains(touch.onCanvas));
    }
};

} // namespace brackenfold
