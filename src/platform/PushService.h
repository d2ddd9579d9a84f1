#pragma once

namespace brackenfold {

/// The game only signs up for notifications; it listens to none.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void initialise() = 0;
    virtual void setSubscribed(bool subscribed) = 0;
    virtual void requestIds() = 0;
    virtual void enableInAppAlerts(bool enabled) = 0;
};

} // namespace brackenfold
