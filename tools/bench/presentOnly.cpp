// The least a window of the game's size can cost: it shows one whole still frame sixty times a second, with the
// game's choice of renderer and its pacing, and nothing else. The yardstick of tools/bench/window-cpu.sh.
//
//     brackenfold-present-only [seconds]    runs that long, or until closed or killed

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    constexpr int width = 1024;
    constexpr int height = 768;
    using Clock = std::chrono::steady_clock;
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "brackenfold-present-only: " << SDL_GetError() << '\n';
        return 1;
    }
    // As the game does on a machine without a graphics card.
    std::error_code ignored;
    const bool hasCard = std::filesystem::exists("/dev/dri", ignored) ||
                         std::filesystem::exists("/dev/nvidiactl", ignored) ||
                         std::filesystem::exists("/dev/dxg", ignored);
    if (!hasCard && SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Window* window = SDL_CreateWindow("Brackenfold present-only", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, hasCard ? SDL_RENDERER_PRESENTVSYNC : 0) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height)
                 : nullptr;
    if (!texture) {
        std::cerr << "brackenfold-present-only: " << SDL_GetError() << '\n';
        return 1;
    }

    const std::vector<std::uint32_t> frame(std::size_t{width} * height, 0x3a6b35);
    const auto start = Clock::now();
    for (Frames begun{};;) {
        // Late frames are skipped, not caught up, as in the game.
        std::this_thread::sleep_until(start + std::chrono::ceil<Clock::duration>(begun));
        const auto now = Clock::now();
        begun = std::chrono::floor<Frames>(now - start) + Frames{1};
        if (seconds > 0 && now - start >= std::chrono::duration<double>(seconds)) return 0;

        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_UpdateTexture(texture, nullptr, frame.data(), width * static_cast<int>(sizeof frame[0]));
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
}
