#include "framework/platform/NorvoPlatform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "device/advertising_id/AdvertisingIdentifier.h"
#include "device/platform_info/DevicePlatform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/runtime/Engine.h"
#include "framework/platform/HeldCallbackList.h"
#include "framework/platform/NorvoLoginRequest.h"
#include "framework/platform/NorvoPlatformHost.h"
#include "framework/platform/NorvoSettings.h"
#include "framework/platform/SystemConsoleRedirector.h"
#include "platform_clients/core/TrackAnalyticsEventsRequestHandler.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"
#include "platform_clients/norvo/NorvoPlatformUtils.h"

namespace norvo {
namespace {

using platform_clients::RequestStatus;

std::string Seconds(float seconds) {
    return std::to_string(static_cast<int>(seconds));
}

// The login watcher: polls every half second of game time while the login is pending.
engine::Routine PendingLoginRoutine(std::weak_ptr<NorvoPlatform> weak, std::function<void()> done) {
    // The layer is held only between the waits, so a wait keeps nothing alive.
    while (true) {
        if (const auto self = weak.lock(); !self || !self->PendingLogin()) {
            break;
        }
        co_await engine::WaitForSeconds(0.5);
    }
    if (weak.lock()) {
        done();
    }
}

}  // namespace

engine::ConcurrentEvent<>& NorvoPlatform::NorvoPlatformInitialized() {
    static engine::ConcurrentEvent<> event;
    return event;
}

engine::ConcurrentEvent<const std::optional<std::string>&, bool, const std::string&>&
NorvoPlatform::IDFAResponseReceived() {
    static engine::ConcurrentEvent<const std::optional<std::string>&, bool, const std::string&> event;
    return event;
}

NorvoPlatform::NorvoPlatform(NorvoPlatformClient& client, platform_clients::PlatformConsole& console)
    : _client(client),
      _console(console),
      _mainThread(std::make_shared<HeldCallbackList>()),
      _events(std::make_shared<NorvoEventCache>(client, [list = _mainThread](std::function<void()> action) {
          QueueOn(*list, std::move(action), 0.0f);
      })) {}

void NorvoPlatform::QueueOn(HeldCallbackList& list, std::function<void()> action, float delaySeconds) {
    if (!list.Add(std::move(action), delaySeconds, false)) {
        engine::Log::Error("[NORVO-PLATFORM] There is no platform host yet; an action is dropped");
    }
}

void NorvoPlatform::Queue(std::function<void()> action, float delaySeconds) {
    QueueOn(*_mainThread, std::move(action), delaySeconds);
}

bool NorvoPlatform::Initialize(AppProperties appProperties, SessionPropertyDelegate sessionPropertyFetcher,
                               const NorvoPlatformSettings* settingsOverride) {
    if (_initialized.load()) {
        return true;
    }
    if (settingsOverride != nullptr) {
        _platformSettings = *settingsOverride;
    } else {
        const auto path =
            engine::Resources::Find("config/" + std::string(NorvoPlatformSettings::SettingsName));
        if (!path) {
            engine::Log::Error(
                "Default Norvo Platform Settings is missing from \"" +
                (engine::Resources::Root() / "config" / "NorvoPlatformSettings.json").string() +
                "\"; the publisher platform does not start");
            return false;
        }
        auto read = ReadNorvoSettings<NorvoPlatformSettings>();
        if (!read.errors.empty()) {
            for (const std::string& error : read.errors) {
                engine::Log::Error("[NORVO PLATFORM] " + error);
            }
            engine::Log::Error(
                "[NORVO PLATFORM] The platform settings cannot be read; the publisher platform "
                "does not start");
            return false;
        }
        _platformSettings = std::move(read.record);
    }

    const std::weak_ptr<NorvoPlatform> weak = weak_from_this();
    {
        std::lock_guard lock(_tokensMutex);
        _client.RequestSucceededEvent.Add(
            [events = std::weak_ptr<NorvoEventCache>(_events)](platform_clients::RequestHandler& request) {
                if (const auto cache = events.lock()) {
                    cache->OnRequestSucceeded(request);
                }
            });
        _client.RequestFailedEvent.Add([weak](platform_clients::RequestHandler& request) {
            if (const auto self = weak.lock()) {
                self->OnRequestFailed(request);
            }
        });
    }
    _appProperties = std::move(appProperties);
    if (!sessionPropertyFetcher) {
        engine::Log::Error(
            "Session properties can not be fetched from Norvo Game SDK. Session info will be invalid for "
            "analytics events.");
    }
    _events->SetSessionPropertyFetcher(std::move(sessionPropertyFetcher));
    LoadConsent();
    if (_platformSettings->DebugMode()) {
        SystemConsoleRedirector::Redirect(_console);
    }

    NorvoPlatformHost* host = NorvoPlatformHost::Instance();
    if (host == nullptr && engine::Engine::Current() != nullptr) {
        host = &engine::Engine::Current()->GetWorld().CreateObject("Norvo").AddComponent<NorvoPlatformHost>();
    }
    if (host == nullptr) {
        engine::Log::Error("[NORVO PLATFORM] No engine runs; the publisher platform does not start");
        return false;
    }
    _mainThread->Hold(host->CallbackList());
    _events->Start(*host);
    _client.Initialize(_platformSettings->Environment(), _platformSettings->DebugMode());
    {
        std::lock_guard lock(_idfaMutex);
        _idfa.reset();
    }
    _apiKey = device::DevicePlatform::Current().IsAndroid() ? _platformSettings->ApiKeyAndroid()
                                                            : _platformSettings->ApiKeyIOS();
    _initialized.store(true);
    if (_apiKey.empty()) {
        engine::Log::Error(
            "[NORVO PLATFORM] Api key for this platform is missing! Can't login to Norvo Platform. "
            "Please link an " +
            device::DevicePlatform::Current().platform + " app from \"Norvo SDK Settings editor.\"");
    }
    if (_attemptDeferred.exchange(false)) {
        AttemptLogin();
    }
    return true;
}

void NorvoPlatform::AttemptLogin() {
    if (!_initialized.load()) {
        // Its settings are not read yet: Initialize makes the attempt.
        if (!_attemptDeferred.exchange(true)) {
            engine::Log::Info("[LOGIN] The platform layer is not initialised yet; the login waits for it.");
        }
        return;
    }
    if (_pendingLogin.load() || _loggedIn.load()) {
        return;
    }
    bool idfaAbsent = false;
    {
        std::lock_guard lock(_idfaMutex);
        idfaAbsent = !_idfa.has_value();
    }
    if (idfaAbsent) {
        device::AdvertisingIdentifier* service = device::AdvertisingIdentifier::Current();
        if (service == nullptr) {
            {
                std::lock_guard lock(_idfaMutex);
                _idfa = std::string();
            }
            AttemptLogin();
            return;
        }
        if (_askingAdvertisingId.exchange(true)) {
            return;
        }
        // The service is asked on the main thread; its answer attempts again.
        RunFromMainThread([weak = weak_from_this()] {
            device::AdvertisingIdentifier* current = device::AdvertisingIdentifier::Current();
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            if (current == nullptr) {
                self->OnAdvertisingIdentifierResponse("", false,
                                                      "the advertising identifier service has gone");
                return;
            }
            current->Request([weak](const std::string& id, bool trackingEnabled, const std::string& error) {
                if (const auto alive = weak.lock()) {
                    alive->OnAdvertisingIdentifierResponse(id, trackingEnabled, error);
                }
            });
        });
        return;
    }
    if (_apiKey.empty()) {
        return;
    }
    {
        std::lock_guard lock(_tokensMutex);
        if (!_openTransportToken.IsValid()) {
            _openTransportToken =
                _client.OpenTransportCompletedEvent.Add([weak = weak_from_this()](bool success) {
                    if (const auto self = weak.lock()) {
                        self->ScheduleLoginRequestToMainThread(success);
                    }
                });
        }
    }
    _client.OpenTransport();
}

void NorvoPlatform::OnAdvertisingIdentifierResponse(const std::string& advertisingId, bool trackingEnabled,
                                                    const std::string& errorMessage) {
    engine::Log::Warning(std::string("[IDFA] Advertising id answer received, tracking enabled: ") +
                         (trackingEnabled ? "True" : "False") + ", error: " + errorMessage);
    const std::optional<std::string> given =
        advertisingId.empty() ? std::nullopt : std::optional<std::string>(advertisingId);
    IDFAResponseReceived().Invoke(given, trackingEnabled, errorMessage);
    {
        std::lock_guard lock(_idfaMutex);
        _idfa = advertisingId;
        _trackingEnabled = trackingEnabled;
    }
    _askingAdvertisingId.store(false);
    if (!errorMessage.empty()) {
        engine::Log::Error("IDFA could not be fetched: \n" + errorMessage);
    }
    AttemptLogin();
}

void NorvoPlatform::ScheduleLoginRequestToMainThread(bool success) {
    engine::EventToken openTransport;
    {
        std::lock_guard lock(_tokensMutex);
        openTransport = std::exchange(_openTransportToken, {});
    }
    // Removals wait for a call of the handler under way, which may take the lock: outside it.
    _client.OpenTransportCompletedEvent.Remove(openTransport);
    if (success) {
        engine::Log::Info("[LOGIN] Scheduling login attempt.");
        RunFromMainThread([weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->ContinueLogin();
            }
        });
        return;
    }
    engine::Log::Error("Login attempt #" + std::to_string(_loginAttempts.load()) +
                       " failed on Open transport.");
    RetryAfterDelay("Open Transport failed. Login attempt after delay ");
}

