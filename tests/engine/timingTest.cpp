/*
 * Actions and timers are run for exact numbers of frames, at 60 to the second, and then compared
 * with positions, frame numbers or a log of calls. What is left over of a frame passes to the next
 * leg or interval, so long runs do not drift. Callbacks may start, stop or remove things while
 * these are being run.
 */
#include "engine/scene/actions.h"
#include "support/EngineTest.h"

namespace brackenfold {
namespace {

using Timing = EngineTest;

TEST_F(Timing, AShuttleIsOnItsEndPointsAtTheExactFrameAfterAnHour) {
    Node& node = root.add<Node>();
    // 0.11 s is 6.6 frames, so every leg hands time on to the next.
    node.run(act::forever(act::moveTo(0.11s, {10, 0}), act::moveTo(0.11s, {0, 0})));
    // 33 frames are 5 legs, so this makes 5 * 6545 = 32725 legs in just under an hour. The number
    // is odd, which puts the node at the far end; 5 more legs bring it home.
    step(33 * 6545);
    EXPECT_EQ(node.position, (Vec2{10, 0}));
    step(33);
    EXPECT_EQ(node.position, (Vec2{0, 0}));
}

TEST_F(Timing, WhatACallbackStartsGetsItsFirstTickInTheNextFrame) {
    Node& node = root.add<Node>();
    std::vector<int> frames;
    const auto note = [&] { frames.push_back(engine.frame()); };
    Timer soon(scene.scheduler(), note);
    Timer drop(scene.scheduler(), [&] { node.run(act::moveTo(1s, {60, 0})); });
    drop.once(0.5s);
    // The note falls in frame 12 and the zero wait costs no frame, but the timer started there
    // fires in frame 13. Likewise the move started in frame 30 has had 24 ticks of one point by
    // frame 54.
    node.run(act::sequence(act::wait(0.2s), act::wait(0s), act::call(note), act::call([&] { soon.once(0s); })));

    step(54);
    EXPECT_THAT(frames, ElementsAre(12, 13));
    EXPECT_THAT(node.position, IsNear({24, 0}));
}

TEST_F(Timing, TimersRunInTheOrderOfStartingAndARestartReplacesTheSchedule) {
    std::string calls;
    Timer a(scene.scheduler(), [&] { calls += 'a'; });
    Timer b(scene.scheduler(), [&] { calls += 'b'; });
    a.everyFrame();
    b.every(0.1s);
    // The restart drops the per-frame schedule and puts a behind b, so frames 6 and 12 each add
    // "ba".
    a.every(0.1s);
    step(12);
    EXPECT_EQ(calls, "baba");

    calls.clear();
    b.stop();
    a.every(0.11s);
    step(33 * 6545);
    EXPECT_EQ(calls.size(), 5 * 6545);
}

TEST_F(Timing, MovesAreAbsoluteAndTurnsTakeTheShorterWay) {
    Node& node = root.add<Node>();
    node.rotation = 350;
    node.run(act::jumpTo(1s, {100, 40}, 120));
    node.run(act::rotateTo(1s, 10));
    step(29);
    // The jump sets the position outright, so this shift is gone a frame later. Halfway it is at x
    // 50 and y 20 + 120 = 140, while the turn from 350 to 10 passes 360.
    node.position = {-500, -500};
    step();
    EXPECT_THAT(node.position, IsNear({50, 140}));
    EXPECT_NEAR(std::remainder(node.rotation, 360), 0, 1e-9);
    step(30);
    EXPECT_EQ(node.position, (Vec2{100, 40}));
}

TEST_F(Timing, ACallbackMayRemoveOrStopWhatIsRunning) {
    Node& parent = root.add<Node>();
    Node& child = parent.add<Node>();
    Node& other = root.add<Node>();
    int calls = 0;
    const auto count = [&] { return act::call([&] { ++calls; }); };
    child.run(act::forever(act::call([&] { parent.remove(); }), count()));
    // The stop has to end the sequence that is just running and also the separate count below,
    // which was due in the same frame.
    other.run(act::sequence(act::call([&] { other.stopAllActions(); }), count()));
    other.run(count());
    Timer timer(scene.scheduler(), [&] { timer.stop(); });
    timer.everyFrame();

    step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_THAT(scene.nodesInDrawingOrder(), ElementsAre(&root, &other));
}

} // namespace
} // namespace brackenfold
