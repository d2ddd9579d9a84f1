#pragma once

#include "app/Game.h"
#include "app/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timer.h"

#include <string>
#include <vector>

namespace brackenfold {

/// Where a layer is being built.
struct Stage {
    Game& game;
    Scene& scene;
};

/// A sprite's place in design terms.
struct Placement {
    Vec2 at;
    /// On top of the layout scale.
    Vec2 scale{1, 1};
    double rotation = 0;
    int z = 0;
};

TextStyle gameText(int size, Colour colour = white);

/// What screens and the banner overlay share: placing pictures, the input lockout and the Back key. A layer has no
/// size, so scaling it acts about the canvas's lower left corner.
class GameLayer : public Node {
public:
    explicit GameLayer(Stage stage) : game(stage.game), scene(stage.scene) {}

    Game& game;
    Scene& scene;

    Layout layout() const { return {game.engine.canvasSize()}; }
    const Picture& picture(const std::string& name) const { return game.engine.host.assets.picture(name); }
    /// "<stem>_<first>.png" to "<stem>_<last>.png".
    std::vector<const Picture*> pictures(const std::string& stem, int first, int last) const;

    Sprite& addSprite(const std::string& name, const Placement& placement);
    /// In the middle of the window.
    Sprite& addCentred(const std::string& name, int z = 0);
    /// Over everything else. Null if the effect's file cannot be read. `at` is in the layer's space.
    Node* addParticles(const std::string& file, Vec2 at, double zoom = 1);

    Timer timer(std::function<void()> callback) { return {scene.scheduler(), std::move(callback)}; }

    /// Switches all input off, in every layer, and on again after the delay.
    void lockInputFor(Seconds delay);
    virtual void Touch_Enable();
    void Touch_Disable() { game.engine.inputEnabled = false; }
    void Tap_Sound() const;

    /// Replaces the running scene.
    void fadeTo(std::unique_ptr<Scene> next) const;
    void fadeToLevelSelect() const;
    /// Ends the main loop. No button leads here yet.
    void closeGame() const { game.engine.quit(); }

protected:
    /// Holds input back while the layer opens, and the Back key a little longer.
    void startLockout(Seconds touchDelay = 1s);
    void KeyBackOn() { hearsBackKey = true; }
    /// Called once at most.
    virtual void onBackKey() {}

private:
    void backKeyReleased() final;

    bool hearsBackKey = false;
    Timer backKeyTimer = timer([this] { KeyBackOn(); });
    Timer lockoutTimer = timer([this] { Touch_Enable(); });
};

} // namespace brackenfold
