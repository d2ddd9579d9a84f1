#pragma once

#include "desktop/drawing/Damage.h"
#include "desktop/drawing/DrawCall.h"
#include "desktop/drawing/PictureCache.h"
#include "desktop/drawing/TextCache.h"

namespace brackenfold {

/// Draws into memory, a pixel to a point. The window stretches the result; a screenshot is the result itself.
///
/// A frame is first listed, then only the pixels that the list's changes reach are painted again: a frame in which
/// little moves costs little, and one in which nothing does costs nothing.
class SoftwareCanvas final : public Canvas {
public:
    SoftwareCanvas(DiskAssets& assets, Vec2 size);

    /// What is drawn from now on makes up the next frame.
    void beginFrame();
    /// Paints the frame listed since beginFrame().
    void finishFrame();
    /// Makes the next frame painted whole, as if nothing had been drawn before.
    void repaintAll() { damage.addAll(); }
    /// What the last frame painted: boxes that do not overlap, perhaps none.
    const std::vector<PixelBox>& changed() const { return painted; }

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
    Transform toPixels(const Transform& placement, Vec2 sourceSize) const;

    /// A new call in the frame being listed, clipped as things now are.
    DrawCall& list(DrawCall::Kind kind, const Transform& placement, const PixelBox& reach);
    void paint(const PixelBox& part);
    void paint(const DrawCall& call, const PixelBox& part);
    void paintLine(const DrawCall& line, const PixelBox& part);

    PictureCache pictures;
    TextCache texts;
    Bitmap frame;
    PixelBox clip = wholeFrame();
    /// What the frame shows, and the frame being listed.
    std::vector<DrawCall> shown;
    std::vector<DrawCall> listed;
    Damage damage;
    std::vector<PixelBox> painted;
};

} // namespace brackenfold
