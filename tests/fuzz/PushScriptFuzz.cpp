// The push stand-in's section "PushService" of the settings file, which scripts what the push
// service does in a headless run. A member the loader refuses changes nothing of the record; a
// record that loads plays, once the service has started, exactly its steps that can happen, at
// their times, and its record of calls holds no user id or token.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "device/push/LocalPushService.h"
#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"
#include "tests/fuzz/ScriptEngine.h"

namespace {

using device::PushServiceSettings;

constexpr const char* Source = "Settings file fuzz.json";
// 0.1 s frames: the steps due by the last frame have played, those after it not yet.
constexpr int Frames = 20;
constexpr double PlayedBy = 1.9;
constexpr double NotYetAfter = 2.1;

const engine::JsonValue& Shipped() {
    static const engine::JsonValue value = [] {
        const auto shipped = engine::Settings::Load<PushServiceSettings>(engine::SettingsFile{});
        FUZZ_CHECK(shipped, "the shipped push settings do not read: " + shipped.Error());
        return engine::RecordJson::ToValue(*shipped);
    }();
    return value;
}

int Played(const device::CallRecord& record) {
    static const std::set<std::string> happenings{"SubscriptionChanged", "PermissionChanged", "Received",
                                                  "Opened"};
    int played = 0;
    for (const auto& call : record.Calls()) {
        FUZZ_CHECK(!call.contains("userId") && !call.contains("pushToken"),
                   "the record holds " + call.dump());
        played += happenings.contains(call["call"].get<std::string>()) ? 1 : 0;
    }
    return played;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::ScratchFolder folder("push_script");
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
    const PushServiceSettings settings = engine::Settings::Read<PushServiceSettings>(*file, errors);
    if (!errors.empty()) {
        FUZZ_CHECK(engine::RecordJson::ToValue(settings) == Shipped(),
                   "a refused member changed the settings");
        return 0;
    }
    int due = 0;
    int later = 0;
    for (const device::PushScriptStep& step : settings.script) {
        if (step.Error().empty()) {
            due += step.afterSeconds <= PlayedBy ? 1 : 0;
            later += step.afterSeconds <= NotYetAfter ? 1 : 0;
        }
    }

    std::filesystem::remove(engine::Files::DataFolder() / "device" / "push.jsonl");
    device::LocalPushService push(settings);
    push.Start("app", "sender");
    fuzz::ScriptEngine().StepFrames(3);
    FUZZ_CHECK(Played(push.Record()) == 0, "the script played before the start-up ended");
    push.EndStart();
    fuzz::ScriptEngine().StepFrames(Frames);
    const int played = Played(push.Record());
    FUZZ_CHECK(played >= due && played <= later,
               "the steps did not play at their times: " + std::to_string(played));
    return 0;
}
