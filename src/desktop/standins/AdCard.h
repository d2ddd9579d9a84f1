#pragma once

#include "engine/InputEvent.h"

#include <set>
#include <string>

namespace brackenfold {

/// A full-screen placeholder. An interstitial closes on a tap or after two seconds; a video counts down from three.
class AdCard {
public:
    explicit AdCard(std::string placementName);

    const std::string placementName;

    bool isVideo() const;
    void handle(const InputEvent& event);
    /// Counts a frame. True once the card is done.
    bool advance() { return --framesLeft <= 0; }
    void draw(Canvas& canvas, Assets& assets) const;

private:
    int framesLeft;
    std::set<int> fingersDown;
};

} // namespace brackenfold
