#pragma once

#include "level/Level.h"

namespace brackenfold {

/// An arm that swings from the pivot, with a blade that turns against it at its tip. Both kill.
void addPendulumHurdle(Level& level, Vec2 pivot, double zoom = 1);

} // namespace brackenfold
