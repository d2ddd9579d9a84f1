// The least a window of the game's size can cost: it shows one whole still frame sixty times a second through the
// game's own window, which takes the same way to the screen as the game would (the window's pixels, or the renderer
// that SDL_RENDER_DRIVER names), with the game's pacing, and does nothing else. The yardstick of the bench's window
// figures and of tools/bench/window-cpu.sh.
//
//     brackenfold-present-only [seconds]    runs that long, or until closed or killed

#include "desktop/FramePacer.h"
#include "desktop/Window.h"

#include <cstdlib>
#include <iostream>
#include <thread>

int main(int argc, char** argv) try {
    using namespace brackenfold;
    constexpr int width = 1024;
    constexpr int height = 768;

    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    Window window;
    window.open("Brackenfold present-only", {});
    const Bitmap frame(width, height, toPixel({58, 107, 53}));
    const PixelBox whole{0, 0, width, height};

    const auto start = FramePacer::Clock::now();
    FramePacer pacer(start);
    for (;;) {
        std::this_thread::sleep_until(pacer.nextFrame());
        const auto now = FramePacer::Clock::now();
        if (seconds > 0 && now - start >= std::chrono::duration<double>(seconds)) return 0;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) return 0;
            window.handle(event);
        }
        // Late frames are skipped, not caught up, as in the game.
        if (pacer.takeDueFrames(FramePacer::Clock::now()) > 0) window.show(frame, {&whole, 1});
    }
} catch (const std::exception& error) {
    std::cerr << "brackenfold-present-only: " << error.what() << '\n';
    return 1;
}
