#pragma once

#include "desktop/drawing/StretchedFrame.h"
#include "desktop/sdl.h"
#include "engine/host.h"

#include <optional>

namespace brackenfold {

/// Shows finished frames, stretched to whatever size the player gives it. Only what changed is sent on: through the
/// renderer with a graphics card, and otherwise straight into the window's own pixels.
class Window final : public View {
public:
    /// Throws if there is no display.
    Window();

    bool isOpen() const override { return window != nullptr; }
    void open(const std::string& title, const SurfaceFormat& format) override;
    /// In the units of mouse events.
    Vec2 size() const override;

    void setIcon(const std::filesystem::path& file);
    /// Shows the parts of the frame that changed, and all of it when the window needs it.
    void show(const Bitmap& frame, std::span<const PixelBox> changed);
    /// Notes what makes the window lose or resize its picture.
    void handle(const SDL_Event& event);
    /// How frames reach the screen: "window pixels", or the name of SDL's renderer.
    std::string way() const;

private:
    void showRendered(const Bitmap& frame, std::span<const PixelBox> changed);
    void showInSurface(SDL_Surface& surface, const Bitmap& frame, std::span<const PixelBox> changed);

    std::optional<Subsystem> video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    /// Only with a graphics card, or where the window's pixels cannot be had.
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    /// The whole frame must be shown again.
    bool isStale = true;
    StretchedFrame inSurface;
};

} // namespace brackenfold
