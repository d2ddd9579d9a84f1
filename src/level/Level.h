#pragma once

#include "app/Screen.h"
#include "level/Character.h"
#include "level/LevelHud.h"

#include <optional>

namespace brackenfold {

/// What all levels share: the ground, HUD, goal and character, hold-to-run, the contact rules and the ways out. A
/// level adds its hazards in build() and lists its per-frame check in update(). The public part is for mechanics.
class Level : public Screen {
public:
    const LevelSetup setup;
    PhysicsWorld& world;
    LevelShapes shapes{game.engine.host};
    Character character{*this, shapes, setup};

    /// Runs when the character touches an entry portal. Without it, portals do nothing.
    std::function<void()> portalRule;

    /// Calls update() at this interval from now on; zero is every frame.
    void startChecks(Seconds interval = 0s) { checks.every(interval); }
    void stopChecks() { checks.stop(); }

    /// The first outcome of an attempt stands, and nothing can happen to a character in transit.
    bool isUndecided() const { return !gameOver && !character.isInTransit(); }
    /// What every death does. Only while the attempt is undecided.
    void loseAttempt();

protected:
    Level(Stage stage, const LevelSetup& setup);

    /// For what is drawn right after the level art.
    virtual void buildBeforeHud() {}
    /// For what is drawn between the goal and the character.
    virtual void build() = 0;
    virtual void update() {}

private:
    void init() final;
    void addGround();
    void addGoal();
    void addCharacter();

    void onTouchesBegan(Vec2 point) final;
    void onTouchesEnded(Vec2 point) final;
    void onBackKey() final { ReplaceBack(); }
    void uncovered() final;

    bool onContactBegin(const Contact& contact);
    void dieByContact();
    void win();

    void ReplaceBack() const { fadeToLevelSelect(); }
    void LevelFailed();
    void LevelComplete();

    std::optional<LevelHud> hud;
    std::optional<ScreenButton> backButton;
    Sprite* goal = nullptr;
    bool gameOver = false;
    Timer checks = timer([this] { update(); });
    Timer failure = timer([this] { LevelFailed(); });
    Timer completion = timer([this] { LevelComplete(); });
};

} // namespace brackenfold
