#pragma once

#include <functional>
#include <string>

namespace device {

// The phone's advertising identifier: one per device, the same from run to run, given to
// advertising and attribution partners unless the player has limited ad tracking.
class AdvertisingIdentifier {
public:
    // The identifier with tracking enabled; an empty identifier with tracking disabled where the
    // player limits ad tracking; or, when the service failed, an empty identifier and the
    // service's error text.
    using Answer = std::function<void(const std::string& advertisingId, bool trackingEnabled,
                                      const std::string& errorMsg)>;

    virtual ~AdvertisingIdentifier() = default;

    // Answers later on the main thread, at most once: a service that hangs never answers.
    virtual void Request(Answer answer) = 0;

protected:
    AdvertisingIdentifier() = default;
    AdvertisingIdentifier(const AdvertisingIdentifier&) = default;
    AdvertisingIdentifier& operator=(const AdvertisingIdentifier&) = default;
};

}  // namespace device