void NorvoPlatform::RetryAfterDelay(std::string line) {
    const float delay = LoginDelayTimer();
    Queue(
        [weak = weak_from_this(), line = std::move(line), delay] {
            engine::Log::Error(line + Seconds(delay) + " seconds.");
            if (const auto self = weak.lock()) {
                self->AttemptLogin();
            }
        },
        delay);
}

void NorvoPlatform::ContinueLogin() {
    UserLoginData login;
    {
        std::lock_guard lock(_recordsMutex);
        _userLoginDataHandler.Load();
        login = _userLoginDataHandler.Data().value_or(UserLoginData{});
    }
    _loggedIn.store(false);

    LoginFacts facts{.apiKey = _apiKey,
                     .login = std::move(login),
                     .consent = ConsentData(),
                     .advertisingId = {},
                     .sdkVersion = NorvoSDKVersion(),
                     .buildNumber = BuildNumber(),
                     .installTime = AppInstallationTime()};
    {
        std::lock_guard lock(_idfaMutex);
        facts.advertisingId = _idfa.value_or(std::string());
    }
    HadrelClient::LoginRequest request = BuildLoginRequest(facts);

    _pendingLogin.store(true);
    const int attempt = ++_loginAttempts;
    engine::Log::Info("[LOGIN] Login attempt #" + std::to_string(attempt));

    NorvoPlatformHost* host = NorvoPlatformHost::Instance();
    if (host != nullptr) {
        if (_pendingLoginCoroutine.IsValid()) {
            host->StopRoutine(_pendingLoginCoroutine);
        }
        _pendingLoginCoroutine = host->StartRoutine(
            PendingLoginRoutine(weak_from_this(), [this] { OnLoginWatched(); }), "PendingLoginCoroutine");
    }
    RemoveLoginOutcomeHandlers();
    {
        std::lock_guard lock(_tokensMutex);
        const std::weak_ptr<NorvoPlatform> weak = weak_from_this();
        _loginFailedToken = _client.LoginFailedEvent.Add([weak](RequestStatus status) {
            if (const auto self = weak.lock()) {
                self->OnLoginFailed(status);
            }
        });
        _loginSucceededToken = _client.LoginSuccessfulEvent.Add([weak] {
            if (const auto self = weak.lock()) {
                self->OnLoginSuccessful();
            }
        });
    }
    _client.Login(std::move(request));
}

