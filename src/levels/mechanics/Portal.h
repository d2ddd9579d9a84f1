#pragma once

#include "level/Level.h"

namespace brackenfold {

/// Gives a level the portal rule: a character that touches an entry portal vanishes, and a moment later a new one
/// stands at the respawn point.
class Portal {
public:
    Portal(Level& level, Vec2 respawnPoint);

    /// The exit is only a picture. A level may do without both, and rely on a body from the shapes file.
    void addGates(Vec2 entry, Vec2 exit, int z = 0);

private:
    void enter();
    void NewCharCreate();

    Level& level;
    Vec2 respawnPoint;
    Timer passage = level.timer([this] { NewCharCreate(); });
};

} // namespace brackenfold
