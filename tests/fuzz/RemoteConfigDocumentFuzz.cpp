// The remote-configuration document, read by the device's remote-configuration service twice:
// as a fetch's answer, from a loopback HTTPS server, and as the values a run activated, from the
// data folder at the next start. A document that parses fetches, activates and answers exactly
// its values, is stored, and the next start answers the same values; any other answer is a
// failed fetch that keeps the values activated before, and a stored file that does not parse
// starts the service without them.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "device/remote_config/LocalRemoteConfig.h"
#include "device/remote_config/RemoteConfigDocument.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ReplyServer.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

constexpr std::size_t MaxBytes = 4096;
const device::RemoteConfigValues Baseline{{"interstitialAdFrequency", "2"}, {"useMLConfigs", "true"}};

struct Run {
    fuzz::ScratchFolder folder{"remote-config"};
    fuzz::ReplyServer server;
    device::RemoteConfigSettings settings;
};

Run& TheRun() {
    static Run* run = [] {
        auto* made = new Run;
        engine::Files::SetDataFolder(made->folder.Path());
        made->settings.address = "https://" + made->server.Host() + "/remoteConfig";
        made->settings.caFile = made->server.CaFile();
        made->settings.maxDocumentBytes = static_cast<int>(MaxBytes);
        return made;
    }();
    return *run;
}

bool Wait(const std::function<void(device::RemoteConfig::Done)>& call) {
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<bool> outcome;
    call([&](bool succeeded) {
        std::lock_guard lock(mutex);
        outcome = succeeded;
        arrived.notify_all();
    });
    std::unique_lock lock(mutex);
    FUZZ_CHECK(arrived.wait_for(lock, std::chrono::seconds(30), [&] { return outcome.has_value(); }),
               "the service never answered");
    return *outcome;
}

void CheckAnswers(const device::RemoteConfig& service, const device::RemoteConfigValues& values,
                  const char* when) {
    for (const auto& [key, text] : values) {
        const device::RemoteConfigValue value = service.GetValue(key);
        FUZZ_CHECK(value.Source() == device::ValueSource::Remote && value.StringValue() == text,
                   std::string(when) + ": " + key + " answers \"" + value.StringValue() + "\", not \"" +
                       text + "\"");
    }
}

void WriteStored(const device::RemoteConfigValues& values) {
    const auto path = engine::Files::DataFolder() / device::LocalRemoteConfig::ActivatedFile;
    FUZZ_CHECK(engine::Files::WriteAllText(path, device::RemoteConfigDocument::Write(values)),
               "no stored file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run& run = TheRun();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = device::RemoteConfigDocument::Parse(text, MaxBytes);

    // The stored file of an earlier run.
    {
        const auto path = engine::Files::DataFolder() / device::LocalRemoteConfig::ActivatedFile;
        FUZZ_CHECK(engine::Files::WriteAllText(path, text), "no stored file");
        const device::LocalRemoteConfig service(run.settings);
        if (parsed) {
            CheckAnswers(service, *parsed, "stored");
        } else {
            FUZZ_CHECK(service.Keys().empty(), "an unreadable stored file gave values");
        }
    }

    // The same text as a fetch's answer, over values activated before.
    WriteStored(Baseline);
    run.server.Set({.body = text});
    device::LocalRemoteConfig service(run.settings);
    const bool fetched = Wait([&](auto done) { service.FetchAsync(std::chrono::seconds(0), done); });
    const bool activated = Wait([&](auto done) { service.ActivateAsync(done); });
    FUZZ_CHECK(fetched == static_cast<bool>(parsed) && activated == fetched,
               "fetched " + std::to_string(fetched) + ", activated " + std::to_string(activated) + " for a " +
                   (parsed ? "readable" : "refused") + " document");
    if (!parsed) {
        CheckAnswers(service, Baseline, "after a failed fetch");
        return 0;
    }
    CheckAnswers(service, *parsed, "activated");
    const auto written =
        device::RemoteConfigDocument::Parse(device::RemoteConfigDocument::Write(*parsed), SIZE_MAX);
    FUZZ_CHECK(written && *written == *parsed, "the stored form does not read back as it was");
    const device::LocalRemoteConfig nextRun(run.settings);
    CheckAnswers(nextRun, *parsed, "the next run");
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}