void NorvoPlatform::OnLoginWatched() {
    engine::Log::Info("Login response received.");
    if (!_loggedIn.load()) {
        engine::Log::Info("Login failed. Waiting for next attempt.");
        return;
    }
    engine::Log::Info("Login successful, firing initialized event!");
    {
        std::lock_guard lock(_recordsMutex);
        _userLoginDataHandler.Save();
    }
    NorvoPlatformInitialized().Invoke();
}

void NorvoPlatform::RemoveLoginOutcomeHandlers() {
    engine::EventToken failed;
    engine::EventToken succeeded;
    {
        std::lock_guard lock(_tokensMutex);
        failed = std::exchange(_loginFailedToken, {});
        succeeded = std::exchange(_loginSucceededToken, {});
    }
    _client.LoginFailedEvent.Remove(failed);
    _client.LoginSuccessfulEvent.Remove(succeeded);
}

void NorvoPlatform::OnLoginSuccessful() {
    engine::Log::Info("[LOGIN] Login attempt #" + std::to_string(_loginAttempts.load()) + " successful!");
    // The credentials are in the record before the watcher can see the login end.
    if (const auto response = _client.LoginResponse()) {
        std::lock_guard lock(_recordsMutex);
        if (!_userLoginDataHandler.Data()) {
            _userLoginDataHandler.SetData(UserLoginData{});
        }
        UserLoginData& login = *_userLoginDataHandler.Data();
        if (!response->authToken.empty()) {
            login._authToken = response->authToken;
        }
        if (!response->norvoUserID.empty()) {
            login._norvoUserId = response->norvoUserID;
        }
        if (!response->deviceToken.empty()) {
            login._deviceToken = response->deviceToken;
        }
    }
    _loginAttempts.store(0);
    _loggedIn.store(true);
    _pendingLogin.store(false);
    RemoveLoginOutcomeHandlers();
    engine::Log::Info("[LOGIN] Login succeeded.");
}

