#include "app/GameLayer.h"
#include "desktop/ConsoleLog.h"
#include "desktop/drawing/SoftwareCanvas.h"
#include "desktop/folders.h"
#include "support/common.h"

#include <algorithm>
#include <functional>

namespace brackenfold {
namespace {

/// Two frames' worth of one call: as it is drawn in the first frame, or in the second.
struct OneDifference {
    std::string name;
    std::function<void(Canvas&, Assets&, bool second)> draw;
};

constexpr Vec2 canvasSize{240, 160};
const Transform boxPlace{.origin = {60, 40}};
const Transform textPlace{.origin = {120, 80}};
constexpr Vec2 lineFrom{20, 20};
constexpr Vec2 lineTo{220, 140};

// Each changes one thing that the frame's list keeps of the call, and nothing else: not even where the call's pixels
// lie, so that only the comparison of that one thing can tell the frames apart.
const OneDifference differences[] = {
    {"Picture",
     [](Canvas& canvas, Assets& assets, bool second) {
         // Of the same size, so that the placement in pixels is the same too.
         canvas.drawPicture(assets.picture(second ? "LS_Lock.png" : "LS_Box.png"), boxPlace, opaque, {});
     }},
    {"Text",
     [](Canvas& canvas, Assets&, bool second) {
         // Digits are all of a width, so the text keeps its size and place.
         canvas.drawText(second ? "13" : "12", gameText(40), textPlace, opaque);
     }},
    {"TextColour",
     [](Canvas& canvas, Assets&, bool second) {
         canvas.drawText("12", gameText(40, second ? Colour{255, 200, 0} : white), textPlace, opaque);
     }},
    {"XAxis",
     [](Canvas& canvas, Assets& assets, bool second) {
         Transform place = boxPlace;
         if (second) place.xAxis = {1.25, 0};
         canvas.drawPicture(assets.picture("LS_Box.png"), place, opaque, {});
     }},
    {"YAxis",
     [](Canvas& canvas, Assets& assets, bool second) {
         const Picture& box = assets.picture("LS_Box.png");
         Transform place = boxPlace;
         // Leaned about its top left corner, where the picture's rows start, so that only the axis moves.
         if (second) {
             place.yAxis = {0.25, 1};
             place.origin = place.origin - Vec2{0.25, 0} * box.size.y;
         }
         canvas.drawPicture(box, place, opaque, {});
     }},
    {"Origin",
     [](Canvas& canvas, Assets& assets, bool second) {
         Transform place = boxPlace;
         if (second) place.origin = place.origin + Vec2{10, 0};
         canvas.drawPicture(assets.picture("LS_Box.png"), place, opaque, {});
     }},
    {"Opacity",
     [](Canvas& canvas, Assets& assets, bool second) {
         canvas.drawPicture(assets.picture("LS_Box.png"), boxPlace, second ? 128 : opaque, {});
     }},
    {"RevealSweep",
     [](Canvas& canvas, Assets& assets, bool second) {
         const auto sweep = second ? Reveal::Sweep::clockwiseFromTop : Reveal::Sweep::fromLeft;
         canvas.drawPicture(assets.picture("LS_Box.png"), boxPlace, opaque, {sweep, 0.5});
     }},
    {"RevealFraction",
     [](Canvas& canvas, Assets& assets, bool second) {
         canvas.drawPicture(assets.picture("LS_Box.png"), boxPlace, opaque, {.fraction = second ? 0.75 : 0.5});
     }},
    {"Clip",
     [](Canvas& canvas, Assets& assets, bool second) {
         if (second) canvas.clipTo(Rect{{0, 0}, {100, 160}});
         canvas.drawPicture(assets.picture("LS_Box.png"), boxPlace, opaque, {});
         canvas.clipTo(std::nullopt);
     }},
    {"FillColour",
     [](Canvas& canvas, Assets&, bool second) {
         canvas.fill({{40, 30}, {200, 130}}, second ? Colour{200, 40, 40} : Colour{40, 200, 40}, opaque);
     }},
    {"LineFrom",
     [](Canvas& canvas, Assets&, bool second) {
         canvas.drawLine(second ? Vec2{20, 60} : lineFrom, lineTo, white, opaque);
     }},
    {"LineTo",
     [](Canvas& canvas, Assets&, bool second) {
         canvas.drawLine(lineFrom, second ? Vec2{180, 140} : lineTo, white, opaque);
     }},
};

class ACallDifferingInOneThing : public TestWithParam<OneDifference> {
protected:
    ConsoleLog log;
    DiskAssets assets{findAssetsFolder(), log};

    /// The call between neighbours that stay the same, so that the frames' common start and end take in the call
    /// unless the comparison tells it apart.
    void drawFrame(SoftwareCanvas& canvas, bool second) {
        canvas.beginFrame();
        canvas.fill({{0, 0}, canvasSize}, {20, 30, 90}, opaque);
        GetParam().draw(canvas, assets, second);
        canvas.fill({{0, 0}, {24, 24}}, white, opaque);
        canvas.finishFrame();
    }

    static bool isSame(const Bitmap& a, const Bitmap& b) {
        return a.width() == b.width() && a.height() == b.height() && std::equal(a.row(0), a.row(a.height()), b.row(0));
    }
};

TEST_P(ACallDifferingInOneThing, IsPaintedAgainAsAFullRedrawWould) {
    SoftwareCanvas cheap(assets, canvasSize);
    SoftwareCanvas whole(assets, canvasSize);
    drawFrame(cheap, false);
    drawFrame(whole, false);
    const Bitmap first = whole.pixels();

    drawFrame(cheap, true);
    whole.repaintAll();
    drawFrame(whole, true);
    // Else the row would show nothing that a player could miss.
    ASSERT_FALSE(isSame(first, whole.pixels()));
    EXPECT_THAT(cheap.changed(), Not(IsEmpty()));
    EXPECT_TRUE(isSame(cheap.pixels(), whole.pixels()));
}

INSTANTIATE_TEST_SUITE_P(Canvas, ACallDifferingInOneThing, ValuesIn(differences),
                         [](const auto& difference) { return difference.param.name; });

// A text's size follows its style, so through the canvas a new style moves the text too; here nothing else differs.
TEST(ATextDifferingOnlyInStyle, IsPaintedAgain) {
    const DrawCall text{.kind = DrawCall::Kind::text, .text = "12", .style = gameText(40), .reach = {0, 0, 40, 30}};
    const std::pair<const char*, std::function<void(TextStyle&)>> changes[] = {
        {"font", [](TextStyle& style) { style.font = "Other.ttf"; }},
        {"size", [](TextStyle& style) { style.size = 41; }},
        {"bold", [](TextStyle& style) { style.bold = true; }},
    };
    for (const auto& [name, change] : changes) {
        DrawCall changed = text;
        change(changed.style);
        Damage damage(64, 64);
        markChanges({text}, {changed}, damage);
        EXPECT_FALSE(damage.isEmpty()) << name;
    }
}

} // namespace
} // namespace brackenfold
