#pragma once

#include "app/Application.h"
#include "desktop/standins/PlaceholderAds.h"
#include "desktop/standins/silentServices.h"

namespace brackenfold {

class SoftwareCanvas;

/// The launched game with the desktop's stand-ins around it: all that the window and the script driver share.
class Session {
public:
    Session(Host host, AdSupply adSupply, std::uint64_t seed);

    Engine engine;
    PlaceholderAds ads;
    NoPushService push;
    NoJavaBridge java;
    Application application{engine, {ads, push, java}};

    /// Takes effect in the next frame.
    void send(const InputEvent& event);
    /// A frame of the ad card if one is showing, and otherwise of the game.
    void runFrame();
    void draw(SoftwareCanvas& canvas) const;
};

} // namespace brackenfold
