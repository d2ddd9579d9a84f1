/*
 * Gives layers their shared tools for placing pictures, changing scenes and holding input back.
 * Touch input is a single flag on the engine, so one layer's lockout acts on them all, while
 * readiness for the Back key is kept per layer. Both are switched back on by the layer's timers.
 */
#include "app/GameLayer.h"

#include "app/sounds.h"
#include "engine/widgets/ParticleEmitter.h"
#include "screens/LevelScreen.h"

namespace brackenfold {
namespace {

constexpr int particleZ = 200;
constexpr Seconds fadeTime = 0.5s;
constexpr Seconds backKeyDelay = 2s;

} // namespace

TextStyle gameText(int size, Colour colour) { return {.font = "SEGUIHIS.TTF", .size = size, .colour = colour}; }

std::vector<const Picture*> GameLayer::pictures(const std::string& stem, int first, int last) const {
    std::vector<const Picture*> result;
    // Both ends are included: "Loading", 1, 3 gives Loading_1.png, Loading_2.png and
    // Loading_3.png. If first is above last, the result is empty.
    for (int number = first; number <= last; ++number) {
        result.push_back(&picture(stem + "_" + std::to_string(number) + ".png"));
    }
    return result;
}

Sprite& GameLayer::addSprite(const std::string& name, const Placement& placement) {
    auto& sprite = addAtZ<Sprite>(placement.z, picture(name));
    sprite.position = layout().point(placement.at);
    sprite.scale = layout().scale() * placement.scale;
    sprite.rotation = placement.rotation;
    return sprite;
}

Sprite& GameLayer::addCentred(const std::string& name, int z) {
    Sprite& sprite = addSprite(name, {.z = z});
    // Replaces the position that addSprite worked out from the default placement; the scale it set
    // stays.
    sprite.position = layout().centre();
    return sprite;
}

Node* GameLayer::addParticles(const std::string& file, Vec2 at, double zoom) {
    const auto effect = ParticleEffect::load(game.engine.host, file);
    if (!effect) return nullptr;
    auto& emitter = addAtZ<ParticleEmitter>(particleZ, *effect, game.engine.random);
    emitter.position = at;
    emitter.scale = layout().scale() * zoom;
    return &emitter;
}

void GameLayer::lockInputFor(Seconds delay) {
    Touch_Disable();
    lockoutTimer.once(delay);
}

void GameLayer::Touch_Enable() {
    // In a scene's last frame, the lockout that is running belongs to the next one.
    if (!game.engine.scenes.isChanging()) game.engine.inputEnabled = true;
}

void GameLayer::Tap_Sound() const { game.engine.host.audio.playEffect(sounds::tap); }

void GameLayer::fadeTo(std::unique_ptr<Scene> next) const { game.engine.scenes.replace(std::move(next), fadeTime); }

void GameLayer::fadeToLevelSelect() const { fadeTo(createScene<LevelScreen>(game)); }

// By default touches return after 1 s and the Back key after 2 s. A layer whose Touch_Enable also
// calls KeyBackOn hears the key as soon as touches return.
void GameLayer::startLockout(Seconds touchDelay) {
    backKeyTimer.once(backKeyDelay);
    lockInputFor(touchDelay);
}

void GameLayer::backKeyReleased() {
    if (!hearsBackKey) return;
    onBackKey();
    // Cleared after the call, so a KeyBackOn made inside onBackKey does not last.
    hearsBackKey = false;
}

} // namespace brackenfold
