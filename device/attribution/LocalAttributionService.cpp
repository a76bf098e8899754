/*
 * Plays the attribution service locally: it checks each call, records it, and reports scripted
 * results through the callbacks handed to Start. An accepted Start schedules the session's answer;
 * a success then schedules the attribution and the conversion values, while a failure ends the
 * chain there. Events and ad revenue are refused until _started is set. Refused calls pass through
 * Refuse, so they land in the same record as accepted ones, with a reason added. Scheduled answers
 * capture this and use the record and callbacks when they run.
 */
#include "device/attribution/LocalAttributionService.h"

#include <cctype>
#include <random>
#include <utility>

#include "engine/log/Log.h"

namespace device {
namespace {

// Accepts the exact length only: with length 6, "abc12" fails on its size and "abc-12" on its
// dash.
bool IsAlphanumeric(const std::string& text, std::size_t length) {
    if (text.size() != length) {
        return false;
    }
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// Draws 32 hexadecimal digits one at a time, each an index from 0 to 15 into the digit string.
std::string RandomAdid() {
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string adid;
    for (int i = 0; i < 32; ++i) {
        adid += "0123456789abcdef"[digit(entropy)];
    }
    return adid;
}

// An empty strategy means none was chosen and is accepted. The comparison is exact, so "India"
// would be refused.
bool IsUrlStrategy(const std::string& strategy) {
    return strategy.empty() || strategy == "india" || strategy == "china" || strategy == "cn" ||
           strategy == "eu" || strategy == "tr" || strategy == "us";
}

}  // namespace

// _attribution is built from _settings, not from the parameter, which has been moved from by then.
// This relies on _settings being declared first in the class.
LocalAttributionService::LocalAttributionService(AttributionServiceSettings settings)
    : _settings(std::move(settings)), _attribution(_settings.attribution) {
    if (_settings.adid.empty()) {
        _settings.adid = RandomAdid();
    }
}

void LocalAttributionService::Refuse(const std::string& call, engine::JsonValue details, const char* reason) {
    details["refused"] = reason;
    engine::Log::Warning("[ATTRIBUTION SERVICE] " + call + " refused: " + reason);
    _record.Add(call, std::move(details));
}

void LocalAttributionService::Start(AttributionConfig config) {
    // Built before any check, so that a refused start is recorded with the same details as an
    // accepted one.
    engine::JsonValue details = {
        {"appTokenGiven", !config.appToken.empty()},
        {"environment", config.environment == AttributionEnvironment::Production ? "production" : "sandbox"},
        {"appSecretSet", config.appSecret.has_value()},
        {"logLevel", static_cast<int>(config.logLevel)},
        {"eventBuffering", config.eventBuffering},
        {"sendInBackground", config.sendInBackground},
        {"launchDeferredDeeplink", config.launchDeferredDeeplink},
        {"urlStrategy", config.urlStrategy}};
    // Tested before the configuration, so a second start reads "already started" even if its token
    // is malformed, and the callbacks of the first stay in place. A start refused by the checks
    // below leaves _started false, and a corrected one may follow.
    if (_started) {
        Refuse("Start", std::move(details), "already started");
        return;
    }
    if (!IsAlphanumeric(config.appToken, 12)) {
        Refuse("Start", std::move(details), "malformed app token");
        return;
    }
    if (!IsUrlStrategy(config.urlStrategy)) {
        Refuse("Start", std::move(details), "unknown URL strategy");
        return;
    }
    _record.Add("Start", std::move(details));
    _started = true;
    _callbacks = std::move(config.callbacks);
    // The outcome is fixed at the start and carried into the answer by value, so the delay does
    // not affect it.
    const bool fails = _attribution.NextFails();
    // The service stays started without an answer, so events are still accepted.
    if (_attribution.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(_attribution.Answers().delaySeconds, [this, fails] {
        if (fails) {
            _record.Add("SessionFailure");
            if (_callbacks.sessionFailure) {
                _callbacks.sessionFailure();
            }
            return;
        }
        _record.Add("SessionSuccess");
        if (_callbacks.sessionSuccess) {
            _callbacks.sessionSuccess();
        }
        DeliverAttribution({_settings.adid, _settings.trackerName, _settings.network, ""});
        // These delays count from the session's answer, not from Start, and run side by side. With
        // {0.02, 5} and {0.0, 7} the value 7 is reported before 5, whatever their order in the
        // list.
        for (const ScriptedConversionValue& scripted : _settings.conversionValues) {
            DeliverConversionValue(scripted.value, scripted.delaySeconds);
        }
    });
}

void LocalAttributionService::OnPause() {
    _record.Add("OnPause", {{"started", _started}});
}

void LocalAttributionService::OnResume() {
    _record.Add("OnResume", {{"started", _started}});
}

void LocalAttributionService::TrackAdRevenue(AttributionAdRevenue adRevenue) {
    engine::JsonValue details = {{"source", adRevenue.source},     {"revenue", adRevenue.revenue},
                                 {"currency", adRevenue.currency}, {"adNetwork", adRevenue.adNetwork},
                                 {"adUnit", adRevenue.adUnit},     {"placement", adRevenue.placement}};
    if (!_started) {
        Refuse("TrackAdRevenue", std::move(details), "not started");
    } else if (adRevenue.source.empty() || adRevenue.currency.empty()) {
        Refuse("TrackAdRevenue", std::move(details), "malformed");
    } else {
        _record.Add("TrackAdRevenue", std::move(details));
    }
}

void LocalAttributionService::TrackEvent(AttributionEvent event) {
    engine::JsonValue details = {{"tokenGiven", !event.token.empty()}};
    // Without revenue neither key is written, so a currency given alone leaves no trace in the
    // record.
    if (event.revenue) {
        details["revenue"] = *event.revenue;
        details["currency"] = event.currency;
    }
    engine::JsonValue parameters = engine::JsonValue::object();
    for (const auto& [key, value] : event.callbackParameters) {
        // A key given twice keeps its last value, since the second assignment replaces the first.
        parameters[key] = value;
    }
    details["callbackParameters"] = std::move(parameters);
    if (!_started) {
        Refuse("TrackEvent", std::move(details), "not started");
    } else if (!IsAlphanumeric(event.token, 6)) {
        Refuse("TrackEvent", std::move(details), event.token.empty() ? "empty token" : "malformed token");
    } else if (event.revenue && event.currency.empty()) {
        Refuse("TrackEvent", std::move(details), "revenue without currency");
    } else {
        _record.Add("TrackEvent", std::move(details));
        // Runs inside TrackEvent, before it returns and after the event is recorded, unlike the
        // answers that go through the scheduler.
        if (_callbacks.eventSuccess) {
            _callbacks.eventSuccess();
        }
    }
}

void LocalAttributionService::DeliverAttribution(AttributionRecord record, double delaySeconds) {
    _answers.OnMainThread(delaySeconds, [this, record = std::move(record)] {
        // The callback gets the whole record, but the entry leaves out the adid, which must not
        // reach the file.
        _record.Add("AttributionChanged", {{"trackerName", record.trackerName}, {"network", record.network}});
        if (_callbacks.attributionChanged) {
            _callbacks.attributionChanged(record);
        }
    });
}

void LocalAttributionService::DeliverConversionValue(int value, double delaySeconds) {
    _answers.OnMainThread(delaySeconds, [this, value] {
        _record.Add("ConversionValueUpdated", {{"conversionValue", value}});
        if (_callbacks.conversionValueUpdated) {
            _callbacks.conversionValueUpdated(value);
        }
    });
}

}  // namespace device
