#pragma once

#include "app/Game.h"

namespace brackenfold {

namespace feathers {
constexpr int atFirstLaunch = 500;
constexpr int firstWin = 100;
constexpr int firstWinWithVideo = 150;
constexpr int shopVideo = 100;
constexpr int skipPrice = 500;
} // namespace feathers

/// Saves the defaults at the first launch, and reads the balance.
void loadProgress(Game& game);

/// The one place where the balance changes. The saved value counts, and the result is saved at once.
void changeFeathers(Game& game, int amount);

/// At least 1, whatever was saved.
int highestOpenLevel(const Game& game);
void saveHighestOpenLevel(Game& game, int level);

} // namespace brackenfold
