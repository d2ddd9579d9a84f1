#pragma once

#include "desktop/ConsoleLog.h"
#include "desktop/FramePacer.h"
#include "desktop/InputTranslator.h"
#include "desktop/Mixer.h"
#include "desktop/Session.h"
#include "desktop/Window.h"
#include "desktop/drawing/SoftwareCanvas.h"
#include "engine/storage/SettingsStore.h"

namespace brackenfold {

/// The game in a window. Throws if it has no display or no assets.
class DesktopGame {
public:
    DesktopGame(const std::filesystem::path& saveFolder, AdSupply adSupply);

    /// Until the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void setMinimised(bool minimised);
    void openLink(const std::string& url);

    ConsoleLog log;
    DiskAssets assets;
    Window window;
    Mixer mixer{assets, log};
    SettingsStore settings;
    Session session;
    SoftwareCanvas canvas{assets, session.engine.canvasSize()};
    InputTranslator input;
    FramePacer pacer{FramePacer::Clock::now()};
};

} // namespace brackenfold
