#pragma once

// What the engine needs of the machine. A host implements these, and Canvas.

#include "engine/core/geometry.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace brackenfold {

class Log {
public:
    virtual ~Log() = default;

    virtual void debug(const std::string& tag, const std::string& line) = 0;

    /// Says each thing once, however many frames or levels run into it.
    void warn(const std::string& line) {
        if (warned.insert(line).second) writeWarning(line);
    }

protected:
    virtual void writeWarning(const std::string& line) = 0;

private:
    std::set<std::string> warned;
};

/// All that the game knows of a picture. The pixels stay with the host.
struct Picture {
    std::string name;
    Vec2 size;
};

class Assets {
public:
    virtual ~Assets() = default;

    /// Valid for as long as this object. A missing or nameless picture has size zero and draws nothing.
    virtual const Picture& picture(const std::string& name) = 0;
    virtual std::filesystem::path path(const std::string& name) const = 0;
};

/// Each from 0 to 1.
struct Volumes {
    double music = 1;
    double effects = 1;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(const std::string& name) = 0;
    virtual void loopMusic(const std::string& name) = 0;

    Volumes volumes() const { return current; }
    void setVolumes(Volumes wanted) {
        current = wanted;
        volumesChanged();
    }

protected:
    virtual void volumesChanged() {}

private:
    Volumes current;
};

/// Bits per pixel that the view's drawing surface should have.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The window, or whatever stands in for it.
class View {
public:
    virtual ~View() = default;

    virtual bool isOpen() const = 0;
    virtual void open(const std::string& title, const SurfaceFormat& format) = 0;
    virtual Vec2 size() const = 0;
};

class SettingsStore;

struct Host {
    Log& log;
    Assets& assets;
    Audio& audio;
    View& view;
    SettingsStore& settings;
    std::function<void(const std::string& url)> openLink;
};

} // namespace brackenfold
