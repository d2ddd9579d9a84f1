/*
 * Names the asset files for the music and the effects, and sets the starting volumes, with music
 * at half strength.
 */
#pragma once

#include "engine/host.h"

namespace brackenfold::sounds {

constexpr const char* music = "BGMusic.mp3";
constexpr const char* tap = "tap button.mp3";
constexpr const char* blast = "blastSound.mp3";
constexpr const char* hit = "hit1 (2).mp3";
constexpr const char* feather = "FeatherSound.mp3";

constexpr Volumes fullVolumes{.music = 0.5, .effects = 1};

} // namespace brackenfold::sounds
