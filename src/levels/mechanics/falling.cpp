/*
 * Drops hazards in two ways: through SpawnedHazards, which tests overlap each frame, or with a
 * body that kills by contact. For the second way the caller passes the closing action, which
 * decides whether the hurdle is removed or left hidden.
 */
#include "levels/mechanics/falling.h"

#include "engine/scene/actions.h"

namespace brackenfold {
namespace {

constexpr const char* hurdlePicture = "LVL_25_Hardles.png";
/// One less than a pile's first fill.
constexpr std::size_t laterPileCapacity = 44;

Sprite& dropWithBody(Level& level, const Fall& fall, ActionPtr atTheEnd) {
    Sprite& hurdle = level.addSprite(hurdlePicture, {.at = {fall.x, fall.startY}});
    makeBox(hurdle, Kind::hazard);
    hurdle.run(act::sequence(act::moveTo(fall.time, level.layout().point({fall.x, fall.endY})), std::move(atTheEnd)));
    return hurdle;
}

} // namespace

void dropLine(SpawnedHazards& hazards, const Fall& fall) {
    hazards.spawn("Levell21_Hardles_Line.png", {fall.x, fall.startY}, {fall.x, fall.endY}, fall.time);
}

void dropBodilessHurdle(SpawnedHazards& hazards, const Fall& fall) {
    hazards.spawn(hurdlePicture, {fall.x, fall.startY}, {fall.x, fall.endY}, fall.time);
}

void dropHurdle(Level& level, const Fall& fall) { dropWithBody(level, fall, act::remove()); }

void HurdlePile::drop() {
    // The 46th drop sweeps the first 45; after that a pile holds 44, so the next sweep comes with
    // the 90th drop.
    if (hurdles.size() == capacity) {
        for (Sprite* spent : hurdles) spent->run(act::remove());
        hurdles.clear();
        capacity = laterPileCapacity;
    }
    // Hidden rather than removed, so the pointer stays good for the sweep.
    hurdles.push_back(&dropWithBody(level, fall, act::hide()));
    hurdles.back()->body->crowd = 1;
}

} // namespace brackenfold
