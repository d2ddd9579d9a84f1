#pragma once

#include "level/Level.h"

namespace brackenfold {

/// Harmless, unless the level's per-frame check passes it to killOnOverlap.
Sprite& addWater(Level& level, Vec2 at, Vec2 stretch = {1, 1});
/// Kills by contact.
void addContactWater(Level& level, Vec2 at, Vec2 stretch = {1, 1});

} // namespace brackenfold
