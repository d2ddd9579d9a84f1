/*
 * Touches are queued with touch() and judged after a step, by the number of taps that the buttons
 * report or by where the scrolled content lies. A tap needs a press and a lift that both reach the
 * button. Input that is off, a menu on top, removal, clipping or a drag each break that chain in
 * one of the tests.
 */
#include "engine/widgets/ImageMenu.h"
#include "engine/widgets/ScrollView.h"
#include "support/EngineTest.h"

namespace brackenfold {
namespace {

using enum InputEvent::Kind;

class Touches : public EngineTest {
protected:
    const Picture square{"", {100, 100}};
    int taps = 0;

    Button& addButton(Node& parent, Vec2 at) {
        auto& button = parent.add<Button>(square);
        button.position = at;
        button.onTap = [this] { ++taps; };
        return button;
    }

    void tap(Vec2 at) {
        touch(press, at);
        touch(lift, at);
        step();
    }
};

TEST_F(Touches, TheSwitchIsCheckedForEveryEventAndALostLiftIsForgotten) {
    addButton(root, {}).onTap = [this] {
        ++taps;
        engine.inputEnabled = false;
    };
    // This queues press 0, press 1, lift 0, lift 1 for one frame. The first tap turns input off,
    // so finger 1's lift is lost, and sending it again later must not make a second tap.
    for (const auto kind : {press, lift}) {
        for (const int finger : {0, 1}) touch(kind, {}, finger);
    }
    step();
    engine.inputEnabled = true;
    touch(lift, {}, 1);
    step();
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, AShownMenuTakesTouchesAndARemovedNodeHearsNoMore) {
    Button& button = addButton(root, {});
    auto& menu = root.add<ImageMenu>();
    menu.addItem(square);
    tap({});
    EXPECT_EQ(taps, 0);
    menu.visible = false;
    tap({});
    EXPECT_EQ(taps, 1);

    touch(press, {});
    step();
    button.remove();
    step();
    touch(lift, {});
    step();
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, AScrollViewClipsCancelsGlidesAndBounces) {
    Node& content = root.add<ScrollView>(Vec2{200, 200}, Vec2{200, 1000}).content();
    addButton(content, {100, 810});
    tap({100, -20});
    EXPECT_EQ(taps, 0) << "that part of the button is clipped";
    tap({100, 20});
    EXPECT_EQ(taps, 1);

    // It returns before a frame has run after the lift, so the caller can still check where the
    // drag itself ended.
    const auto flick = [this](double perFrame) {
        touch(press, {100, 20});
        for (int frame = 1; frame <= 5; ++frame) {
            touch(move, {100, 20 + perFrame * frame});
            step();
        }
        touch(lift, {100, 20 + perFrame * 5});
    };
    // Content 1000 high in a view 200 high shows its top at y = 200 - 1000 = -800, and it springs
    // back to that.
    flick(-30);
    EXPECT_LT(content.position.y, -810) << "pulled past the top";
    step(120);
    EXPECT_EQ(content.position.y, -800);

    // Five moves of 20 take the content from -800 to -700; what it gains beyond that is glide.
    flick(20);
    EXPECT_EQ(content.position.y, -700);
    step(180);
    EXPECT_GT(content.position.y, -600) << "it glides on";
    EXPECT_EQ(taps, 1) << "the button moved with the finger, but a drag is no tap";
}

} // namespace
} // namespace brackenfold
