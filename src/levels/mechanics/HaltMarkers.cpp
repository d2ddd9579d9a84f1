/*
 * Stops the run when the character overlaps a marker's sprite, and sends that sprite to the far
 * point to spend it.
 */
#include "levels/mechanics/HaltMarkers.h"

#include <algorithm>

namespace brackenfold {

void HaltMarkers::add(Vec2 at, const HaltMarkerOptions& options) {
    Sprite& sprite = level.addSprite("PA_Back.png", {.at = at});
    sprite.visible = options.visible;
    markers.push_back({&sprite, options.gravity});
}

bool HaltMarkers::testEach() {
    // Counting visits each marker, so two touched in one frame are both spent; any_of below stops
    // at the first.
    return std::count_if(markers.begin(), markers.end(), [this](const Marker& marker) { return test(marker); }) > 0;
}

bool HaltMarkers::testUntilHit() {
    return std::any_of(markers.begin(), markers.end(), [this](const Marker& marker) { return test(marker); });
}

bool HaltMarkers::test(const Marker& marker) {
    if (!level.character.overlaps(*marker.sprite)) return false;
    // Tests for presence, so a gravity of 0 would be applied too.
    if (marker.gravity) level.world.gravity = {0, *marker.gravity};
    marker.sprite->position = farPoint;
    level.character.stopRun();
    return true;
}

} // namespace brackenfold
