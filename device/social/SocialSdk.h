#pragma once

#include <functional>

namespace device {

// The social network's SDK as the framework's start-up drives it.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the SDK. onInitComplete is called on the main thread when the start has ended,
    // whether or not it succeeded: IsInitialized tells which.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    // Turns on the app events (install and session reports); refused while not initialised.
    virtual void ActivateApp() = 0;
};

}  // namespace device
