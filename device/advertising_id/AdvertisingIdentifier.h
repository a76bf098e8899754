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
    // Main thread.
    virtual void Request(Answer answer) = 0;

    // The service of this run, for callers beside the game (the framework's platform layer);
    // null until the game's start-up installs one. Readable from any thread.
    static AdvertisingIdentifier* Current();
    // Installs a service (nullptr removes it); returns the previous one.
    static AdvertisingIdentifier* SetCurrent(AdvertisingIdentifier* service);

protected:
    AdvertisingIdentifier() = default;
    AdvertisingIdentifier(const AdvertisingIdentifier&) = default;
    AdvertisingIdentifier& operator=(const AdvertisingIdentifier&) = default;
};

}  // namespace device
