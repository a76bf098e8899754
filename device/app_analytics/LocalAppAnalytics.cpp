#include "device/app_analytics/LocalAppAnalytics.h"

#include <utility>

namespace device {

LocalAppAnalytics::LocalAppAnalytics(AppAnalyticsSettings settings)
    : _dependencyCheck(settings.dependencyCheck) {}

void LocalAppAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    std::lock_guard lock(_mutex);
    const DependencyStatus status =
        _dependencyCheck.NextFails() ? DependencyStatus::UnavailableMissing : DependencyStatus::Available;
    _record.Add("CheckAndFixDependenciesAsync", {{"status", ToString(status)}});
    if (_dependencyCheck.Answers().neverAnswer) {
        return;
    }
    _answers.OnWorkerThread(_dependencyCheck.Answers().delaySeconds, [status, answer = std::move(answer)] {
        if (answer) {
            answer(status);
        }
    });
}

void LocalAppAnalytics::DefaultApp() {
    std::lock_guard lock(_mutex);
    _record.Add("DefaultApp", {{"created", !_defaultAppCreated}});
    _defaultAppCreated = true;
}

void LocalAppAnalytics::SetUserProperty(std::string name, std::string value) {
    _record.Add("SetUserProperty", {{"name", std::move(name)}, {"value", std::move(value)}});
}

void LocalAppAnalytics::ScriptDependencyCheck(StandInAnswers answers) {
    std::lock_guard lock(_mutex);
    _dependencyCheck.Script(answers);
}

}  // namespace device
