#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/event/ConcurrentEvent.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/platform/AppProperties.h"
#include "framework/platform/NorvoEventCache.h"
#include "framework/platform/NorvoPlatformRecords.h"
#include "framework/platform/NorvoPlatformSettings.h"
#include "framework/platform/StorableData.h"
#include "platform_clients/core/RequestStatus.h"

namespace platform_clients {
class PlatformConsole;
class RequestHandler;
}  // namespace platform_clients

namespace norvo {

class HeldCallbackList;
class NorvoPlatformClient;
class NorvoPlatformHost;

// The publisher-platform layer between the framework and the publisher client: it starts the
// client, logs in to the publisher backend once the consent module hands over the player's
// consent and keeps the player logged in (retries after a growing delay, a new login after a
// failed analytics batch), keeps the stored login and consent records, and carries the
// framework's analytics events (NorvoEventCache). One per run, owned by the framework's host.
//
// The client's events arrive on its worker threads; every engine or storage effect is brought to
// the main thread through the platform host. Credentials, the user id, the advertising id and
// the device identifier are never logged.
class NorvoPlatform final : public std::enable_shared_from_this<NorvoPlatform> {
public:
    static constexpr const char* VersionMissingError =
        "App version is not specified. Using the default value \"0.0.0\" as the version string.";

    // The client's and the host's listeners hold the layer weakly, so either may outlive it; the
    // client and its console must outlive the layer's calls.
    NorvoPlatform(NorvoPlatformClient& client, platform_clients::PlatformConsole& console);
    NorvoPlatform(const NorvoPlatform&) = delete;
    NorvoPlatform& operator=(const NorvoPlatform&) = delete;

    // After each successful login, once the login record has been saved; on the main thread.
    static engine::ConcurrentEvent<>& NorvoPlatformInitialized();
    // For each advertising-id answer: the id (absent when the platform gave none), whether
    // tracking is enabled, and the error message ("" without one).
    static engine::ConcurrentEvent<const std::optional<std::string>&, bool, const std::string&>&
    IDFAResponseReceived();

    // Main thread. Starts the layer once, without logging in: loads the consent record and the
    // settings (the override, else the settings asset), starts the client and the event cache.
    // False, with an error line, when the settings asset is missing: nothing of the layer starts.
    // A login attempted before is made now.
    bool Initialize(AppProperties appProperties, SessionPropertyDelegate sessionPropertyFetcher,
                    const NorvoPlatformSettings* settingsOverride = nullptr);
    // Main thread, at the application's quit once everything of the run has been tracked: stores
    // the pending events, then closes the client. Their sending is left to the next run.
    void Quit();
    // Main thread: stores the consent and starts a login, or one more after the pending one.
    void UpdateUserConsent(bool adConsent, bool analyticsConsent);
    // Any thread: one login attempt unless one is pending or the player is logged in.
    void AttemptLogin();
    // Any thread: the action runs on the main thread at the platform host's next frame.
    void RunFromMainThread(std::function<void()> action);
    // Any thread: stamps, stores and sends one analytics event (NorvoEventCache).
    void TrackAnalyticsEvent(const std::string& eventName, platform_clients::OrderedStringMap parameters) {
        _events->Track(eventName, std::move(parameters));
    }

    // Main thread.
    void LoadConsent();
    void SaveUserConsentData();
    // The consent record, created empty when absent. Main thread.
    UserConsentData& ConsentData();
    // A copy of the login record, empty when absent; any thread.
    UserLoginData LoginData() const;

    bool IsInitialized() const { return _initialized.load(); }
    bool PendingLogin() const { return _pendingLogin.load(); }
    bool LoggedIn() const { return _loggedIn.load(); }
    // 2 raised to the attempts since the last successful login, clamped to 0..64 seconds.
    float LoginDelayTimer() const;
    // The settings' key for the running platform; "" before Initialize.
    std::string PlatformApiKey() const;
    std::string NorvoSDKVersion() const;
    std::int32_t BuildNumber() const;
    std::int64_t AppInstallationTime() const;
    NorvoEventCache& Events() { return *_events; }

private:
    void OnAdvertisingIdentifierResponse(const std::string& advertisingId, bool trackingEnabled,
                                         const std::string& errorMessage);
    void ScheduleLoginRequestToMainThread(bool success);
    void ContinueLogin();
    // The watcher's end: the login record saved and announced after a success.
    void OnLoginWatched();
    void OnLoginSuccessful();
    void OnLoginFailed(platform_clients::RequestStatus status);
    void OnConsentWaitOutcome();
    void OnRequestFailed(platform_clients::RequestHandler& request);
    // Any thread: onto the platform host's list, held since Initialize.
    void Queue(std::function<void()> action, float delaySeconds);
    static void QueueOn(HeldCallbackList& list, std::function<void()> action, float delaySeconds);
    void RetryAfterDelay(std::string line);
    void RemoveLoginOutcomeHandlers();

    NorvoPlatformClient& _client;
    platform_clients::PlatformConsole& _console;
    // The host's list itself: the client's workers queue on it while the main thread may be
    // destroying the host.
    std::shared_ptr<HeldCallbackList> _mainThread;
    std::shared_ptr<NorvoEventCache> _events;

    // Set by Initialize on the main thread, read by the workers only after _initialized.
    std::optional<NorvoPlatformSettings> _platformSettings;
    std::optional<AppProperties> _appProperties;
    std::string _apiKey;

    std::atomic<bool> _initialized{false};
    std::atomic<bool> _quit{false};
    std::atomic<bool> _attemptDeferred{false};
    std::atomic<bool> _pendingLogin{false};
    std::atomic<bool> _loggedIn{false};
    std::atomic<bool> _pendingLoginForUserConsentChange{false};
    std::atomic<bool> _askingAdvertisingId{false};
    std::atomic<int> _loginAttempts{0};

    mutable std::mutex _idfaMutex;
    std::optional<std::string> _idfa;
    bool _trackingEnabled = false;

    // The records; the login record is filled on a worker and saved and read on the main thread.
    mutable std::mutex _recordsMutex;
    StorableData<UserLoginData> _userLoginDataHandler;
    StorableData<UserConsentData> _userConsentDataHandler;

    std::mutex _tokensMutex;
    engine::EventToken _openTransportToken;
    engine::EventToken _loginSucceededToken;
    engine::EventToken _loginFailedToken;
    engine::EventToken _waitSucceededToken;
    engine::EventToken _waitFailedToken;
    engine::RoutineHandle _pendingLoginCoroutine;
};

}  // namespace norvo
