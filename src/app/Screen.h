#pragma once

#include "app/GameLayer.h"

#include <concepts>

namespace brackenfold {

/// The one layer of a scene: a menu, a popup or a level.
class Screen : public GameLayer {
public:
    /// The screen that a scene made by createScene holds.
    static Screen& of(Scene& scene);

    const std::string name;

    /// The last step of creation, for work that needs the finished object.
    virtual void init() { startLockout(); }

protected:
    enum class Overlay { banner, none };

    Screen(Stage stage, std::string name, Overlay overlay = Overlay::banner);

    // Points are in the layer's own space. A cancelled touch reaches none of these.
    virtual void onTouchesBegan(Vec2 /*point*/) {}
    virtual void onTouchesMoved(Vec2 /*point*/) {}
    virtual void onTouchesEnded(Vec2 /*point*/) {}

    /// The extra scale of the buttons that are drawn narrow.
    Vec2 narrow() const { return {game.Scale_XY, 1}; }
    Sprite& addBackButton(Vec2 extraScale, int z = 0);

private:
    Claim touchBegan(const Touch& touch) final;
    Claim touchMoved(const Touch& touch) final;
    void touchEnded(const Touch& touch) final;
};

template <std::derived_from<Screen> T> std::unique_ptr<Scene> createScene(Game& game) {
    auto scene = std::make_unique<Scene>();
    Screen& screen = scene->root().add<T>(Stage{game, *scene});
    screen.init();
    return scene;
}

} // namespace brackenfold
