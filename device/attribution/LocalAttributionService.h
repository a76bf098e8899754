#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/attribution/AttributionService.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// A conversion value the stand-in reports, that long after the start.
struct ScriptedConversionValue {
    double delaySeconds = 0.0;
    int value = 0;
    QUENDLE_JSON_FIELDS(ScriptedConversionValue, delaySeconds, value)
};

// The settings record of the stand-in below: when the first session's answer comes after the
// start (`attribution`: a start scripted to fail gets a session failure and no attribution, as
// when the service's server cannot be reached; neverAnswer never answers), the attribution it
// brings, and the conversion values that follow it. An empty `adid` is drawn at random for the run.
struct AttributionServiceSettings {
    static constexpr std::string_view SettingsName = "AttributionService";
    StandInAnswers attribution;
    std::string adid;
    std::string trackerName = "Organic";
    std::string network = "Organic";
    std::vector<ScriptedConversionValue> conversionValues;
    QUENDLE_JSON_FIELDS(AttributionServiceSettings, attribution, adid, trackerName, network, conversionValues)
};

// The mobile-attribution service of this build. Start takes a 12-character app token of letters
// and digits and one of the service's URL strategies, once; events need a 6-character token of
// letters and digits and a currency with any revenue; ad revenue needs a source and a currency.
// What it does not take, and every event before the start, is refused with a warning. After the
// start the attribution, then the scripted conversion values, are reported on the main thread.
// Calls are recorded, stamped, in device/attribution.jsonl: tokens and the signing secret only as
// whether one was given, the device id never.
class LocalAttributionService final : public AttributionService {
public:
    explicit LocalAttributionService(AttributionServiceSettings settings = {});

    void Start(AttributionConfig config) override;
    bool IsStarted() const override { return _started; }
    void OnPause() override;
    void OnResume() override;
    void TrackAdRevenue(AttributionAdRevenue adRevenue) override;
    void TrackEvent(AttributionEvent event) override;

    // A later attribution or conversion value, reported at the next frame (tests and scripts).
    void DeliverAttribution(AttributionRecord record, double delaySeconds = 0.0);
    void DeliverConversionValue(int value, double delaySeconds = 0.0);
    const CallRecord& Record() const { return _record; }
    const std::string& Adid() const { return _settings.adid; }

private:
    void Refuse(const std::string& call, engine::JsonValue details, const char* reason);

    AttributionServiceSettings _settings;
    ScriptedCalls _attribution;
    CallRecord _record{"attribution", CallRecord::Stamps::ServiceAndTime};
    AttributionCallbacks _callbacks;
    bool _started = false;
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device
