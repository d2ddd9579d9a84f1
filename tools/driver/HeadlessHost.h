/*
 * Gives the game a host without a window or sound: this object itself serves as log, audio and
 * view, beside assets and settings on disk. Requests end up in public lists that a driver can
 * read. The host's link callback points back here, so this object must stay in place and outlive
 * its use.
 */
#pragma once

#include "app/Layout.h"
#include "desktop/ConsoleLog.h"
#include "desktop/DiskAssets.h"
#include "desktop/folders.h"
#include "driver/TemporaryFolder.h"
#include "engine/storage/SettingsStore.h"

#include <optional>
#include <vector>

namespace brackenfold {

/// The real assets and the real save file, with no window or sound. It notes what it was asked to do.
class HeadlessHost final : private ConsoleLog, private Audio, private View {
public:
    struct Folders {
        /// A fresh temporary one if none is given.
        std::optional<std::filesystem::path> save;
        std::filesystem::path assets = findAssetsFolder();
    };

    explicit HeadlessHost(const Folders& folders)
        : assets(folders.assets, *this),
          settings(saveFileIn(folders.save ? *folders.save : scratch.emplace().path), *this) {}

    Host host() {
        return {*this, assets,   *this,
                *this, settings, [this](const std::string& url) { events.push_back("link " + url); }};
    }

private:
    // Declared before the settings, whose initialiser may fill it. It is thus also destroyed after
    // them, so the folder outlasts the store.
    std::optional<TemporaryFolder> scratch;

public:
    std::vector<std::string> events;
    std::vector<std::string> debugLines;
    std::vector<std::string> warnings;
    // Holds just the latest music asked for, and is not part of the events.
    std::string music;
    DiskAssets assets;
    SettingsStore settings;

private:
    void debug(const std::string& /*tag*/, const std::string& line) override { debugLines.push_back(line); }
    void writeWarning(const std::string& line) override {
        warnings.push_back(line);
        ConsoleLog::writeWarning(line);
    }

    void playEffect(const std::string& name) override { events.push_back("effect " + lookedFor(name)); }
    void loopMusic(const std::string& name) override { music = lookedFor(name); }
    // A sound with no file is reported, but its name is noted all the same.
    std::string lookedFor(const std::string& sound) {
        if (!std::filesystem::exists(assets.path(sound))) assets.reportUnreadable(sound);
        return sound;
    }

    // The view counts as open from the start, at the design size.
    bool isOpen() const override { return true; }
    void open(const std::string& /*title*/, const SurfaceFormat& /*format*/) override {}
    Vec2 size() const override { return designSize; }
};

} // namespace brackenfold
