#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "device/remote_config/RemoteConfig.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "engine/json/JsonFields.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

namespace device {

// The settings record of the stand-in below.
struct RemoteConfigSettings {
    static constexpr std::string_view SettingsName = "RemoteConfig";
    // HTTPS address of the app's document; without one every fetch fails, as offline.
    std::string address;
    // PEM bundle of trusted CAs; empty trusts the system store. The certificate is always checked.
    std::string caFile;
    // A fetch that takes longer has failed.
    double fetchTimeoutSeconds = 10.0;
    // A larger document is a failed fetch.
    int maxDocumentBytes = 256 * 1024;
    QUENDLE_JSON_FIELDS(RemoteConfigSettings, address, caFile, fetchTimeoutSeconds, maxDocumentBytes)
};

// The remote-configuration service of this build: a fetch GETs the document (see
// RemoteConfigDocument) from the address; activation makes it the active values and keeps them
// in <data folder>/remote_config/activated.json, so a later run answers them before its own fetch,
// as the real service does. A fetch that fails (no address or network, a slow, oversized or
// unreadable answer) is logged and leaves every value as it was. Answers run on worker threads;
// calls are recorded in device/remote_config.jsonl. Safe from any thread.
class LocalRemoteConfig final : public RemoteConfig {
public:
    static constexpr std::string_view ActivatedFile = "remote_config/activated.json";

    // Reads the values an earlier run activated from the data folder current now.
    explicit LocalRemoteConfig(RemoteConfigSettings settings = {});
    ~LocalRemoteConfig() override;

    void SetDefaultsAsync(RemoteConfigValues defaults, Done done) override;
    void FetchAsync(std::chrono::seconds cacheAge, Done done) override;
    void ActivateAsync(Done done) override;
    RemoteConfigValue GetValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    const CallRecord& Record() const { return _record; }

private:
    void LoadActivated();
    bool TakeFetched(const engine::HttpResponse& response);
    void Answer(Done done, bool succeeded);

    const RemoteConfigSettings _settings;
    const std::filesystem::path _activatedPath;
    mutable std::mutex _mutex;
    RemoteConfigValues _defaults;
    RemoteConfigValues _activated;
    std::optional<RemoteConfigValues> _fetched;
    std::optional<std::chrono::steady_clock::time_point> _lastFetch;
    bool _closing = false;
    CallRecord _record{"remote_config"};
    AnswerScheduler _answers;
    // Last, and reset first on destruction: no fetch completes once the rest starts to go.
    std::unique_ptr<engine::HttpClient> _http;
};

}  // namespace device
