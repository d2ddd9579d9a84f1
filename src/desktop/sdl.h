#pragma once

#include "engine/core/owned.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace brackenfold {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Turns a failed SDL call into an exception: "cannot <what>: <SDL's reason>".
inline void require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    Subsystem(Uint32 flag, const std::string& what) : flag(flag) { require(SDL_InitSubSystem(flag) == 0, what); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag); }

private:
    Uint32 flag;
};

} // namespace brackenfold
