#pragma once

#include "engine/InputEvent.h"
#include "engine/core/Random.h"
#include "engine/host.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/TouchRouter.h"

#include <deque>
#include <functional>
#include <optional>

namespace brackenfold {

/// Runs the scenes, one frame of exactly 1/60 s at a time. It never reads a clock: the same input in the same
/// frames gives the same game.
class Engine {
public:
    Engine(Host host, std::uint64_t seed) : host(std::move(host)), random(seed) {}

    const Host host;
    Random random;
    SceneStack scenes;

    /// While this is off no touch, key or contact is delivered anywhere. A fade holds it off; it comes on when a
    /// fade ends and when a scene is uncovered.
    bool inputEnabled = true;

    /// From now on the game sees this size, whatever the view's, and the host stretches it to fit.
    void setCanvasSize(Vec2 size) { fixedCanvas = size; }
    Vec2 canvasSize() const { return fixedCanvas ? *fixedCanvas : host.view.size(); }

    /// Makes this the only scene, at once, and drops what waited for the old ones. Not for use inside a frame.
    void start(std::unique_ptr<Scene> scene);

    /// Delivered at the start of the next frame.
    void send(const InputEvent& event) { events.push_back(event); }
    /// Runs the callback at the start of the next frame in which no fade or scene change is under way.
    void post(std::function<void()> callback) { posted.push_back(std::move(callback)); }

    void runFrame();
    void draw(Canvas& canvas) const { scenes.draw(canvas, canvasSize()); }
    /// Frames run since start().
    int frame() const { return frames; }

    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

private:
    void deliver(const InputEvent& event);
    void runPosted();
    void changeScenes();

    TouchRouter touches;
    std::vector<InputEvent> events;
    std::deque<std::function<void()>> posted;
    std::optional<Vec2> fixedCanvas;
    int frames = 0;
    bool paused = false;
    bool quitting = false;
};

} // namespace brackenfold
