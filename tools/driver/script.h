#pragma once

#include "driver/Driver.h"

#include <iosfwd>

namespace brackenfold {

/// Runs one command a line; the README lists them. Gives the exit status: 0, or 2 at the first bad line.
int runScript(Driver& driver, std::istream& script, std::ostream& output, std::ostream& errors);

} // namespace brackenfold
