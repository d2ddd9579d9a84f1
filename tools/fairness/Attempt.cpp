/*
 * Plays a level through scripted touches, frame by frame, until it is won or lost. Both follow and
 * play advance through runUntil, which does nothing more once there is an outcome. Events are
 * absolute frame numbers, and holding carries over between calls, so a solution may be followed
 * piece by piece.
 */
#include "fairness/Attempt.h"

namespace brackenfold {
namespace {

Level& openLevel(Driver& driver, int number) {
    driver.open("Level_" + std::to_string(number));
    driver.machine.events.clear();
    return dynamic_cast<Level&>(driver.screen());
}

} // namespace

Attempt::Attempt(Driver& driver, int levelNumber) : level(openLevel(driver, levelNumber)), driver(driver) {}

Outcome Attempt::outcome() const {
    // A decided level still counts as undecided until the transit is over, as the sprite's
    // position then tells a win from a loss.
    if (level.isUndecided() || level.character.isInTransit()) return Outcome::undecided;
    return level.character.sprite().position.x < farPoint.x / 2 ? Outcome::won : Outcome::lost;
}

void Attempt::runUntil(int lastFrame) {
    while (frame() < lastFrame && outcome() == Outcome::undecided) {
        driver.step();
        if (level.isUndecided()) lastPlace = level.character.sprite().position;
        if (watcher) watcher();
    }
}

void Attempt::follow(const Solution& events) {
    for (const int event : events) {
        runUntil(event);
        if (outcome() != Outcome::undecided) return;
        holding = !holding;
        if (holding) {
            driver.down(finger);
        } else {
            driver.up(finger);
        }
    }
}

Outcome Attempt::play(const Solution& solution) {
    follow(solution);
    runUntil(frame() + framesToFinish);
    return outcome();
}

} // namespace brackenfold
