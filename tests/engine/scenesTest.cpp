/*
 * A clock node counts the frames that its scene has run, and the tests read changes of the scene
 * stack from these counts. A change asked for between frames takes hold after the next frame, so
 * two frames after a pop add one to the clock below. The drawing test runs no frame.
 */
#include "engine/scene/actions.h"
#include "support/EngineTest.h"

namespace brackenfold {
namespace {

using Scenes = EngineTest;

/// Its x counts the frames that its scene has run.
struct Clock : Node {
    int timesUncovered = 0;
    void advance() override { ++position.x; }
    void uncovered() override { ++timesUncovered; }
};

TEST_F(Scenes, ACoveredSceneIsPausedAndComesBackWithInputOn) {
    const Clock& clock = root.add<Clock>();
    root.run(act::call([&] { engine.scenes.push(std::make_unique<Scene>()); }));
    step(10);
    EXPECT_EQ(clock.position.x, 1);

    engine.inputEnabled = false;
    engine.scenes.pop();
    engine.scenes.pop();
    step(2);
    EXPECT_EQ(&engine.scenes.top(), &scene) << "the last scene is never popped";
    EXPECT_EQ(clock.position.x, 2);
    EXPECT_EQ(clock.timesUncovered, 1);
    EXPECT_TRUE(engine.inputEnabled);
}

TEST_F(Scenes, AFadeFreezesTheOldSceneRunsTheNewAndHoldsBackInputAndPostedCalls) {
    const Clock& oldClock = root.add<Clock>();
    auto next = std::make_unique<Scene>();
    const Clock& newClock = next->root().add<Clock>();
    bool posted = false;
    engine.scenes.replace(std::make_unique<Scene>());
    engine.scenes.replace(std::move(next), 0.5s);
    engine.post([&] { posted = true; });

    step(30);
    EXPECT_EQ(engine.scenes.depth(), 1);
    EXPECT_EQ(oldClock.position.x, 1);
    EXPECT_EQ(newClock.position.x, 29);
    EXPECT_FALSE(engine.inputEnabled);
    // The first frame still ran the old scene, so the 30 frames of the 0.5 s fade are frames 2 to
    // 31. Input is back in frame 31, the posted call runs in frame 32.
    step();
    EXPECT_TRUE(engine.inputEnabled);
    EXPECT_FALSE(posted);
    step();
    EXPECT_TRUE(posted);
}

TEST_F(Scenes, NodesAreDrawnByGlobalZThenLocalZThenAge) {
    Node& overAll = root.add<Node>();
    overAll.globalZ = 1;
    Node& high = root.addAtZ<Node>(2);
    Node& low = root.add<Node>();
    Node& later = root.add<Node>();
    // Local z ranks siblings only: with 9 the child still follows its parent and stays below high,
    // which has 2.
    Node& child = low.addAtZ<Node>(9);
    EXPECT_THAT(scene.nodesInDrawingOrder(), ElementsAre(&root, &low, &child, &later, &high, &overAll));
}

} // namespace
} // namespace brackenfold
