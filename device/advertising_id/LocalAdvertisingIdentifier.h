#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "device/advertising_id/AdvertisingIdentifier.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// The settings record of the stand-in below.
struct AdvertisingIdSettings {
    static constexpr std::string_view SettingsName = "AdvertisingId";
    // The player limits ad tracking: no identifier is given.
    bool limited = false;
    StandInAnswers request;
    QUENDLE_JSON_FIELDS(AdvertisingIdSettings, limited, request)
};

// The advertising identifier of this build: a random identifier made on the first request and
// kept in the data folder (StoredAdvertisingId), so every run of the device gives the same one.
// A stored file that holds no identifier is replaced by a new one, as a reset of the identifier
// would; when none can be stored the request fails. With `limited` the answer is empty with
// tracking disabled, and nothing is read or made. A request scripted to fail answers with an
// error; with neverAnswer it gets no answer. Calls are recorded in device/advertising_id.jsonl,
// the identifier only as whether one was given.
class LocalAdvertisingIdentifier final : public AdvertisingIdentifier {
public:
    static constexpr const char* UnavailableError = "the advertising identifier service is not available";
    static constexpr const char* NotStoredError = "the advertising identifier cannot be stored";

    // The identifier's file is placed in the data folder current at construction.
    explicit LocalAdvertisingIdentifier(AdvertisingIdSettings settings = {});

    void Request(Answer answer) override;

    void ScriptRequest(StandInAnswers answers) { _request.Script(answers); }
    const CallRecord& Record() const { return _record; }
    const std::filesystem::path& StoredFile() const { return _file; }

private:
    // The stored identifier, or a new one stored now; nullopt when neither works (logged).
    std::optional<std::string> DeviceIdentifier();

    const bool _limited;
    const std::filesystem::path _file;
    ScriptedCalls _request;
    CallRecord _record{"advertising_id"};
    std::optional<std::string> _identifier;
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device
