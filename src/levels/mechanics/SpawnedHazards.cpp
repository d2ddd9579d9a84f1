/*
 * Sends sprites across the level by action and tests those still in play against the character
 * each frame.
 */
#include "levels/mechanics/SpawnedHazards.h"

#include "engine/scene/actions.h"
#include "levels/mechanics/overlapDeath.h"

namespace brackenfold {

void SpawnedHazards::spawn(const std::string& picture, Vec2 from, Vec2 to, Seconds travel, Seconds delay) {
    Sprite& hazard = level.addSprite(picture, {.at = from});
    inPlay.push_back(&hazard);
    // The hazard leaves the list before it is removed, so no pointer to it is left behind.
    hazard.run(act::sequence(act::wait(delay), act::moveTo(travel, level.layout().point(to)),
                             act::call([this, &hazard] { std::erase(inPlay, &hazard); }), act::remove()));
}

void SpawnedHazards::killOnOverlap() {
    // The qualified name is needed: the member hides the free function.
    for (const Sprite* hazard : inPlay) brackenfold::killOnOverlap(level, *hazard);
}

} // namespace brackenfold
