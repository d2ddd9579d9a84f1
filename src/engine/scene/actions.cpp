/*
 * Builds actions out of four kinds: a tween over time, an instant effect, a sequence and an
 * endless loop. An action that ends gives back the time it did not use, and the sequence and the
 * loop hand that to whatever runs next, so a chain does not lose the rest of a frame at each step.
 */
#include "engine/scene/actions.h"

#include "engine/scene/Sprite.h"

#include <utility>

namespace brackenfold::act {
namespace {

/// `read` takes the value to start from; `apply` sets the node for a fraction of the way.
template <class Read, class Apply> class Tween final : public Action {
public:
    Tween(Seconds duration, Read read, Apply apply)
        : duration(toTicks(duration)), read(std::move(read)), apply(std::move(apply)) {}

    std::optional<Ticks> advance(const Target& target, Ticks time) override {
        // Read at the first advance and not when the action is made, so a step in a sequence
        // starts from where the one before left the node.
        if (!std::exchange(started, true)) start = read(target.node);
        elapsed += time;
        if (elapsed < duration) {
            apply(target.node, start, static_cast<double>(elapsed.count()) / static_cast<double>(duration.count()));
            return std::nullopt;
        }
        // A duration of zero comes straight here, so the division above never sees it.
        apply(target.node, start, 1.0);
        started = false;
        // With a duration of 100 ticks and 110 elapsed, this gives back 10 and leaves the count at
        // zero for the next run.
        return std::exchange(elapsed, {}) - duration;
    }

private:
    Ticks duration;
    Read read;
    Apply apply;
    bool started = false;
    Ticks elapsed{};
    std::invoke_result_t<Read, Node&> start{};
};

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

    std::optional<Ticks> advance(const Target& target, Ticks time) override {
        effect(target.node);
        return time;
    }

private:
    std::function<void(Node&)> effect;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps(std::move(steps)) {}

    std::optional<Ticks> advance(const Target& target, Ticks time) override {
        for (; current < steps.size(); ++current) {
            const auto left = steps[current]->advance(target, time);
            // An unfinished step stays current and goes on next time. A step that stops the action
            // ends the chain: with remove() as a step, the later ones do not run.
            if (!left || target.stopped) return std::nullopt;
            time = *left;
        }
        current = 0;
        return time;
    }

private:
    std::vector<ActionPtr> steps;
    std::size_t current = 0;
};

class Forever final : public Action {
public:
    explicit Forever(ActionPtr step) : step(std::move(step)) {}

    std::optional<Ticks> advance(const Target& target, Ticks time) override {
        // One frame can hold several rounds: with rounds of 10 ticks and 25 to spend, two finish
        // and the third gets 5.
        while (const auto left = step->advance(target, time)) {
            // A round that takes no time gets one turn a frame, or the frame would never end.
            if (target.stopped || *left == time) break;
            time = *left;
        }
        return std::nullopt;
    }

private:
    ActionPtr step;
};

template <class Read, class Apply> ActionPtr tween(Seconds duration, Read read, Apply apply) {
    return std::make_unique<Tween<Read, Apply>>(duration, read, apply);
}

ActionPtr instant(std::function<void(Node&)> effect) { return std::make_unique<Instant>(std::move(effect)); }

Vec2 positionOf(Node& node) { return node.position; }
double rotationOf(Node& node) { return node.rotation; }
// Throws std::bad_cast if the node is not a Sprite, so the reveal and picture actions work on
// sprites only.
Sprite& asSprite(Node& node) { return dynamic_cast<Sprite&>(node); }

} // namespace

ActionPtr moveTo(Seconds duration, Vec2 target) { return jumpTo(duration, target, 0); }

ActionPtr moveBy(Seconds duration, Vec2 offset) {
    return tween(duration, positionOf, [=](Node& node, Vec2 start, double f) { node.position = start + offset * f; });
}

ActionPtr jumpTo(Seconds duration, Vec2 target, double height) {
    return tween(duration, positionOf, [=](Node& node, Vec2 start, double f) {
        // The added y is a parabola: 0 at both ends, and 4 * height * 0.5 * 0.5 = height halfway.
        // With height 0 it leaves the straight line that moveTo needs.
        node.position = lerp(start, target, f) + Vec2{0, 4 * height * f * (1 - f)};
    });
}

ActionPtr scaleTo(Seconds duration, Vec2 target) {
    const auto scaleOf = [](Node& node) { return node.scale; };
    return tween(duration, scaleOf, [=](Node& node, Vec2 start, double f) { node.scale = lerp(start, target, f); });
}

ActionPtr rotateTo(Seconds duration, double target) {
    // Takes the shorter way round: from 350 to 10, the remainder of -340 is 20, so the angle runs
    // from -10 up to 10.
    return tween(duration, rotationOf, [=](Node& node, double start, double f) {
        // The remainder leaves exactly half a turn with its own sign.
        node.rotation = target - std::remainder(target - start, 360) * (1 - f);
    });
}

ActionPtr rotateBy(Seconds duration, double angle) {
    return tween(duration, rotationOf, [=](Node& node, double start, double f) { node.rotation = start + angle * f; });
}

ActionPtr revealTo(Seconds duration, double fraction) {
    const auto revealedOf = [](Node& node) { return asSprite(node).reveal.fraction; };
    return tween(duration, revealedOf, [=](Node& node, double start, double f) {
        asSprite(node).reveal.fraction = std::lerp(start, fraction, f);
    });
}

ActionPtr wait(Seconds duration) {
    // The tween stores what its reader returns, which therefore cannot be void; the null pointer
    // only fills that place.
    const auto nothing = [](Node&) { return nullptr; };
    return tween(duration, nothing, [](Node&, std::nullptr_t, double) {});
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
    return instant([](Node& node) { node.visible = true; });
}

ActionPtr hide() {
    return instant([](Node& node) { node.visible = false; });
}

ActionPtr remove() { return instant(&Node::remove); }

ActionPtr animate(const std::vector<const Picture*>& pictures, Seconds each,
                  const std::function<void(std::size_t)>& onPicture) {
    std::vector<ActionPtr> steps;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // Only the picture's address is kept, here and in the sprite, so the pictures must outlive
        // both. The callback may be empty, and otherwise runs once the new picture is set.
        steps.push_back(instant([picture = pictures[index], index, onPicture](Node& node) {
            asSprite(node).setPicture(*picture);
            if (onPicture) onPicture(index);
        }));
        steps.push_back(wait(each));
    }
    return sequence(std::move(steps));
}

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }

ActionPtr forever(ActionPtr step) { return std::make_unique<Forever>(std::move(step)); }

} // namespace brackenfold::act
