// The attribution stand-in's section "AttributionService" of the settings file, which scripts
// when the attribution and the conversion values arrive in a headless run. A member the loader
// refuses changes nothing of the record; a record that loads reports, after the start and never
// before, one attribution unless its first session fails or never answers, and then its
// conversion values at their times; its record of calls holds neither the device id nor a token.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/attribution/LocalAttributionService.h"
#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"
#include "tests/fuzz/ScriptEngine.h"

namespace {

using device::AttributionServiceSettings;

constexpr const char* Source = "Settings file fuzz.json";
constexpr const char* AppToken = "quendlefuzz1";
// 0.1 s frames: what is due well before the last frame has come (each hand-over may take one
// frame more), what is due after the last one not yet.
constexpr int Frames = 20;
constexpr double CameBy = 1.5;
constexpr double NotYetAfter = 2.1;

const engine::JsonValue& Shipped() {
    static const engine::JsonValue value = [] {
        const auto shipped = engine::Settings::Load<AttributionServiceSettings>(engine::SettingsFile{});
        FUZZ_CHECK(shipped, "the shipped attribution settings do not read: " + shipped.Error());
        return engine::RecordJson::ToValue(*shipped);
    }();
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::ScratchFolder folder("attribution_script");
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(folder.Path());
    (void)fuzz::ScriptEngine();
    (void)Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = engine::SettingsFile::FromText(text, Source);
    if (!file) {
        return 0;
    }
    std::vector<std::string> errors;
    const AttributionServiceSettings settings =
        engine::Settings::Read<AttributionServiceSettings>(*file, errors);
    if (!errors.empty()) {
        FUZZ_CHECK(engine::RecordJson::ToValue(settings) == Shipped(),
                   "a refused member changed the settings");
        return 0;
    }
    const bool answers = !settings.attribution.neverAnswer && settings.attribution.failFirst <= 0;
    const bool attributedInTime = answers && settings.attribution.delaySeconds <= CameBy;
    int due = 0;
    int later = 0;
    for (const device::ScriptedConversionValue& scripted : settings.conversionValues) {
        due +=
            attributedInTime && settings.attribution.delaySeconds + scripted.delaySeconds <= CameBy ? 1 : 0;
        later += answers && settings.attribution.delaySeconds + scripted.delaySeconds <= NotYetAfter ? 1 : 0;
    }

    std::filesystem::remove(engine::Files::DataFolder() / "device" / "attribution.jsonl");
    int attributions = 0;
    int conversions = 0;
    device::LocalAttributionService service(settings);
    fuzz::ScriptEngine().StepFrames(3);
    FUZZ_CHECK(service.Record().Calls().empty(), "the stand-in reported before its start");
    device::AttributionConfig config;
    config.appToken = AppToken;
    config.callbacks.attributionChanged = [&](const device::AttributionRecord&) { ++attributions; };
    config.callbacks.conversionValueUpdated = [&](int) { ++conversions; };
    service.Start(config);
    fuzz::ScriptEngine().StepFrames(Frames);
    FUZZ_CHECK(attributions <= 1, "more than one attribution");
    FUZZ_CHECK(!attributedInTime || attributions == 1, "the attribution did not come at its time");
    FUZZ_CHECK(conversions >= due && conversions <= later,
               "the conversion values did not come at their times: " + std::to_string(conversions));
    for (const auto& call : service.Record().Calls()) {
        const std::string line = call.dump();
        FUZZ_CHECK(line.find(AppToken) == std::string::npos, "the record holds the app token: " + line);
        FUZZ_CHECK(service.Adid().empty() || line.find(service.Adid()) == std::string::npos,
                   "the record holds the device id: " + line);
    }
    return 0;
}
