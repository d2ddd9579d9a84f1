#pragma once

#include <string>

namespace brackenfold {

namespace placement {
constexpr const char* banner = "home";
constexpr const char* interstitial = "gameover";
constexpr const char* rewardedVideo = "rewarded";
} // namespace placement

/// A network must make these calls on the game's thread, through Engine::post.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void adReceived(const std::string& /*name*/) {}
    virtual void failedToReceive(const std::string& /*name*/, const std::string& /*message*/) {}
    virtual void willPresent(const std::string& /*name*/) {}
    virtual void didDismiss(const std::string& /*name*/) {}
    virtual void willDismiss(const std::string& /*name*/) {}
    virtual void willLeaveApplication(const std::string& /*name*/) {}
    virtual void reward(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {}
    virtual void failedToPresent(const std::string& /*name*/, const std::string& /*message*/) {}
};

/// Serves ads by the name of their placement.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void initialise() = 0;
    virtual void cache(const std::string& name) = 0;
    virtual void show(const std::string& name) = 0;
    virtual void hide(const std::string& name) = 0;
    /// Takes the place of the listener before it, which is never called again.
    virtual void setListener(AdListener& listener) = 0;
};

} // namespace brackenfold
