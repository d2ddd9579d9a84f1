#pragma once

#include "app/Game.h"

namespace brackenfold {

/// The game as its host sees it.
class Application {
public:
    Application(Engine& engine, Services services);

    static constexpr SurfaceFormat surfaceFormat{
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

    /// Loads the progress, starts the services and the music, and shows the splash screen.
    void launch();
    void enterBackground() { game.engine.pause(); }
    void enterForeground() { game.engine.resume(); }

    Game game;
};

} // namespace brackenfold
