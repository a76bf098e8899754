// The install-attribution stand-in's section "InstallAttribution" of the settings file, which
// scripts the deferred deep link in a headless run. A member the loader refuses changes nothing of
// the record; a record that loads answers a connected instance's deferred deep link at most once,
// never inside the call, with the scripted data, at its time unless it is scripted to fail or
// never to answer; its record of calls holds neither the API key nor the data's values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "device/install_attribution/LocalInstallAttribution.h"
#include "engine/files/Files.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"
#include "tests/fuzz/ScriptEngine.h"
#include "tests/fuzz/SettingsSection.h"

namespace {

constexpr const char* ApiKey = "FUZZ0KEY0FOR0THE0INSTALL0SERVICE";
// 0.1 s frames: an answer due well before the last frame has come, one due after it not yet.
constexpr int Frames = 20;
constexpr double CameBy = 1.8;
constexpr double NotYetAfter = 2.1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::ScratchFolder folder("install_attribution_script");
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(folder.Path());
    (void)fuzz::ScriptEngine();
    (void)fuzz::ReadSettingsSection<device::InstallAttributionSettings>("{}");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto settings = fuzz::ReadSettingsSection<device::InstallAttributionSettings>(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!settings) {
        return 0;
    }
    const device::StandInAnswers& script = settings->deferredDeeplink;
    const bool answers = !script.neverAnswer && script.failFirst <= 0;

    std::filesystem::remove(engine::Files::DataFolder() / "device" / "install_attribution.jsonl");
    device::LocalInstallAttribution service(*settings);
    device::InstallAttributionInstance* instance = service.GetInstance(ApiKey);
    FUZZ_CHECK(instance != nullptr, "the service refused a key of its form");
    instance->OptIn();
    instance->Connect();
    int answered = 0;
    instance->GetDeeplink([&](const device::DeferredDeeplinkData& answer) {
        ++answered;
        FUZZ_CHECK(answer == settings->deferredDeeplinkData, "the answer is not the scripted data");
    });
    FUZZ_CHECK(answered == 0, "answered inside the call");
    fuzz::ScriptEngine().StepFrames(Frames);
    FUZZ_CHECK(answered <= 1, "answered more than once");
    FUZZ_CHECK(!answers || script.delaySeconds > CameBy || answered == 1,
               "the answer did not come at its time");
    FUZZ_CHECK(answered == 0 || (answers && script.delaySeconds <= NotYetAfter),
               "an answer came that was not due");

    engine::JsonValue keys = engine::JsonValue::array();
    for (const auto& entry : settings->deferredDeeplinkData) {
        keys.push_back(entry.first);
    }
    for (const auto& call : service.Record().Calls()) {
        const std::string line = call.dump();
        FUZZ_CHECK(line.find(ApiKey) == std::string::npos, "the record holds the API key: " + line);
        if (call["call"] == "DeferredDeeplink") {
            FUZZ_CHECK(call.size() == 6 && call["keys"] == keys,
                       "the record holds more than the data's keys: " + line);
        }
    }
    return 0;
}
