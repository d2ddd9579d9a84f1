/*
 * Gathers the state of the top scene, engine, ads and settings into one line of JSON. Taking the
 * state also changes it: the noted events are handed over and their list is left empty, so each
 * state holds the events since the one before.
 */
#include "driver/state.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace brackenfold {
namespace {

using Json = nlohmann::ordered_json;

/// Without the last bits' noise, and whole numbers without a point.
Json tidy(double number) {
    // Rounds to six decimals: 0.30000000000000004 becomes 0.3, and 2.0000000001 becomes the
    // integer 2. The limit of 1e15 keeps the conversion to an integer within range; larger
    // numbers, infinities and NaN stay floating-point.
    const double rounded = std::round(number * 1e6) / 1e6;
    const bool whole = rounded == std::trunc(rounded) && std::abs(rounded) < 1e15;
    return whole ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

Json tidy(Vec2 pair) { return Json::array({tidy(pair.x), tidy(pair.y)}); }

// A position is relative to the parent, so the node must have one.
Json placeOnCanvas(const Node& node) { return tidy(node.parent()->toCanvas().point(node.position)); }

Json describe(const Label& label) {
    return {{"text", label.text}, {"at", placeOnCanvas(label)}, {"visible", label.isShown()}};
}

Json describe(const Sprite& sprite) {
    Json entry{{"picture", sprite.picture().name}, {"at", placeOnCanvas(sprite)},       {"size", tidy(sprite.size)},
               {"scale", tidy(sprite.scale)},      {"rotation", tidy(sprite.rotation)}, {"visible", sprite.isShown()}};
    // Sprites without a body lack these two keys altogether.
    if (sprite.body) {
        entry["kind"] = sprite.body->collisionMask();
        entry["velocity"] = tidy(sprite.body->velocity());
    }
    return entry;
}

Json describe(Scene& scene) {
    Json nodes = Json::array();
    for (const Node* node : scene.nodesInDrawingOrder()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        // A sprite whose picture has no name is left out, while labels are listed even when hidden
        // or empty.
        if (sprite && !sprite->picture().name.empty()) nodes.push_back(describe(*sprite));
        if (const auto* label = dynamic_cast<const Label*>(node)) nodes.push_back(describe(*label));
    }
    return nodes;
}

Json describe(const SettingsStore& settings) {
    Json saved = Json::object();
    // Visiting the variant keeps each value's own type in the JSON.
    for (const auto& [key, value] : settings.all())
        saved[key] = std::visit([](auto held) { return Json(held); }, value);
    return saved;
}

} // namespace

std::string takeState(Driver& driver) {
    Scene& scene = driver.engine.scenes.top();
    const auto& card = driver.session.ads.card;
    // The keys come out in the order written here. A missing card or physics world gives null, so
    // every key is there each time.
    const Json state{
        {"screen", driver.screen().name},
        {"depth", driver.engine.scenes.depth()},
        {"frame", driver.engine.frame()},
        {"input", driver.engine.inputEnabled},
        {"card", card ? Json(card->placementName) : Json()},
        {"gravity", scene.physicsWorld() ? tidy(scene.physicsWorld()->gravity) : Json()},
        {"saved", describe(driver.machine.settings)},
        {"events", std::exchange(driver.machine.events, {})},
        {"nodes", describe(scene)},
    };
    // Without an indent, dump puts everything on one line and escapes line breaks within texts, so
    // a reader can take one line per state.
    return state.dump();
}

} // namespace brackenfold
