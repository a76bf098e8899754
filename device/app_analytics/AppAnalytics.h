#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace device {

// The outcome of the app-analytics service's dependency check; only Available (0) lets it work.
enum class DependencyStatus {
    Available = 0,
    UnavailableMissing = 1,
    UnavailableUpdating = 2,
    UnavailableOther = 3,
};

std::string_view ToString(DependencyStatus status);

// The app-analytics service as the framework's start-up drives it.
class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;

    // Checks, and where it can fixes, what the service needs on the device. The answer arrives
    // on a worker thread of the service.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) = 0;
    // Touches the service's default app instance, which creates it on first use.
    virtual void DefaultApp() = 0;
    virtual void SetUserProperty(std::string name, std::string value) = 0;
};

}  // namespace device
