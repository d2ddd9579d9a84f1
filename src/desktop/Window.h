#pragma once

#include "desktop/drawing/Bitmap.h"
#include "desktop/sdl.h"
#include "engine/host.h"

#include <optional>

namespace brackenfold {

/// Shows finished frames, stretched to whatever size the player gives it.
class Window final : public View {
public:
    /// Throws if there is no display.
    Window();

    bool isOpen() const override { return window != nullptr; }
    void open(const std::string& title, const SurfaceFormat& format) override;
    /// In the units of mouse events.
    Vec2 size() const override;

    void setIcon(const std::filesystem::path& file);
    void show(const Bitmap& frame);

private:
    std::optional<Subsystem> video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
};

} // namespace brackenfold
