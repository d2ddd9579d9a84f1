#pragma once

#include <filesystem>
#include <string_view>

namespace brackenfold {

/// Gives the file these contents or leaves it as it was, even through a crash or a power cut. Makes its folder if
/// need be. Throws std::system_error.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace brackenfold
