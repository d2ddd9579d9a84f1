/*
 * Picks the folders for assets and for saved progress, trying candidates in order and throwing
 * when none serves.
 */
#include "desktop/folders.h"

#include "buildSettings.h"
#include "desktop/sdl.h"

namespace brackenfold {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty path, since a path cannot be built from null.
fs::path environmentPath(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

} // namespace

fs::path findAssetsFolder() {
    const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
    require(programFolder != nullptr, "find the program's folder");

    const fs::path beside = fs::path(programFolder.get()) / "assets";
    // Resolves any ".." by text alone, without asking the disk, so the error below names a plain
    // path.
    const fs::path installed = (fs::path(programFolder.get()) / buildSettings::installedAssets).lexically_normal();
    for (const fs::path& folder : {beside, installed}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error("no assets folder at " + beside.string() + " or " + installed.string());
}

fs::path defaultSaveFolder() {
    // An unset or relative value is not absolute and falls through to HOME: "/home/me" gives
    // "/home/me/.local/share/brackenfold".
    if (const fs::path data = environmentPath("XDG_DATA_HOME"); data.is_absolute()) return data / "brackenfold";
    if (const fs::path home = environmentPath("HOME"); !home.empty()) return home / ".local/share/brackenfold";
    throw std::runtime_error("HOME is not set; say where to save with --save-dir");
}

} // namespace brackenfold
