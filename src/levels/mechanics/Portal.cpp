/*
 * Carries the character through a portal in two steps: enter makes it vanish, stops the checks and
 * starts a 0.2 s timer, and the timer's NewCharCreate puts one at the respawn point and restarts
 * the checks.
 */
#include "levels/mechanics/Portal.h"

namespace brackenfold {
namespace {

/// Whatever the level's first character had.
constexpr double respawnSpeedLimit = 1000;

} // namespace

Portal::Portal(Level& level, Vec2 respawnPoint) : level(level), respawnPoint(respawnPoint) {
    // The rule holds this object's address, so the Portal must not move.
    level.portalRule = [this] { enter(); };
}

void Portal::addGates(Vec2 entry, Vec2 exit, int z) {
    makeBox(level.addSprite("PA_Entry.png", {.at = entry, .z = z}), Kind::portal);
    level.addSprite("PA_Entry.png", {.at = exit, .z = z});
}

void Portal::enter() {
    level.character.vanish();
    level.stopChecks();
    passage.once(0.2s);
}

void Portal::NewCharCreate() {
    level.character.appear({.at = respawnPoint}, respawnSpeedLimit);
    level.startChecks();
}

} // namespace brackenfold
