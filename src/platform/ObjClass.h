#pragma once

#include "app/Game.h"

namespace brackenfold {

constexpr const char* AppActivityClassName = "com/example/brackenfold/AppActivity";

/// The game's bridge to ads, links and the app's Java side. An instance exists only to listen to the ad network.
class ObjClass final : public AdListener {
public:
    explicit ObjClass(Game& game) : game(game) {}

    /// Starts listening; the banner shows once it has loaded.
    static void ShowBannerAds(Game& game);
    static void showAd(Game& game);
    static void hideAd(Game& game);
    static void ShowadmobFullAd(Game& game);
    static void rewardAd(Game& game);
    /// Nothing is left to do: start-up has initialised the network.
    static void initalizeAdmob() {}

    static void MoreGameLink(Game& game, const std::string& url);

    // Each of these does nothing where the Java side lacks its method.
    static void exitGame(Game& game);
    static void ShareMyImage(Game& game);
    static std::string checkVersion(Game& game);

    void adReceived(const std::string& name) override;
    void didDismiss(const std::string& name) override;
    void willDismiss(const std::string& name) override;
    void reward(const std::string& name, const std::string& currency, double amount) override;

private:
    void cacheNextVideo();

    Game& game;
};

} // namespace brackenfold
