#pragma once

#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

namespace brackenfold {

/// The running scene, on top of those it covers. Changes wait for the end of the frame, and then act in the order
/// in which they were asked for.
class SceneStack {
public:
    void push(std::unique_ptr<Scene> scene);
    /// Never takes the last scene.
    void pop();
    /// With a fade, the old scene is frozen and darkens while the new one already runs.
    void replace(std::unique_ptr<Scene> scene, Seconds fade = 0s);

    Scene& top() const { return *scenes.back(); }
    std::size_t depth() const { return scenes.size(); }
    bool isChanging() const { return !requests.empty(); }
    bool isFading() const { return fade.from != nullptr; }

    void draw(Canvas& canvas, Vec2 canvasSize) const;

private:
    friend class Engine;

    /// How the scene now on top got there.
    enum class Arrival { unchanged, cut, faded, uncovered };

    struct Request {
        bool dropsTop = false;
        std::unique_ptr<Scene> scene;
        Ticks fade{};
    };

    struct Fade {
        Scene* from = nullptr;
        /// Keeps `from` alive where the stack no longer does.
        std::unique_ptr<Scene> retired;
        Ticks duration{};
        Ticks elapsed{};
    };

    void reset(std::unique_ptr<Scene> scene);
    Arrival applyRequests();
    /// True in the frame in which a fade ends.
    bool advanceFade();

    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<Request> requests;
    Fade fade;
};

} // namespace brackenfold
