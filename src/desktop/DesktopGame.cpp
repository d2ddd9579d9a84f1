/*
 * Runs the session in a window. Each pass of the loop sleeps until a frame is due, drains the SDL
 * events, runs the due frames and shows the canvas. Hiding the window pauses engine and mixer
 * together, and the loop then only waits for events.
 */
#include "desktop/DesktopGame.h"

#include "desktop/folders.h"

#include <random>
#include <thread>

namespace brackenfold {
namespace {

/// A touchpad's fingers move the mouse; they are not on the picture.
bool isTouchpadPress(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

} // namespace

DesktopGame::DesktopGame(const std::filesystem::path& saveFolder, AdSupply adSupply)
    : assets(findAssetsFolder(), log), settings(saveFileIn(saveFolder), log),
      session({log, assets, mixer, window, settings, [this](const std::string& url) { openLink(url); }}, adSupply,
              std::random_device()()) {
    window.setIcon(assets.path(assets.picture("Icon.png").name));
}

void DesktopGame::run() {
    while (!session.engine.isQuitting()) {
        SDL_Event event;
        if (session.engine.isPaused()) {
            // Blocks until something happens, so a paused game does not spin.
            if (SDL_WaitEvent(&event) != 0) handle(event);
            continue;
        }

        std::this_thread::sleep_until(pacer.nextFrame());
        while (SDL_PollEvent(&event) != 0) handle(event);
        const int frames = pacer.takeDueFrames(FramePacer::Clock::now());
        // After a short stall several frames run in a row, five at most, and only the last is
        // drawn.
        for (int frame = 0; frame < frames; ++frame) session.runFrame();
        // Without a new frame the window may still want its picture again.
        if (frames > 0) session.draw(canvas);
        window.show(canvas.pixels(), frames > 0 ? canvas.changed() : std::span<const PixelBox>{});
    }
}

void DesktopGame::handle(const SDL_Event& event) {
    if (isTouchpadPress(event)) return;
    for (const InputEvent& translated : input.translate(event, window.size())) session.send(translated);
    window.handle(event);
    if (event.type == SDL_QUIT) session.engine.quit();
    if (event.type != SDL_WINDOWEVENT) return;

    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
    default: return;
    }
}

void DesktopGame::setMinimised(bool minimised) {
    // Several window events can report the same change, such as SHOWN and then RESTORED; repeats
    // stop here and do not reset the pacer.
    if (minimised == session.engine.isPaused()) return;
    mixer.setPaused(minimised);
    if (minimised) {
        session.application.enterBackground();
    } else {
        session.application.enterForeground();
        // The old pacer would count the whole pause as frames due and run five at once.
        pacer = FramePacer(FramePacer::Clock::now());
    }
}

void DesktopGame::openLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log.warn("cannot open " + url + ": " + SDL_GetError());
}

} // namespace brackenfold