void NorvoPlatform::OnLoginFailed(RequestStatus status) {
    engine::Log::Info("[LOGIN] Login failed with. " + std::string(platform_clients::ToString(status)));
    if (status == RequestStatus::FailedInvalidData) {
        engine::Log::Info("[LOGIN] Login data cleared.");
        {
            std::lock_guard lock(_recordsMutex);
            _userLoginDataHandler.SetData(UserLoginData{});
        }
        RunFromMainThread([weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                std::lock_guard lock(self->_recordsMutex);
                self->_userLoginDataHandler.Save();
            }
        });
    }
    RemoveLoginOutcomeHandlers();
    _pendingLogin.store(false);
    _loggedIn.store(false);
    engine::Log::Error("Login attempt #" + std::to_string(_loginAttempts.load()) + " failed.");
    RetryAfterDelay("Login attempt after delay ");
}

void NorvoPlatform::UpdateUserConsent(bool adConsent, bool analyticsConsent) {
    UserConsentData& consent = ConsentData();
    consent._adConsent = adConsent;
    consent._analyticsConsent = analyticsConsent;
    SaveUserConsentData();
    if (!_pendingLogin.load()) {
        AttemptLogin();
        return;
    }
    if (_pendingLoginForUserConsentChange.exchange(true)) {
        return;
    }
    std::lock_guard lock(_tokensMutex);
    const std::weak_ptr<NorvoPlatform> weak = weak_from_this();
    _waitFailedToken = _client.LoginFailedEvent.Add([weak](RequestStatus) {
        if (const auto self = weak.lock()) {
            self->OnConsentWaitOutcome();
        }
    });
    _waitSucceededToken = _client.LoginSuccessfulEvent.Add([weak] {
        if (const auto self = weak.lock()) {
            self->OnConsentWaitOutcome();
        }
    });
}

