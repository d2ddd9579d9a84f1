#pragma once

#include "level/Level.h"

namespace brackenfold {

/// How a hazard without a body kills: by its bounding box, and without a sound. True if it did.
inline bool killOnOverlap(Level& level, const Node& hazard) {
    if (!level.isUndecided() || !level.character.overlaps(hazard)) return false;
    level.loseAttempt();
    return true;
}

} // namespace brackenfold
