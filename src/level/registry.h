#pragma once

#include "app/Game.h"

namespace brackenfold {

constexpr int levelCount = 50;

/// Null for a number that is no level.
std::unique_ptr<Scene> CreateLevelScene(Game& game, int level);

/// Replaces the running scene with level `isSelectedLevel`, if there is one.
void startCurrentLevel(Game& game);
/// The same, but the level select follows the last level.
void startCurrentLevelOrFinish(Game& game);

} // namespace brackenfold
