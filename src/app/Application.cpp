/*
 * Builds the shared game state, then brings everything up in one pass: saved progress, ads, push,
 * view, audio and finally the first scene. Progress comes first, so the balance is in place before
 * a screen can show it.
 */
#include "app/Application.h"

#include "app/Splace_Screen.h"
#include "app/savedProgress.h"
#include "app/sounds.h"

namespace brackenfold {

Application::Application(Engine& engine, Services services) : game{.engine = engine, .services = services} {
    engine.host.log.debug("main", "application created");
}

void Application::launch() {
    loadProgress(game);

    AdNetwork& ads = game.services.ads;
    ads.initialise();
    for (const char* name : {placement::banner, placement::interstitial, placement::rewardedVideo}) ads.cache(name);

    PushService& push = game.services.push;
    push.initialise();
    push.setSubscribed(true);
    push.requestIds();
    push.enableInAppAlerts(true);

    const Host& host = game.engine.host;
    if (!host.view.isOpen()) host.view.open("Brackenfold", surfaceFormat);
    game.isIphon5 = true;
    game.Scale_XY = 0.8;
    // Has to precede createScene below, because layers work out their positions from the canvas
    // size while they are being built.
    game.engine.setCanvasSize(designSize);

    host.audio.setVolumes(sounds::fullVolumes);
    host.audio.loopMusic(sounds::music);

    game.engine.start(createScene<Splace_Screen>(game));
}

} // namespace brackenfold
