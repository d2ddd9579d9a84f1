#pragma once

#include "desktop/drawing/PictureCache.h"
#include "desktop/drawing/TextCache.h"
#include "desktop/drawing/raster.h"

namespace brackenfold {

/// Draws into memory, a pixel to a point. The window stretches the result; a screenshot is the result itself.
class SoftwareCanvas final : public Canvas {
public:
    SoftwareCanvas(DiskAssets& assets, Vec2 size);

    void clear();
    const Bitmap& pixels() const { return frame; }
    /// Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file);

    void drawPicture(const Picture& picture, const Transform& placement, std::uint8_t opacity, Reveal reveal) override;
    void drawText(const std::string& text, const TextStyle& style, const Transform& placement,
                  std::uint8_t opacity) override;
    void drawLine(Vec2 from, Vec2 to, Colour colour, std::uint8_t opacity) override;
    void fill(const Rect& area, Colour colour, std::uint8_t opacity) override;
    void clipTo(const std::optional<Rect>& area) override;

private:
    PixelBox wholeFrame() const { return {0, 0, frame.width(), frame.height()}; }
    Rect toPixels(const Rect& area) const;
    Transform toPixels(const Transform& placement, const Bitmap& source) const;

    PictureCache pictures;
    TextCache texts;
    Bitmap frame;
    PixelBox clip = wholeFrame();
};

} // namespace brackenfold
