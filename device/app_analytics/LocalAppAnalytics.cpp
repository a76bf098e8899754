/*
 * Answers analytics calls locally by writing each one to a call record, with no network traffic of
 * its own. The two LogEvent overloads meet in Log, which builds the entry, checks it and records
 * it whether or not it is refused. DefaultApp has to come before the events, since it sets the
 * flag Log tests. The mutex guards that flag and the scripted answers, which callers on different
 * threads share.
 */
#include "device/app_analytics/LocalAppAnalytics.h"

#include <cctype>
#include <utility>

#include "engine/log/Log.h"
#include "engine/log/LogRedaction.h"

namespace device {

LocalAppAnalytics::LocalAppAnalytics(AppAnalyticsSettings settings)
    : _dependencyCheck(settings.dependencyCheck) {}

void LocalAppAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    std::lock_guard lock(_mutex);
    // The outcome is drawn and recorded before the neverAnswer test, so a check that stays silent
    // still shows its status in the record.
    const DependencyStatus status =
        _dependencyCheck.NextFails() ? DependencyStatus::UnavailableMissing : DependencyStatus::Available;
    _record.Add("CheckAndFixDependenciesAsync", {{"status", ToString(status)}});
    if (_dependencyCheck.Answers().neverAnswer) {
        return;
    }
    // The task holds its own copies of the status and the callback and takes no lock, so the
    // callback may call back into this object.
    _answers.OnWorkerThread(_dependencyCheck.Answers().delaySeconds, [status, answer = std::move(answer)] {
        if (answer) {
            answer(status);
        }
    });
}

void LocalAppAnalytics::DefaultApp() {
    std::lock_guard lock(_mutex);
    // True for the first call alone, because the flag is set just after; later calls record false.
    _record.Add("DefaultApp", {{"created", !_defaultAppCreated}});
    _defaultAppCreated = true;
}

void LocalAppAnalytics::SetUserProperty(std::string name, std::string value) {
    _record.Add("SetUserProperty", {{"name", std::move(name)}, {"value", std::move(value)}});
}

namespace {

bool IsEventName(const std::string& name) {
    // The cast matters: the cctype functions are undefined for negative values, which a plain char
    // holding a non-ASCII byte can have.
    if (name.empty() || name.size() > 40 || std::isalpha(static_cast<unsigned char>(name.front())) == 0) {
        return false;
    }
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

engine::JsonValue ToJson(const std::vector<AnalyticsParameter>& parameters) {
    engine::JsonValue list = engine::JsonValue::array();
    for (const AnalyticsParameter& parameter : parameters) {
        engine::JsonValue entry = {{"name", parameter.name}};
        if (const auto* text = std::get_if<std::string>(&parameter.value)) {
            entry["kind"] = "text";
            // A parameter that carries an id or a credential is recorded only as whether one was given.
            if (engine::LogRedaction::IsSecretName(parameter.name)) {
                entry["given"] = !text->empty();
            } else {
                entry["value"] = *text;
            }
        } else if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
            entry["kind"] = "integer";
            entry["value"] = *integer;
        } else {
            entry["kind"] = "double";
            entry["value"] = std::get<double>(parameter.value);
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

void LocalAppAnalytics::LogEvent(std::string name) {
    // Null means no parameter list was given, and the entry then has no "parameters" key; an empty
    // list records an empty array.
    Log(std::move(name), nullptr);
}

void LocalAppAnalytics::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    Log(std::move(name), &parameters);
}

void LocalAppAnalytics::Log(std::string name, const std::vector<AnalyticsParameter>* parameters) {
    std::lock_guard lock(_mutex);
    engine::JsonValue details = {{"name", name}};
    if (parameters != nullptr) {
        details["parameters"] = ToJson(*parameters);
    }
    // The missing default app is tested first, so a bad name sent too early reads "not started",
    // not "invalid name".
    const char* refusal = !_defaultAppCreated ? "not started" : !IsEventName(name) ? "invalid name" : nullptr;
    if (refusal != nullptr) {
        details["refused"] = refusal;
        engine::Log::Warning(std::string("[APP ANALYTICS] Event refused: ") + refusal);
    }
    _record.Add("LogEvent", std::move(details));
}

void LocalAppAnalytics::SetUserId(std::string userId) {
    std::lock_guard lock(_mutex);
    _record.Add("SetUserId", {{"userIdSet", !userId.empty()}});
}

void LocalAppAnalytics::ScriptDependencyCheck(StandInAnswers answers) {
    std::lock_guard lock(_mutex);
    _dependencyCheck.Script(answers);
}

}  // namespace device
