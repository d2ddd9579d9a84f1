/*
 * Wraps one sprite, which appear() creates and vanish() gives up. A run is two things at once: a
 * timer that pushes the body each frame, and a leg animation. Legs and carried actions sit in
 * separate groups, so that ending a run leaves a carried move going.
 */
#include "level/Character.h"

#include "engine/scene/actions.h"

namespace brackenfold {
namespace {

enum ActionGroup { legs = 1, carried };

} // namespace

Character::Character(GameLayer& layer, const LevelShapes& shapes, const LevelSetup& setup)
    : layer(layer), shapes(shapes), stem(setup.character), runPush(setup.runPush) {}

void Character::appear(const Placement& placement, double speedLimit) {
    current = &layer.addSprite(stem + "_1.png", placement);
    shapes.fit(stem + "_1", *current);
    makeKind(*current, Kind::character);
    if (!current->body) return;
    current->body->dynamic = true;
    current->body->speedLimit = speedLimit;
}

void Character::vanish() {
    // Must come while current is still set, since setVelocity() reads through it.
    stopPushing();
    current->stopAllActions();
    current->run(act::remove());
    current = nullptr;
}

void Character::startRun() {
    runStep.everyFrame();
    CherRunAnimation();
}

void Character::stopRun() {
    current->stopActions(legs);
    current->setPicture(layer.picture(stem + "_1.png"));
    stopPushing();
}

void Character::stopPushing() {
    setVelocity({});
    runStep.stop();
}

void Character::carry(ActionPtr action) { current->run(std::move(action), carried); }

void Character::throwAway() {
    // A carried move sets the position anew in each frame and would pull the wren back.
    current->stopActions(carried);
    current->position = farPoint;
    if (current->body) current->body->speedLimit = 1e7;
    setVelocity({1e8, 1e8});
}

void Character::CherMoveMethod() {
    // Adds to the velocity the body has: from rest, a push of 5 gives 15 after three frames if
    // nothing else acts on it.
    if (current->body) setVelocity(current->body->velocity() + Vec2{runPush, 0});
}

void Character::CherRunAnimation() { current->run(act::forever(act::animate(layer.pictures(stem, 3, 4), 0.2s)), legs); }

void Character::setVelocity(Vec2 velocity) {
    if (current->body) current->body->setVelocity(velocity);
}

} // namespace brackenfold
