/*
 * Moves configuration values through three stores: a fetch over HTTP fills _fetched, activation
 * moves that into _activated and writes it to disk, and reads look in _activated and then in
 * _defaults. The constructor loads the file an earlier activation wrote, so reads can answer
 * before a fetch. One mutex guards the stores, the fetch time and the closing flag. Callbacks go
 * through the answer scheduler, outside that lock.
 */
#include "device/remote_config/LocalRemoteConfig.h"

#include <algorithm>
#include <utility>

#include "device/remote_config/RemoteConfigDocument.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"

namespace device {
namespace {

// Scans in order, so the first of two equal keys wins. The pointer goes into the vector and is
// valid only until that changes, so callers use it while they hold the mutex.
const std::string* Find(const RemoteConfigValues& values, std::string_view key) {
    const auto it =
        std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == key; });
    return it != values.end() ? &it->second : nullptr;
}

// Cuts a negative setting to 0; cast directly, -1 would become the largest size_t and lift the
// limit.
std::size_t MaxBytes(const RemoteConfigSettings& settings) {
    return static_cast<std::size_t>(std::max(settings.maxDocumentBytes, 0));
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(RemoteConfigSettings settings)
    : _settings(std::move(settings)), _activatedPath(engine::Files::DataFolder() / ActivatedFile) {
    engine::HttpClientSettings httpSettings;
    httpSettings.caFile = _settings.caFile;
    httpSettings.maxResponseBytes = MaxBytes(_settings);
    _http =
        std::make_unique<engine::HttpClient>(engine::HttpClient::OnWorkerThread(), std::move(httpSettings));
    LoadActivated();
}

LocalRemoteConfig::~LocalRemoteConfig() {
    {
        // The flag is set under the mutex, which is released before the client is reset: a fetch
        // completing meanwhile needs the same mutex in TakeFetched.
        std::lock_guard lock(_mutex);
        _closing = true;
    }
    _http.reset();
}

// Runs from the constructor, before another thread can hold the object, hence without the mutex. A
// missing file is a normal first run.
void LocalRemoteConfig::LoadActivated() {
    if (!engine::Files::Exists(_activatedPath)) {
        return;
    }
    const auto text = engine::Files::ReadAllText(_activatedPath);
    auto values = text ? RemoteConfigDocument::Parse(*text, MaxBytes(_settings))
                       : engine::JsonResult<RemoteConfigValues>::Failure(text.Error());
    if (!values) {
        engine::Log::Warning("[REMOTE CONFIG] The values activated earlier cannot be read (" +
                             values.Error() + "); the run starts without them");
        return;
    }
    _activated = std::move(*values);
}

void LocalRemoteConfig::Answer(Done done, bool succeeded) {
    // Callers such as ActivateAsync hold _mutex here. A callback run in place that called GetValue
    // would lock the mutex twice on one thread, so it is handed to the scheduler.
    _answers.OnWorkerThread(0.0, [done = std::move(done), succeeded] {
        if (done) {
            done(succeeded);
        }
    });
}

void LocalRemoteConfig::SetDefaultsAsync(RemoteConfigValues defaults, Done done) {
    std::lock_guard lock(_mutex);
    if (_closing) {
        return;
    }
    _record.Add("SetDefaultsAsync", {{"keys", defaults.size()}});
    _defaults = std::move(defaults);
    Answer(std::move(done), true);
}

void LocalRemoteConfig::FetchAsync(std::chrono::seconds cacheAge, Done done) {
    std::lock_guard lock(_mutex);
    if (_closing) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // Until a fetch succeeds _lastFetch is empty and cacheAge has no effect. With a success 600
    // seconds ago, an age of 3600 answers true without a request, while an age of 0 sends one.
    if (_lastFetch && now - *_lastFetch < cacheAge) {
        _record.Add("FetchAsync", {{"cacheAgeSeconds", cacheAge.count()}, {"fromCache", true}});
        Answer(std::move(done), true);
        return;
    }
    _record.Add("FetchAsync",
                {{"cacheAgeSeconds", cacheAge.count()}, {"addressSet", !_settings.address.empty()}});
    if (_settings.address.empty()) {
        engine::Log::Warning("[REMOTE CONFIG] The fetch failed: no remote-configuration address is set");
        Answer(std::move(done), false);
        return;
    }
    engine::HttpRequest request;
    request.url = _settings.address;
    request.headers = {{"Accept", "application/json"}};
    // 1.5 seconds become 1500 ms; the cast drops fractions of a millisecond. The total limit is
    // the same, so connecting and reading share it.
    request.connectTimeout =
        std::chrono::milliseconds(static_cast<long>(_settings.fetchTimeoutSeconds * 1000));
    request.totalTimeout = request.connectTimeout;
    // The answer goes on through a worker of the scheduler: what it runs may drop the last owner
    // of this service, which the HTTP client's own thread must never do.
    _http->Send(std::move(request), [this, done = std::move(done)](engine::HttpResponse response) mutable {
        const bool fetched = TakeFetched(response);
        Answer(std::move(done), fetched);
    });
}

bool LocalRemoteConfig::TakeFetched(const engine::HttpResponse& response) {
    std::string failure;
    engine::JsonResult<RemoteConfigValues> values = engine::JsonResult<RemoteConfigValues>::Failure("");
    if (response.error != engine::HttpError::None) {
        failure = "the service cannot be reached (" + std::string(ToString(response.error)) + ")";
    } else if (response.status != 200) {
        failure = "the service answered " + std::to_string(response.status);
    } else if (values = RemoteConfigDocument::Parse(response.body, MaxBytes(_settings)); !values) {
        failure = "the document is unusable: " + values.Error();
    }
    // Taken after parsing, so readers do not wait while a document is parsed.
    std::lock_guard lock(_mutex);
    _record.Add("Fetched", {{"succeeded", failure.empty()}});
    if (!failure.empty()) {
        engine::Log::Warning("[REMOTE CONFIG] The fetch failed: " + failure);
        return false;
    }
    engine::Log::Info("[REMOTE CONFIG] Fetched " + std::to_string(values->size()) + " values");
    _fetched = std::move(*values);
    // Set on success only, so a failed fetch does not hold back the next attempt.
    _lastFetch = std::chrono::steady_clock::now();
    return true;
}

void LocalRemoteConfig::ActivateAsync(Done done) {
    std::lock_guard lock(_mutex);
    if (_closing) {
        return;
    }
    const bool activated = _fetched.has_value();
    _record.Add("ActivateAsync", {{"activated", activated}});
    if (activated) {
        _activated = std::move(*_fetched);
        // A moved-from optional still has a value; without the reset a second activation would
        // report true and replace the active values.
        _fetched.reset();
        // A failed write leaves the answer true, as the values are active in this run.
        if (const auto written =
                engine::Files::WriteAllText(_activatedPath, RemoteConfigDocument::Write(_activated));
            !written) {
            engine::Log::Warning("[REMOTE CONFIG] The activated values are not kept for the next run: " +
                                 written.Error());
        }
    }
    Answer(std::move(done), activated);
}

RemoteConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    if (const std::string* text = Find(_activated, key)) {
        return {*text, ValueSource::Remote};
    }
    if (const std::string* text = Find(_defaults, key)) {
        return {*text, ValueSource::Default};
    }
    return {};
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    for (const auto& [key, text] : _activated) {
        keys.push_back(key);
    }
    for (const auto& [key, text] : _defaults) {
        // Activated keys come first; a default for the same key is skipped, so the key is not
        // listed twice.
        if (Find(_activated, key) == nullptr) {
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace device
