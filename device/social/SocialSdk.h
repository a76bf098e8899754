#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace device {

// The parameters of one app event, in the order they were added; names are unique.
using AppEventParameters = std::vector<std::pair<std::string, std::string>>;

// The social network's SDK as the framework's start-up and its app events drive it.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the SDK. onInitComplete is called on the main thread when the start has ended,
    // whether or not it succeeded: IsInitialized tells which.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    // Turns on the app events (install and session reports); refused while not initialised.
    virtual void ActivateApp() = 0;
    // Logs an app event with an optional value to sum; refused (and dropped) while not
    // initialised, and for a name or parameters the SDK does not take.
    virtual void LogAppEvent(std::string name, std::optional<float> valueToSum,
                             AppEventParameters parameters) = 0;
    // Logs a purchase with its price and currency; refused (and dropped) while not initialised.
    virtual void LogPurchase(float price, std::string currency, AppEventParameters parameters) = 0;
};

}  // namespace device
