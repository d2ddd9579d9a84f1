#pragma once

#include "desktop/standins/PlaceholderAds.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace brackenfold {

struct CommonOptions {
    std::optional<std::filesystem::path> saveFolder;
    AdSupply ads = AdSupply::placeholders;
};

/// The main function of the game and of the script driver: reads the options, runs `program`, and turns whatever it
/// throws into one line and exit status 1.
int runProgram(int argc, char** argv, const std::string& description,
               const std::function<int(const CommonOptions&)>& program);

} // namespace brackenfold
