/*
 * Gives engine tests a headless machine and helpers to run frames and send touches.
 */
#pragma once

#include "driver/HeadlessHost.h"
#include "engine/Engine.h"
#include "support/common.h"

namespace brackenfold {

/// An engine with one empty scene, and no game.
class EngineTest : public Test {
protected:
    // The order of these members matters: the engine is built on the machine, and
    // startEmptyScene() needs the finished engine.
    HeadlessHost machine{{}};
    Engine engine{machine.host(), 1};
    Scene& scene = startEmptyScene();
    Node& root = scene.root();

    void step(int frames = 1) {
        for (; frames > 0; --frames) engine.runFrame();
    }

    void touch(InputEvent::Kind kind, Vec2 at, int finger = 0) { engine.send({kind, {finger, at}}); }

private:
    Scene& startEmptyScene() {
        engine.start(std::make_unique<Scene>());
        return engine.scenes.top();
    }
};

} // namespace brackenfold
