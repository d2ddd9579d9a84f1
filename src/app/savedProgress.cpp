/*
 * Keeps the balance and the highest open level in the settings store, and flushes after each
 * write. The balance is also mirrored in the game state, while the level is read from the store
 * whenever it is asked for.
 */
#include "app/savedProgress.h"

#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brackenfold {
namespace {

constexpr const char* launchedKey = "FirstTimeLaunchWG";
constexpr const char* feathersKey = "FeatherCNT";
constexpr const char* levelKey = "isSelectedLevel";

void save(Game& game, const char* key, SettingsStore::Value value) {
    game.engine.host.settings.set(key, value);
    game.engine.host.settings.flush();
}

} // namespace

void loadProgress(Game& game) {
    const SettingsStore& settings = game.engine.host.settings;
    if (!settings.boolean(launchedKey)) {
        // A store that lost only the marker keeps its progress, and a crash before the marker starts over here.
        if (!settings.contains(levelKey)) save(game, levelKey, 1);
        if (!settings.contains(feathersKey)) save(game, feathersKey, feathers::atFirstLaunch);
        save(game, launchedKey, true);
    }
    // Read after the defaults are written, so a first launch picks up the starting balance here.
    game.FeatherCNT = settings.integer(feathersKey);
}

void changeFeathers(Game& game, int amount) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits so that the sum cannot overflow: 2147483600 plus 100 is clamped to
    // 2147483647 instead.
    const std::int64_t sum = std::int64_t{game.engine.host.settings.integer(feathersKey)} + amount;
    game.FeatherCNT = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    save(game, feathersKey, game.FeatherCNT);
}

int highestOpenLevel(const Game& game) { return std::max(1, game.engine.host.settings.integer(levelKey)); }

// Stores the level as given, even if it is lower than the one already saved.
void saveHighestOpenLevel(Game& game, int level) { save(game, levelKey, level); }

} // namespace brackenfold
