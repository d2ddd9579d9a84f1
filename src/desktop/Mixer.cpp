/*
 * Plays effects and looping music through SDL_mixer. If no device can be opened, a warning is
 * logged and the playing methods return at once, so the game goes on in silence. Effects are
 * loaded on first use and kept; music is loaded anew by each loopMusic call.
 */
#include "desktop/Mixer.h"

#include "engine/core/quietly.h"

namespace brackenfold {
namespace {

constexpr int sampleRate = 44'100;
/// About a frame and a half: short enough for a tap to sound at once.
constexpr int bufferSamples = 1024;
constexpr int everyChannel = -1;
constexpr int anyFreeChannel = -1;
constexpr int endlessly = -1;

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
int toLevel(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

Mixer::Mixer(DiskAssets& assets, Log& log) : assets(assets) {
    try {
        quietly([this] { openDevice(); });
    } catch (const std::runtime_error& error) {
        log.warn(std::string(error.what()) + "; playing without sound");
    }
}

void Mixer::openDevice() {
    subsystem.emplace(SDL_INIT_AUDIO, "open a sound device");
    require(Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0, "open a sound device");
    // Set last, because the other methods take it as leave to call SDL_mixer.
    hasDevice = true;
}

Mixer::~Mixer() {
    if (!hasDevice) return;
    // Music and effects have to be freed while the device is still open, hence before
    // Mix_CloseAudio.
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::playEffect(const std::string& name) {
    if (!hasDevice) return;
    const auto [entry, isNew] = effects.try_emplace(name);
    auto& effect = entry->second;
    // A failed load leaves an empty entry: the file is not tried again, but each later call
    // reports it.
    if (isNew) effect.reset(quietly([&] { return Mix_LoadWAV(assets.path(name).c_str()); }));
    if (effect) {
        Mix_PlayChannel(anyFreeChannel, effect.get(), 0);
    } else {
        assets.reportUnreadable(name);
    }
}

void Mixer::loopMusic(const std::string& name) {
    if (!hasDevice) return;
    music.reset(quietly([&] { return Mix_LoadMUS(assets.path(name).c_str()); }));
    if (!music || Mix_PlayMusic(music.get(), endlessly) != 0) assets.reportUnreadable(name);
}

void Mixer::setPaused(bool paused) {
    if (!hasDevice) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(everyChannel);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(everyChannel);
    }
}

void Mixer::volumesChanged() {
    if (!hasDevice) return;
    Mix_VolumeMusic(toLevel(volumes().music));
    Mix_Volume(everyChannel, toLevel(volumes().effects));
}

} // namespace brackenfold
