#pragma once

#include "driver/Driver.h"

namespace brackenfold {

/// The game as one line of JSON. It takes the events that have gathered since the last call.
std::string takeState(Driver& driver);

} // namespace brackenfold
