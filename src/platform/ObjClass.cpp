/*
 * Turns the game's requests for ads, links and app actions into calls on its services, and acts on
 * what the ad network reports back. The static calls work through the Game they are given and need
 * no instance. ShowBannerAds creates the listener and hands it to the game to keep; from then on a
 * loaded banner is shown, and a reward ends in either a popup or feathers.
 */
#include "platform/ObjClass.h"

#include "app/savedProgress.h"
#include "screens/Claim_Popup.h"

namespace brackenfold {
namespace {

std::string callActivity(Game& game, const std::string& name, const std::string& signature,
                         const std::vector<std::string>& arguments = {}) {
    // An empty std::function would throw if called, hence the test. A missing method and one
    // without a result both give empty text.
    const auto method = game.services.java.find(AppActivityClassName, name, signature);
    return method ? method(arguments) : "";
}

} // namespace

void ObjClass::ShowBannerAds(Game& game) {
    auto listener = std::make_unique<ObjClass>(game);
    // The network gets the new listener before the assignment below lets go of the old one, so it
    // is not left referring to a destroyed object.
    game.services.ads.setListener(*listener);
    game.adListener = std::move(listener);
}

void ObjClass::showAd(Game& game) { game.services.ads.show(placement::banner); }

void ObjClass::hideAd(Game& game) { game.services.ads.hide(placement::banner); }

void ObjClass::ShowadmobFullAd(Game& game) { game.services.ads.show(placement::interstitial); }

void ObjClass::rewardAd(Game& game) { game.services.ads.show(placement::rewardedVideo); }

void ObjClass::MoreGameLink(Game& game, const std::string& url) { game.engine.host.openLink(url); }

void ObjClass::exitGame(Game& game) { callActivity(game, "exitpopup", "()V"); }

void ObjClass::ShareMyImage(Game& game) {
    game.engine.host.log.debug("share", "Share Image Android JNI");
    game.engine.host.log.debug("share", "Share Image Android");
    callActivity(game, "ShareImageAndroidJNI", "(Ljava/lang/String;)V", {"ScreenShot.png"});
}

std::string ObjClass::checkVersion(Game& game) { return callActivity(game, "getVersionName", "()Ljava/lang/String;"); }

void ObjClass::adReceived(const std::string& name) {
    if (name != placement::banner) return;
    game.isBannerShow = true;
    showAd(game);
}

void ObjClass::didDismiss(const std::string& /*name*/) { cacheNextVideo(); }

void ObjClass::willDismiss(const std::string& /*name*/) { cacheNextVideo(); }

void ObjClass::reward(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {
    cacheNextVideo();
    // Feathers for a finished level wait for the tap in Claim_Popup; any other value, nobody
    // included, pays the shop amount at once.
    if (game.WhichAds == VideoFor::levelComplete) {
        game.WhichAds = VideoFor::nobody;
        game.engine.scenes.push(createScene<Claim_Popup>(game));
    } else {
        changeFeathers(game, feathers::shopVideo);
    }
    game.isVideoRunning = true;
}

void ObjClass::cacheNextVideo() { game.services.ads.cache(placement::rewardedVideo); }

} // namespace brackenfold
