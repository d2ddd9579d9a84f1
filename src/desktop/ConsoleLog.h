#pragma once

#include "engine/host.h"

#include <SDL_log.h>

#include <iostream>

namespace brackenfold {

class ConsoleLog : public Log {
public:
    /// SDL hides these unless its log priority has been raised.
    void debug(const std::string& tag, const std::string& line) override {
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", tag.c_str(), line.c_str());
    }

protected:
    void writeWarning(const std::string& line) override { std::cerr << "brackenfold: warning: " << line << '\n'; }
};

} // namespace brackenfold
