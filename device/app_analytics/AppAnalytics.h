#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace device {

// The outcome of the app-analytics service's dependency check; only Available (0) lets it work.
enum class DependencyStatus {
    Available = 0,
    UnavailableMissing = 1,
    UnavailableUpdating = 2,
    UnavailableOther = 3,
};

std::string_view ToString(DependencyStatus status);

// One parameter of an event: its name and a text, 64-bit integer or double value.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// The service's own event and parameter names, which its reports treat as known kinds.
namespace app_analytics_names {
inline constexpr std::string_view EventLevelStart = "level_start";
inline constexpr std::string_view EventLevelUp = "level_up";
inline constexpr std::string_view EventLevelEnd = "level_end";
inline constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view EventTutorialComplete = "tutorial_complete";
inline constexpr std::string_view ParameterLevel = "level";
inline constexpr std::string_view ParameterScore = "score";
inline constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr std::string_view ParameterQuantity = "quantity";
inline constexpr std::string_view ParameterSource = "source";
inline constexpr std::string_view ParameterAdPlatform = "ad_platform";
inline constexpr std::string_view ParameterAdSource = "ad_source";
inline constexpr std::string_view ParameterAdUnitName = "ad_unit_name";
inline constexpr std::string_view ParameterAdFormat = "ad_format";
inline constexpr std::string_view ParameterValue = "value";
inline constexpr std::string_view ParameterCurrency = "currency";
}  // namespace app_analytics_names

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

    // Logs an event, by name alone or with its parameters; refused (and dropped) before the
    // default app exists and for a name the service does not take.
    virtual void LogEvent(std::string name) = 0;
    virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) = 0;
    // The user every later event is filed under. Any thread.
    virtual void SetUserId(std::string userId) = 0;
};

}  // namespace device
