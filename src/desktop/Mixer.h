#pragma once

#include "desktop/DiskAssets.h"
#include "desktop/sdl.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>

namespace brackenfold {

/// Without a sound device it warns once and stays silent.
class Mixer final : public Audio {
public:
    Mixer(DiskAssets& assets, Log& log);
    ~Mixer() override;

    void playEffect(const std::string& name) override;
    void loopMusic(const std::string& name) override;
    void setPaused(bool paused);

private:
    void openDevice();
    void volumesChanged() override;

    DiskAssets& assets;
    /// Stays up even without a device: shutting it down would hold the start back by a tenth of a second.
    std::optional<Subsystem> subsystem;
    bool hasDevice = false;
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

} // namespace brackenfold
