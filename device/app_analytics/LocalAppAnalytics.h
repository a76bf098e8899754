#pragma once

#include <mutex>
#include <string_view>

#include "device/app_analytics/AppAnalytics.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// The settings record of the stand-in below.
struct AppAnalyticsSettings {
    static constexpr std::string_view SettingsName = "AppAnalytics";
    StandInAnswers dependencyCheck;
    QUENDLE_JSON_FIELDS(AppAnalyticsSettings, dependencyCheck)
};

// The app-analytics service of this build: the dependency check answers on a worker thread after
// its scripted delay, UnavailableMissing for a call scripted to fail. Events are taken once the
// default app exists, with names of 1 to 40 letters, digits and underscores that start with a
// letter, as the service takes them; anything else is refused with a warning. Calls are recorded,
// stamped, in device/app_analytics.jsonl, each parameter with its kind; the user id only as
// whether one was set. Safe from any thread.
class LocalAppAnalytics final : public AppAnalytics {
public:
    explicit LocalAppAnalytics(AppAnalyticsSettings settings = {});

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) override;
    void DefaultApp() override;
    void SetUserProperty(std::string name, std::string value) override;
    void LogEvent(std::string name) override;
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override;
    void SetUserId(std::string userId) override;

    void ScriptDependencyCheck(StandInAnswers answers);
    const CallRecord& Record() const { return _record; }

private:
    std::mutex _mutex;
    ScriptedCalls _dependencyCheck;
    void Log(std::string name, const std::vector<AnalyticsParameter>* parameters);

    CallRecord _record{"app_analytics", CallRecord::Stamps::ServiceAndTime};
    bool _defaultAppCreated = false;
    // Last, so that its workers are joined before the state they touch goes.
    AnswerScheduler _answers;
};

}  // namespace device
