#pragma once

#include "app/GameLayer.h"
#include "level/LevelSetup.h"
#include "level/LevelShapes.h"

namespace brackenfold {

/// The wren and its run. Where the shapes file gave it no body, it stays where it is.
class Character {
public:
    Character(GameLayer& layer, const LevelShapes& shapes, const LevelSetup& setup);

    /// Puts a new, standing wren into the level.
    void appear(const Placement& placement, double speedLimit);
    /// Takes it out of the level until the next appear().
    void vanish();
    /// While this holds there is no wren, and nothing below may be called.
    bool isInTransit() const { return current == nullptr; }

    Sprite& sprite() const { return *current; }
    bool overlaps(const Node& other) const { return current->boundingBox().overlaps(other.boundingBox()); }

    void startRun();
    bool isRunning() const { return runStep.isRunning(); }
    /// Stops dead, even in mid-air, and stands.
    void stopRun();
    /// Stops dead, but the legs go on until the finger lifts.
    void stopPushing();

    /// Moves the wren by an action that no touch can cut short; only throwAway() does.
    void carry(ActionPtr action);
    /// Out of sight and out of every hazard's reach.
    void throwAway();

private:
    void CherMoveMethod();
    void CherRunAnimation();
    void setVelocity(Vec2 velocity);

    GameLayer& layer;
    const LevelShapes& shapes;
    const std::string stem;
    const double runPush;
    Sprite* current = nullptr;
    Timer runStep = layer.timer([this] { CherMoveMethod(); });
};

} // namespace brackenfold
