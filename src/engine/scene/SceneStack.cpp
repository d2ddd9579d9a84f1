/*
 * Queues scene changes, applies them as one batch and draws the fade that may result.
 * applyRequests remembers the scene that was on top when it began, so several changes in one frame
 * give a single transition. reset must put in a first scene before anything asks for the top one.
 */
#include "engine/scene/SceneStack.h"

#include <utility>

namespace brackenfold {

void SceneStack::push(std::unique_ptr<Scene> scene) { requests.push_back({.scene = std::move(scene)}); }

void SceneStack::pop() { requests.push_back({.dropsTop = true}); }

void SceneStack::replace(std::unique_ptr<Scene> scene, Seconds fadeTime) {
    requests.push_back({.dropsTop = true, .scene = std::move(scene), .fade = toTicks(fadeTime)});
}

void SceneStack::reset(std::unique_ptr<Scene> scene) {
    requests.clear();
    fade = {};
    scenes.clear();
    scenes.push_back(std::move(scene));
}

SceneStack::Arrival SceneStack::applyRequests() {
    Arrival arrival = Arrival::unchanged;
    Fade next{.from = &top()};
    for (Request& request : std::exchange(requests, {})) {
        if (!request.scene && scenes.size() == 1) continue;
        if (request.dropsTop) {
            // The scene that was on top at the start outlives its place in the stack, so that a
            // fade can still draw it.
            if (&top() == next.from) next.retired = std::move(scenes.back());
            scenes.pop_back();
        }
        next.duration = request.fade;
        if (request.scene) {
            scenes.push_back(std::move(request.scene));
            arrival = request.fade > Ticks{} ? Arrival::faded : Arrival::cut;
        } else {
            arrival = Arrival::uncovered;
        }
    }
    // The last request that took effect decides. A cut or an uncovered scene also ends a fade
    // still running; without changes, that fade goes on.
    if (arrival != Arrival::unchanged) fade = arrival == Arrival::faded ? std::move(next) : Fade{};
    return arrival;
}

bool SceneStack::advanceFade() {
    if (!isFading()) return false;
    fade.elapsed += frameTicks;
    if (fade.elapsed < fade.duration) return false;
    fade = {};
    return true;
}

void SceneStack::draw(Canvas& canvas, Vec2 canvasSize) const {
    if (!isFading()) return top().draw(canvas);

    const double progress = Seconds(fade.elapsed) / fade.duration;
    (progress < 0.5 ? *fade.from : top()).draw(canvas);
    // At progress 0.25 the old scene is half dark; at 0.5 all is black and the new scene takes
    // over.
    const double darkness = 1 - std::abs(2 * progress - 1);
    canvas.fill({{}, canvasSize}, black, static_cast<std::uint8_t>(opaque * darkness));
}

} // namespace brackenfold
