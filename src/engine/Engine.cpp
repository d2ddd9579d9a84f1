/*
 * Runs each frame in a fixed order: input, posted callbacks, actions, fade, timers, physics,
 * removal of nodes, and last a scene change if one was requested. Because changes wait for the
 * end, the scene on top at the start is the one that the whole frame works on.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <utility>

namespace brackenfold {

void Engine::start(std::unique_ptr<Scene> scene) {
    touches.cancelAll();
    events.clear();
    posted.clear();
    scenes.reset(std::move(scene));
    frames = 0;
}

void Engine::runFrame() {
    if (paused) return;
    ++frames;
    Scene& scene = scenes.top();
    const bool inputWasEnabled = inputEnabled;

    // The queue is swapped for an empty one first, so an event sent during delivery waits for the
    // next frame and cannot disturb this loop.
    for (const InputEvent& event : std::exchange(events, {})) deliver(event);
    runPosted();

    scene.advanceActions();
    if (scenes.advanceFade()) inputEnabled = true;
    scene.runTimers();
    // The next scene's lockout begins as it is made, and must not cost this one a contact: it may be uncovered again.
    scene.stepPhysics(scenes.isChanging() ? inputWasEnabled : inputEnabled);

    // Has to come before the nodes are destroyed, or a touch could still refer to one.
    touches.forgetRemovedNodes();
    scene.destroyRemovedNodes();
    if (scenes.isChanging()) changeScenes();
}

void Engine::deliver(const InputEvent& event) {
    using enum InputEvent::Kind;
    // With input off, a lift still ends its touch, but as a cancel, so that no finger stays held.
    if (event.kind == cancel || (event.kind == lift && !inputEnabled)) return touches.cancel(event.touch.finger);
    if (!inputEnabled) return;

    if (event.kind == press) touches.press(scenes.top(), event.touch);
    if (event.kind == move) touches.move(event.touch);
    if (event.kind == lift) touches.lift(event.touch);
    if (event.kind == backKey) {
        const auto nodes = scenes.top().nodesInDrawingOrder();
        std::for_each(nodes.rbegin(), nodes.rend(), [](Node* node) { node->backKeyReleased(); });
    }
}

// Stops once a callback begins a fade or a scene change; the rest keep their places.
void Engine::runPosted() {
    // What these callbacks post in their turn waits for the next frame.
    for (auto left = posted.size(); left > 0 && !scenes.isFading() && !scenes.isChanging(); --left) {
        const auto callback = std::move(posted.front());
        posted.pop_front();
        callback();
    }
}

void Engine::changeScenes() {
    touches.cancelAll();
    const SceneStack::Arrival arrival = scenes.applyRequests();
    if (arrival == SceneStack::Arrival::faded) inputEnabled = false;
    if (arrival == SceneStack::Arrival::uncovered) {
        inputEnabled = true;
        for (Node* node : scenes.top().nodesInDrawingOrder()) node->uncovered();
    }
}

} // namespace brackenfold
