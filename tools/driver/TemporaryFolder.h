/*
 * Makes a uniquely named folder on construction and removes it with all its contents on
 * destruction.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace brackenfold {

/// A fresh folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Takes errors as a value, since a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path = make();

private:
    static std::filesystem::path make() {
        // mkdtemp writes the real name over the six X's in place.
        std::string name = std::filesystem::temp_directory_path() / "brackenfold-XXXXXX";
        if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
        return name;
    }
};

} // namespace brackenfold
