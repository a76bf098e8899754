// The ad-mediation stand-in's section "AdMediation" of the settings file, which scripts each ad
// unit in a headless run. A member the loader refuses changes nothing of the record; a record
// that loads answers each quick unit's load once, later; a filled unit is ready until shown; a
// show ends once (closed or failed); readiness fails only where scripted; the call record never
// holds the SDK key or the user id.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "device/ad_mediation/LocalAdMediation.h"
#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

using device::AdMediationSettings;

constexpr const char* Source = "Settings file fuzz.json";
// Bounds the time one input can take, as each quick unit costs a load wait and usually a show
// wait; a script with ten units plays its first four.
constexpr std::size_t MostUnits = 4;
// Loads scripted to answer within this long are waited for, for at most WaitLimit.
constexpr double QuickDelay = 0.02;
// A hundred times QuickDelay, so a loaded machine's late thread wake-ups do not pass for a missing
// answer.
constexpr auto WaitLimit = std::chrono::seconds(2);

// Built once from a settings file without content and kept as JSON, so that a whole record can be
// compared in one step. The initializer calls it first, which makes unreadable shipped settings
// fail before an input runs.
const engine::JsonValue& Shipped() {
    static const engine::JsonValue value = [] {
        const auto shipped = engine::Settings::Load<AdMediationSettings>(engine::SettingsFile{});
        FUZZ_CHECK(shipped, "the shipped ad-mediation settings do not read: " + shipped.Error());
        return engine::RecordJson::ToValue(*shipped);
    }();
    return value;
}

// Atomic because the test thread only sleeps and polls while it waits, so the callbacks have to be
// able to count from another thread.
struct Counts {
    std::atomic<int> loaded{0}, failed{0}, hidden{0}, displayFailed{0}, rewards{0};
};

// Either counter may bring the answer, so their sum is compared with a running total: with two
// loads answered before, the third is waited for with total 3.
bool WaitFor(const std::atomic<int>& a, const std::atomic<int>& b, int total) {
    const auto deadline = std::chrono::steady_clock::now() + WaitLimit;
    while (a + b < total && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Read once more, so an answer that lands just as the deadline passes still counts.
    return a + b >= total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::ScratchFolder folder("ad_mediation_script");
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(folder.Path());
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
    AdMediationSettings settings = engine::Settings::Read<AdMediationSettings>(*file, errors);
    if (!errors.empty()) {
        // The whole record is compared, so one refused member must also undo the members that read
        // well.
        FUZZ_CHECK(engine::RecordJson::ToValue(settings) == Shipped(),
                   "a refused member changed the settings");
        return 0;
    }
    if (settings.adUnits.size() > MostUnits) {
        settings.adUnits.resize(MostUnits);
    }

    std::filesystem::remove(engine::Files::DataFolder() / "device" / "ad_mediation.jsonl");
    Counts counts;
    {
        device::LocalAdMediation sdk(settings);
        sdk.SetSdkKey("fuzz-sdk-key");
        sdk.SetUserId("fuzz-user-id");
        device::AdMediationCallbacks& callbacks = sdk.Callbacks();
        callbacks.rewardedLoaded.Add([&](const std::string&, const device::AdInfo&) { ++counts.loaded; });
        callbacks.rewardedLoadFailed.Add(
            [&](const std::string&, const device::AdError&) { ++counts.failed; });
        callbacks.rewardedHidden.Add([&](const std::string&, const device::AdInfo&) { ++counts.hidden; });
        callbacks.rewardedReceivedReward.Add(
            [&](const std::string&, const device::AdReward&, const device::AdInfo&) { ++counts.rewards; });
        callbacks.rewardedDisplayFailed.Add([&](const std::string&, const device::AdError&,
                                                const device::AdInfo&) { ++counts.displayFailed; });

        for (const device::AdUnitScript& unit : settings.adUnits) {
            const auto& checked = unit.load;
            const bool quick =
                !checked.neverAnswer && checked.delaySeconds >= 0.0 && checked.delaySeconds <= QuickDelay;
            // Taken before the request, since the answer may already be counted when the call
            // returns.
            const int before = counts.loaded + counts.failed;
            const int loadedBefore = counts.loaded;
            sdk.LoadRewardedAd(unit.adUnitId);
            if (!quick) {
                continue;
            }
            FUZZ_CHECK(WaitFor(counts.loaded, counts.failed, before + 1), "a quick load was never answered");
            const bool filled = counts.loaded == loadedBefore + 1;
            bool ready = false;
            try {
                ready = sdk.IsRewardedAdReady(unit.adUnitId);
                FUZZ_CHECK(!unit.readinessFails, "a readiness scripted to fail answered");
            } catch (const std::exception&) {
                FUZZ_CHECK(unit.readinessFails, "a readiness call failed unscripted");
                // The readiness check after the show stands outside the try, so a unit whose
                // readiness throws must not get that far.
                continue;
            }
            // Checked in one direction only: a unit whose load failed may report either state.
            FUZZ_CHECK(!filled || ready, "a filled unit is not ready");
            const int ends = counts.hidden + counts.displayFailed;
            // Shown even when the load failed; such a show must still end, as hidden or as a
            // failed display.
            sdk.ShowRewardedAd(unit.adUnitId);
            FUZZ_CHECK(WaitFor(counts.hidden, counts.displayFailed, ends + 1), "a show never ended");
            FUZZ_CHECK(!sdk.IsRewardedAdReady(unit.adUnitId), "a shown unit is still ready");
        }
        // Totals over all units: two closes with one reward pass, one close with two rewards does
        // not.
        FUZZ_CHECK(counts.rewards <= counts.hidden, "a reward without a close");
        // The script's own texts (unit ids, networks) are recorded as given.
        for (const std::string_view secret : {"fuzz-sdk-key", "fuzz-user-id"}) {
            for (const engine::JsonValue& call : sdk.Record().Calls()) {
                const std::string line = call.dump();
                // An input that itself contains "fuzz-user-id", say as a unit id, is exempt for
                // that text only; the key is still searched for.
                FUZZ_CHECK(
                    line.find(secret) == std::string::npos || text.find(secret) != std::string_view::npos,
                    "the record holds " + line);
            }
        }
    }
    return 0;
}
