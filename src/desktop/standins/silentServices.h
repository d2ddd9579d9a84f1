#pragma once

#include "platform/JavaBridge.h"
#include "platform/PushService.h"

namespace brackenfold {

class NoPushService final : public PushService {
public:
    void initialise() override {}
    void setSubscribed(bool /*subscribed*/) override {}
    void requestIds() override {}
    void enableInAppAlerts(bool /*enabled*/) override {}
};

/// A desktop has no Java side.
class NoJavaBridge final : public JavaBridge {
public:
    StaticMethod find(const std::string& /*classPath*/, const std::string& /*name*/,
                      const std::string& /*signature*/) override {
        return {};
    }
};

} // namespace brackenfold
