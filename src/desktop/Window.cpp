#include "desktop/Window.h"

#include "app/Layout.h"
#include "engine/core/quietly.h"

#include <SDL_image.h>

#include <cstdlib>

namespace brackenfold {
namespace {

constexpr const char* accentTable = "XCOMPOSEFILE";

/// Without one, OpenGL is emulated: slower to start and hungrier than stretching the frame ourselves.
bool hasGraphicsCard() {
    std::error_code ignored;
    const auto exists = [&](const char* device) { return std::filesystem::exists(device, ignored); };
    return exists("/dev/dri") || exists("/dev/nvidiactl") || exists("/dev/dxg");
}

/// SDL falls back on drivers that show nothing; those count only when they were asked for.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

Vec2 firstWindowSize() {
    constexpr int titleBar = 40;
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return designSize;
    if (display.w >= designSize.x && display.h >= designSize.y) return designSize;
    return designSize * std::min(display.w / designSize.x, (display.h - titleBar) / designSize.y);
}

/// Whether the window's own pixels are laid out as the frame's.
bool hasFramePixels(const SDL_Surface* surface) {
    if (!surface) return false;
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
}

void requestFormat(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

} // namespace

Window::Window() {
    // The mouse and real fingers must not be mirrored into each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // X11 takes long to read its table of accented letters, and nothing is ever typed here.
    const bool skipsAccents = !SDL_getenv(accentTable) && ::setenv(accentTable, "/dev/null", 0) == 0;
    quietly([this] { video.emplace(SDL_INIT_VIDEO, "open a display"); });
    if (skipsAccents) ::unsetenv(accentTable);

    if (!hasDisplay()) throw std::runtime_error("cannot open a display: none was found");
    if (!hasGraphicsCard() && SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

void Window::open(const std::string& title, const SurfaceFormat& format) {
    requestFormat(format);
    const Vec2 first = firstWindowSize();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(first.x), static_cast<int>(first.y),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    require(isOpen(), "open a window");

    // A renderer asked for by name is SDL's to choose, as in any SDL program, card or not.
    if (hasGraphicsCard() || SDL_getenv("SDL_RENDER_DRIVER"))
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer && !hasFramePixels(SDL_GetWindowSurface(window.get())))
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    require(renderer || SDL_GetWindowSurface(window.get()), "draw in the window");
    // Shown only now, since an OpenGL renderer makes the window anew.
    SDL_ShowWindow(window.get());
}

Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::string Window::way() const {
    SDL_RendererInfo info{};
    if (!renderer) return "window pixels";
    return SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "a renderer";
}

void Window::setIcon(const std::filesystem::path& file) {
    const Surface icon(quietly([&] { return IMG_Load(file.c_str()); }));
    if (icon) SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::handle(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: isStale = true; return;
    default: return;
    }
}

void Window::show(const Bitmap& frame, std::span<const PixelBox> changed) {
    if (changed.empty() && !isStale) return;
    if (renderer) {
        showRendered(frame, changed);
    } else if (SDL_Surface* const surface = SDL_GetWindowSurface(window.get()); hasFramePixels(surface)) {
        showInSurface(*surface, frame, changed);
    } else {
        // The window's pixels are gone or have changed their form: from now on, through a renderer.
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        require(renderer != nullptr, "draw in the window");
        showRendered(frame, {});
    }
}

void Window::showRendered(const Bitmap& frame, std::span<const PixelBox> changed) {
    constexpr int pixelBytes = sizeof(Pixel);
    if (!texture) {
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        frame.width(), frame.height()));
        require(texture != nullptr, "draw in the window");
        isStale = true;
    }
    if (isStale) {
        SDL_UpdateTexture(texture.get(), nullptr, frame.row(0), frame.width() * pixelBytes);
    } else {
        for (const PixelBox& box : changed) {
            const SDL_Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
            SDL_UpdateTexture(texture.get(), &rect, frame.row(box.top) + box.left, frame.width() * pixelBytes);
        }
    }
    isStale = false;
    // A renderer's buffers may be swapped, so the whole picture is always sent.
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

void Window::showInSurface(SDL_Surface& surface, const Bitmap& frame, std::span<const PixelBox> changed) {
    if (isStale) inSurface.forget();
    isStale = false;
    const bool mustLock = SDL_MUSTLOCK(&surface);
    if (mustLock) SDL_LockSurface(&surface);
    const std::vector<PixelBox> boxes = inSurface.update(
        {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch}, frame, changed);
    if (mustLock) SDL_UnlockSurface(&surface);

    std::vector<SDL_Rect> rects;
    rects.reserve(boxes.size());
    for (const PixelBox& box : boxes) rects.push_back({box.left, box.top, box.right - box.left, box.bottom - box.top});
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size()));
}

} // namespace brackenfold
