// The remote-settings file the game loads at start, read by the engine's remote settings and
// taken up by the configuration. A file that loads replaces every setting, raises one update and
// gives the configuration exactly the values a typed read gives; a refused file changes nothing:
// not the settings, not the configuration, not the stored preferences, and raises no update.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/runtime/Engine.h"
#include "game/core/ConfigController.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

using quendle::ConfigController;

// Loaded before each input, so every run starts from the same settings whatever the last one left.
// Unrelated is a key none of the checks on the configuration asks for; it must vanish from the key
// list when a loaded file lacks it.
constexpr std::string_view Baseline =
    R"({"AbTestValue":3,"Timeout":21,"ConnectionTimeout":11,"Unrelated":"kept"})";

struct Run {
    fuzz::ScratchFolder folder{"remote-settings"};
    engine::Preferences store;
    engine::Engine engine;
    ConfigController* config = nullptr;
    // Never reset between inputs, so the checks look at the difference across one load.
    int updates = 0;
};

// The store becomes current before the controller is created and initialised, so its preferences
// end up where the checks read them. The run is never freed, which keeps the pointer held by the
// update handler valid.
Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        engine::Preferences::SetCurrent(&made->store);
        made->config = &made->engine.GetWorld().CreateObject("Config").AddComponent<ConfigController>();
        made->config->Init();
        engine::RemoteSettings::Current().Updated.Add([made] { ++made->updates; });
        return made;
    }();
    return *run;
}

// A snapshot of everything a load may touch. Two of them being equal is the whole test for a
// refused file, so a new kind of state is covered once it is added here and in Now.
struct Seen {
    std::vector<std::string> keys;
    int abTestValue;
    int timeout;
    int connectionTimeout;
    engine::JsonValue stored;
    int updates;

    static Seen Now(Run& run) {
        // The values are matched to the members by position, so both lists must keep the same
        // order.
        return {engine::RemoteSettings::Current().Keys(), run.config->AbTestValue(), run.config->Timeout(),
                run.config->ConnectionTimeout(),          run.store.ToJson(),        run.updates};
    }
    bool operator==(const Seen&) const = default;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    TheRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Run& run = TheRun();
    engine::RemoteSettings& remote = engine::RemoteSettings::Current();
    // This load may raise an update of its own; the snapshot before the file is taken later, so it
    // isn't counted.
    FUZZ_CHECK(remote.LoadText(Baseline), "the baseline settings do not load");
    const std::filesystem::path file = run.folder.Path() / "remote_settings.json";
    FUZZ_CHECK(engine::Files::WriteAllText(file, text), "the settings file cannot be written");
    [&] {
        const Seen before = Seen::Now(run);
        const auto status = remote.LoadFile(file);
        const Seen after = Seen::Now(run);
        if (!status) {
            FUZZ_CHECK(after == before, "a refused settings file changed something: " + status.Error());
            return;
        }
        FUZZ_CHECK(after.updates == before.updates + 1,
                   "a loaded file raised " + std::to_string(after.updates - before.updates) + " updates");
        // The text is parsed a second time, apart from the settings, to give the expected values.
        const auto parsed = engine::Json::Parse(text);
        FUZZ_CHECK(parsed && parsed->is_object(), "a file that is no JSON object loaded");
        std::vector<std::string> keys;
        for (const auto& [key, value] : parsed->items()) {
            keys.push_back(key);
        }
        // Compares sequences, so the order must match the parsed object's as well as the names.
        FUZZ_CHECK(after.keys == keys, "the loaded settings hold other keys than the file");
        // The earlier value is the default of the typed read, so a key the file lacks must leave
        // the configuration as it was. For the file {"Timeout":30}, the time-out must become 30,
        // while the other two values must equal those seen before the load.
        const auto expect = [&](std::string_view key, int previous, int now) {
            FUZZ_CHECK(now == engine::Json::Get<int>(*parsed, key, previous),
                       "the configuration took another " + std::string(key));
        };
        expect(ConfigController::AbTestValueKey, before.abTestValue, after.abTestValue);
        expect(ConfigController::TimeoutKey, before.timeout, after.timeout);
        expect(ConfigController::ConnectionTimeoutKey, before.connectionTimeout, after.connectionTimeout);
        // A missing entry reads as -1, so it fails the check unless the configuration holds -1
        // itself.
        FUZZ_CHECK(run.store.GetInt(ConfigController::AbTestValueKey, -1) == after.abTestValue,
                   "the stored test group is not the configuration's");
    }();
    return 0;
}