void NorvoPlatform::OnConsentWaitOutcome() {
    engine::EventToken failed;
    engine::EventToken succeeded;
    {
        std::lock_guard lock(_tokensMutex);
        failed = std::exchange(_waitFailedToken, {});
        succeeded = std::exchange(_waitSucceededToken, {});
    }
    _client.LoginFailedEvent.Remove(failed);
    _client.LoginSuccessfulEvent.Remove(succeeded);
    if (_pendingLoginForUserConsentChange.exchange(false)) {
        AttemptLogin();
    }
}

void NorvoPlatform::OnRequestFailed(platform_clients::RequestHandler& request) {
    switch (request.Status()) {
        case RequestStatus::FailedTimeOut:
            engine::Log::Info("[Norvo-Platform] Failed Timeout");
            break;
        case RequestStatus::FailedInvalidData:
            engine::Log::Info("[Norvo-Platform] Failed Invalid Data");
            break;
        case RequestStatus::FailedUnknown:
            engine::Log::Info("[Norvo-Platform] Failed Unknown");
            break;
        case RequestStatus::FailedSessionExpired:
            engine::Log::Info("[Norvo-Platform] Failed Session Expired");
            break;
        default:
            break;
    }
    if (dynamic_cast<platform_clients::TrackAnalyticsEventsRequestHandler*>(&request) == nullptr) {
        return;
    }
    _loggedIn.store(false);
    Queue(
        [weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->AttemptLogin();
            }
        },
        LoginDelayTimer());
}

void NorvoPlatform::Quit() {
    if (!_initialized.load() || _quit.exchange(true)) {
        return;
    }
    // No frame follows the quit: what was tracked up to now is stored before the client closes.
    _events->StorePending();
    _client.Close();
    engine::Log::Info("Disposed NorvoPlatformClient");
}

void NorvoPlatform::RunFromMainThread(std::function<void()> action) {
    Queue(std::move(action), 0.0f);
}

void NorvoPlatform::LoadConsent() {
    std::lock_guard lock(_recordsMutex);
    _userConsentDataHandler.Load();
}

void NorvoPlatform::SaveUserConsentData() {
    std::lock_guard lock(_recordsMutex);
    _userConsentDataHandler.Save();
}

UserConsentData& NorvoPlatform::ConsentData() {
    std::lock_guard lock(_recordsMutex);
    if (!_userConsentDataHandler.Data()) {
        _userConsentDataHandler.SetData(UserConsentData{});
    }
    return *_userConsentDataHandler.Data();
}

UserLoginData NorvoPlatform::LoginData() const {
    std::lock_guard lock(_recordsMutex);
    return _userLoginDataHandler.Data().value_or(UserLoginData{});
}

float NorvoPlatform::LoginDelayTimer() const {
    return std::clamp(std::pow(2.0f, static_cast<float>(_loginAttempts.load())), 0.0f, 64.0f);
}

std::string NorvoPlatform::PlatformApiKey() const {
    return _initialized.load() ? _apiKey : std::string();
}

std::string NorvoPlatform::NorvoSDKVersion() const {
    if (!_appProperties) {
        engine::Log::Error(VersionMissingError);
        return "0.0.0";
    }
    return _appProperties->NorvoSDKVersion;
}

std::int32_t NorvoPlatform::BuildNumber() const {
    if (!_appProperties) {
        engine::Log::Error(
            "Build number is not specified. Using the default value \"0\" as the build number.");
        return 0;
    }
    return _appProperties->BuildNumber;
}

std::int64_t NorvoPlatform::AppInstallationTime() const {
    if (!_appProperties) {
        engine::Log::Error(
            "Installation time is not specified. Using the default value \"0\" as the installation "
            "timestamp.");
        return 0;
    }
    return _appProperties->InstallTime;
}

}  // namespace norvo
