/*
 * Checks three parts of the desktop host without opening a window: the pacing of frames, the
 * translation of SDL events and the drawing of pixels. Each is fed made-up input, namely clock
 * times, events or tiny bitmaps, and its results are compared with values worked out by hand. The
 * pacer and the translator keep state between calls, so the order of the calls within their tests
 * matters.
 */
#include "desktop/FramePacer.h"
#include "desktop/InputTranslator.h"
#include "desktop/drawing/raster.h"
#include "support/common.h"

namespace brackenfold {
namespace {

using enum InputEvent::Kind;

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplayAndDoesNotRaceAfterAStall) {
    for (const int refreshRate : {30, 60, 144}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        int frames = 0;
        for (int refresh = 0; refresh <= 10 * refreshRate; ++refresh) {
            frames += pacer.takeDueFrames(start + std::chrono::nanoseconds(1s) * refresh / refreshRate);
        }
        // Ten seconds hold 600 frames, and one more is due at the very start.
        EXPECT_EQ(frames, 601) << refreshRate;
        // Fifty seconds without a call would owe 3000 frames. Five are given and the rest dropped,
        // as the single frame due next shows.
        EXPECT_EQ(pacer.takeDueFrames(start + 60s), 5);
        EXPECT_EQ(pacer.takeDueFrames(pacer.nextFrame()), 1);
    }
}

TEST(InputTranslator, KeepsFingersApartNeverDoublesThemAndLiftsThemOffTheCanvasWithTheFocus) {
    InputTranslator translator;
    const auto translate = [&](const SDL_Event& event) { return translator.translate(event, {512, 192}); };
    const auto mouseDown = [](Uint32 device) {
        return SDL_Event{
            .button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = SDL_BUTTON_LEFT, .x = 256, .y = 48}};
    };
    const SDL_Event fingerDown{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 9, .x = 0.25, .y = 1}};

    // The window is stretched to the canvas and y turned upwards: x 256 of 512 becomes 512, and y
    // 48 of 192 becomes 768 - 4 * 48 = 576.
    EXPECT_THAT(translate(mouseDown(0)), ElementsAre(FieldsAre(press, FieldsAre(0, Vec2{512, 576}))));
    EXPECT_THAT(translate(fingerDown), ElementsAre(FieldsAre(press, FieldsAre(1, Vec2{256, 0}))));
    // SDL also reports a touch as a mouse event under this id; taking it would press twice for one
    // finger.
    EXPECT_THAT(translate(mouseDown(SDL_TOUCH_MOUSEID)), IsEmpty());

    // A negative x lies off the canvas, where a lift can hit no button.
    const auto offCanvasLift = FieldsAre(lift, FieldsAre(_, Field(&Vec2::x, Lt(0))));
    EXPECT_THAT(translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}),
                ElementsAre(offCanvasLift, offCanvasLift));
    // The lost focus has already lifted the mouse, so its own release adds nothing.
    EXPECT_THAT(translate({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}}), IsEmpty());
}

TEST(Raster, ClipsFiltersAndRevealsAPicture) {
    constexpr PixelBox everywhere{0, 0, 4, 4};
    const auto drawn = [&](const PixelBox& clip, Vec2 at, Reveal reveal) {
        Bitmap target(4, 4);
        fillBox(target, everywhere, toPixel(white));
        drawBitmap(target, clip, Bitmap(4, 4), {.origin = at}, opaque, reveal);
        std::string shades;
        for (const int y : {0, 3}) {
            // The lowest byte gives the shade: 0 to 85 is #, 86 to 171 is + and above that is a
            // dot. Rows 0 and 3 make eight characters.
            for (int x = 0; x < 4; ++x) shades += "#+."[(target.row(y)[x] & 0xFFU) / 86];
        }
        return shades;
    };
    EXPECT_EQ(drawn({1, 0, 3, 2}, {}, {}), ".##.....");
    // The picture covers x from 1.5 and y up to 2, so pixel 1 is half covered and row 3 stays
    // white.
    EXPECT_EQ(drawn(everywhere, {1.5, -2}, {}), ".+##....");
    EXPECT_EQ(drawn(everywhere, {}, {Reveal::Sweep::fromLeft, 0.75}), "###.###.");
    // The last quarter of the turn, at the top left, is the part left out.
    EXPECT_EQ(drawn(everywhere, {}, {Reveal::Sweep::clockwiseFromTop, 0.75}), "..######");
}

} // namespace
} // namespace brackenfold
