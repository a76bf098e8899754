/*
 * Drives the web3 client through a chain of events: StartInitializing creates it and opens the
 * transport, the transport's completion queues Login on the dispatcher, and the login's outcome
 * either ends in CompleteLoginOnMainThread or queues the next Login. Listeners are registered just
 * before the call they wait for and removed when it reports back. The client and its listeners sit
 * behind one mutex that is not recursive, so the public methods that take it are called after the
 * caller's own lock scope has closed. The login flag and the attempt count are atomics, read
 * without the mutex.
 */
#include "web3/OvoPlatformController.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "device/advertising_id/AdvertisingIdentifier.h"
#include "device/platform_info/AppFacts.h"
#include "device/platform_info/DeviceIdentity.h"
#include "device/platform_info/DevicePlatform.h"
#include "engine/event/EventToken.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "platform_clients/core/PlatformConsole.h"
#include "platform_clients/core/TimeText.h"
#include "platform_clients/core/Waits.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OmnaraConfigs.h"
#include "web3/OmnaraVersion.h"
#include "web3/OvoLogger.h"
#include "web3/UserLoginData.h"

namespace omnara {
namespace {

using platform_clients::RequestHandler;
using platform_clients::RequestStatus;

// The run's client and the SDK's listeners on it. The workers reach the client only under the
// lock, and Dispose takes the client out under it before the workers are joined.
struct Platform {
    // Guards all the members below.
    std::mutex mutex;
    // The client is built on the console and the waits, so both are declared before it and outlive
    // it when the members are destroyed. Dispose takes out the client alone; these two stay until
    // the next start replaces them.
    std::unique_ptr<platform_clients::PlatformConsole> console;
    std::unique_ptr<platform_clients::RealWaits> waits;
    std::unique_ptr<ostra::OstraPlatformClient> client;
    // An empty optional means that the listener is not registered.
    std::optional<engine::EventToken> openTransportListener;
    std::optional<engine::EventToken> loginSuccessfulListener;
    std::optional<engine::EventToken> loginFailedListener;
    std::optional<engine::EventToken> requestFailedListener;
};

Platform& State() {
    static Platform platform;
    return platform;
}

std::atomic<bool> loggedIn{false};
std::atomic<int> loginAttempts{0};
// Main thread: what the advertising-id service answered, none before its answer.
std::optional<std::string> idfa;

// Resetting the token makes a second call do nothing, so callers may remove before they add
// without checking, and a listener is not registered twice.
template <class Event>
void Remove(Event& event, std::optional<engine::EventToken>& listener) {
    if (listener) {
        event.Remove(*listener);
        listener.reset();
    }
}

// Call with the mutex held. Both listeners go together, since either outcome ends the attempt.
void RemoveLoginListeners(Platform& platform) {
    if (platform.client != nullptr) {
        Remove(platform.client->LoginSuccessfulEvent, platform.loginSuccessfulListener);
        Remove(platform.client->LoginFailedEvent, platform.loginFailedListener);
    }
}

// A listener on a client worker must not throw: that would end the worker.
template <class Body>
void Guarded(const char* listener, Body body) {
    try {
        body();
    } catch (const std::exception& error) {
        // The error is logged and dropped, so the steps left in the body do not run: a throw
        // before HandLoginToDispatcher, for example, leaves no login queued.
        OvoLogger::LogError("OvoPlatformController", std::string(listener) + " failed: " + error.what());
    }
}

// The delay is worked out here, when the login is queued, so the attempt count must be up to date
// before this call.
void HandLoginToDispatcher() {
    MainThreadDispatcher::AddMainThreadCallback(&OvoPlatformController::Login,
                                                OvoPlatformController::LoginDelayTimer(), false);
}

// Fields are kept one by one: a response with a new auth token and no device token replaces the
// first and leaves the stored second.
void StoreReturnedTokens(const OvoClient::LoginResponse& response) {
    if (response.__isset.authToken && !response.authToken.empty()) {
        UserLoginData::SetAuthToken(response.authToken);
    }
    if (response.__isset.ovoUserID && !response.ovoUserID.empty()) {
        UserLoginData::SetOvoUserId(response.ovoUserID);
    }
    if (response.__isset.deviceToken && !response.deviceToken.empty()) {
        UserLoginData::SetDeviceToken(response.deviceToken);
    }
}

void CompleteLoginOnMainThread() {
    std::shared_ptr<const OvoClient::LoginResponse> response;
    {
        Platform& platform = State();
        std::lock_guard lock(platform.mutex);
        // Dispose may have run between the queuing and this call; then no token is stored and no
        // event raised.
        if (platform.client == nullptr) {
            return;
        }
        // The shared pointer keeps the response alive after the lock is released.
        response = platform.client->LoginResponse();
    }
    if (response != nullptr) {
        StoreReturnedTokens(*response);
    }
    // Kept at once, so a run killed before the next save still has them.
    (void)engine::Preferences::SaveCurrent();
    // ServerTime takes the mutex itself, so this has to stay outside the scope above.
    const std::int64_t serverTime = response != nullptr && response->__isset.serverTime
                                        ? response->serverTime
                                        : OvoPlatformController::ServerTime();
    OvoLogger::Log("Logged in to the Ostra platform. Server time: " +
                   platform_clients::LongDateTimeText(serverTime));
    // Set before the event, so a listener that asks LoggedIn gets true.
    loggedIn.store(true);
    OvoPlatformController::OstraPlatformLoggedIn.Invoke();
}

void OnLoginSuccessful() {
    Guarded("OnLoginSuccessful", [] {
        {
            Platform& platform = State();
            std::lock_guard lock(platform.mutex);
            RemoveLoginListeners(platform);
        }
        // The tokens are stored on the main thread, not on this worker.
        MainThreadDispatcher::AddMainThreadCallback(&CompleteLoginOnMainThread, 0.0f, false);
    });
}

void OnLoginFailed(RequestStatus) {
    Guarded("OnLoginFailed", [] {
        {
            Platform& platform = State();
            std::lock_guard lock(platform.mutex);
            RemoveLoginListeners(platform);
        }
        int attempts = loginAttempts.load();
        // Counts and wraps in one atomic step: 0 becomes 1, 5 becomes 6, and 6 becomes 0. If
        // another thread changed the count meanwhile, the exchange reloads attempts and the sum is
        // done again.
        while (!loginAttempts.compare_exchange_weak(attempts, attempts + 1 >= 7 ? 0 : attempts + 1)) {
        }
        OvoLogger::Log("Login Failed");
        loggedIn.store(false);
        // Queued after the count has moved, so the first failure leads to a wait of 2 s, not 1 s.
        HandLoginToDispatcher();
    });
}

void OnOpenTransportCompleted(bool success) {
    Guarded("OnOpenTransportCompletedEvent", [success] {
        {
            Platform& platform = State();
            std::lock_guard lock(platform.mutex);
            // A null client means Dispose has begun, and returning here ends the chain of retries.
            if (platform.client == nullptr) {
                return;
            }
            Remove(platform.client->OpenTransportCompletedEvent, platform.openTransportListener);
        }
        OvoLogger::Log(std::string("Transport status:") + (success ? "True" : "False"));
        if (!success) {
            // Called with the lock released, since OpenTransport takes it and registers this
            // listener again.
            OvoPlatformController::OpenTransport();
            return;
        }
        HandLoginToDispatcher();
    });
}

void OnRequestFailed(RequestHandler& handler) {
    Guarded("OnRequestFailedEvent", [&handler] {
        const RequestStatus status = handler.Status();
        // Other failures are left to whoever sent the request.
        if (status != RequestStatus::FailedSessionExpired) {
            return;
        }
        OvoLogger::LogError("Request:" + handler.TypeName() + ":status:" +
                            std::string(platform_clients::ToString(status)) + "\nTrying To Re-Login");
        // Clears the login flag, and the transport's completion then queues the login. The attempt
        // count is not reset, so a count of 1 left by earlier failures makes this login wait 2 s.
        OvoPlatformController::OpenTransport();
    });
}

// The answer may come after a login has been built; that login then goes out with idfa still
// empty, and a later one carries it.
void OnAdvertisingIdentifierResponse(const std::string& advertisingId, bool, const std::string&) {
    idfa = advertisingId;
}

// Main thread, because it reads idfa without a lock. The stored tokens are read anew for each
// attempt, so a repeated login sends what the last successful one stored.
OvoClient::LoginRequest BuildLoginRequest(const std::string& apiKey) {
    OvoClient::LoginRequest request;
    request.apiKey = apiKey;
    request.authToken.Set(UserLoginData::AuthToken());
    request.deviceToken.Set(UserLoginData::DeviceToken());
    request.ovoUserID.Set(UserLoginData::OvoUserId());
    OvoClient::SessionProperties properties;
    properties.sdkVersion = std::string(OmnaraVersion::OMNARA_VERSION);
    properties.build = OmnaraConfigs::GetBuildVersionCode();
    properties.installTime = OmnaraConfigs::GetInstallationTime();
    properties.idfa.Set(idfa);
    properties.deviceModel = device::DeviceModel();
    properties.osVersion = device::DeviceIdentity::OperatingSystem();
    properties.bundleID = device::DevicePlatform::Current().applicationIdentifier;
    properties.appVersion = device::ApplicationVersion();
    // Android on every platform, as the platform expects of this game.
    properties.os = std::int32_t{1};
    request.properties = std::move(properties);
    return request;
}

}  // namespace

bool OvoPlatformController::LoggedIn() {
    return loggedIn.load();
}

int OvoPlatformController::LoginAttempts() {
    return loginAttempts.load();
}

void OvoPlatformController::SetLoginAttempts(int attempts) {
    // A negative value is stored as given; LoginDelayTimer treats it as 0.
    loginAttempts.store(attempts >= 7 ? 0 : attempts);
}

float OvoPlatformController::LoginDelayTimer() {
    // Clamped before the shift, because shifting by a negative count is undefined. A count of 0
    // gives 1 s, 3 gives 8 s and 6 gives 64 s.
    const int attempts = std::clamp(LoginAttempts(), 0, 6);
    return std::clamp(static_cast<float>(1 << attempts), 0.0f, 64.0f);
}

void OvoPlatformController::Init() {
    StartInitializing();
}

// May be called again while a client exists: the client is kept, its failure listener replaced,
// and the transport opened anew.
void OvoPlatformController::StartInitializing() {
    OvoLogger::Log("Initializing Ostra Platform");
    // Asked for first, to give the answer time to arrive before the login; without a service the
    // start goes on.
    if (device::AdvertisingIdentifier* service = device::AdvertisingIdentifier::Current()) {
        service->Request(&OnAdvertisingIdentifierResponse);
    }
    {
        Platform& platform = State();
        std::lock_guard lock(platform.mutex);
        if (platform.client == nullptr) {
            platform.console = std::make_unique<platform_clients::PlatformConsole>();
            platform.waits = std::make_unique<platform_clients::RealWaits>();
            platform.client = std::make_unique<ostra::OstraPlatformClient>(
                ostra::OstraPlatformClient::RunSettings(), *platform.console, *platform.waits);
        }
        Remove(platform.client->RequestFailedEvent, platform.requestFailedListener);
        platform.requestFailedListener = platform.client->RequestFailedEvent.Add(&OnRequestFailed);
        platform.client->Initialize(platform_clients::EnvironmentMode::Live, false);
    }
    // Outside the block above, because OpenTransport locks the same mutex.
    OpenTransport();
}

// Runs on the main thread at the start and on a client worker after a failure or an expired
// session.
void OvoPlatformController::OpenTransport() {
    loggedIn.store(false);
    Platform& platform = State();
    std::lock_guard lock(platform.mutex);
    if (platform.client == nullptr) {
        return;
    }
    Remove(platform.client->OpenTransportCompletedEvent, platform.openTransportListener);
    // Added before the transport is opened, so a quick completion is not missed.
    platform.openTransportListener =
        platform.client->OpenTransportCompletedEvent.Add(&OnOpenTransportCompleted);
    platform.client->OpenTransport();
}

void OvoPlatformController::Login() {
    const OvoAppConfig& config = OmnaraConfigs::GetCurrentConfig();
    if (config.OvoApiKey.empty()) {
        OvoLogger::LogError(
            "OmnaraSelfQA",
            "Ovo Api Key is null or empty. Please login and fetch your configs and try again");
        // Nothing is queued here, so the retries end until something opens the transport again.
        return;
    }
    OvoLogger::Log("OmnaraSelfQA", "app name:" + config.Name);
    OvoLogger::Log("Logging in the app " + OmnaraConfigs::GetCurrentAppId() + " named " + config.Name);
    // Built before the lock is taken, so the workers' listeners do not wait while storage and
    // device facts are read.
    OvoClient::LoginRequest request = BuildLoginRequest(config.OvoApiKey);
    Platform& platform = State();
    std::lock_guard lock(platform.mutex);
    // The login was queued with a delay, and the client may have been disposed in the meantime.
    if (platform.client == nullptr) {
        return;
    }
    RemoveLoginListeners(platform);
    platform.loginSuccessfulListener = platform.client->LoginSuccessfulEvent.Add(&OnLoginSuccessful);
    platform.loginFailedListener = platform.client->LoginFailedEvent.Add(&OnLoginFailed);
    OvoLogger::Log("Trying To Login");
    platform.client->Login(std::move(request));
}

void OvoPlatformController::Dispose() {
    // Raised with the mutex free, so listeners can still call Client. A second Dispose finds no
    // client and raises nothing.
    if (Client() != nullptr) {
        ClientDisposing.Invoke();
    }
    std::unique_ptr<ostra::OstraPlatformClient> client;
    {
        Platform& platform = State();
        std::lock_guard lock(platform.mutex);
        // From here on a worker's listener that takes the lock finds no client and gives up. The
        // listeners are removed through the local pointer, since RemoveLoginListeners would see a
        // null client.
        client = std::move(platform.client);
        if (client != nullptr) {
            Remove(client->RequestFailedEvent, platform.requestFailedListener);
            Remove(client->OpenTransportCompletedEvent, platform.openTransportListener);
            Remove(client->LoginSuccessfulEvent, platform.loginSuccessfulListener);
            Remove(client->LoginFailedEvent, platform.loginFailedListener);
        }
    }
    if (client != nullptr) {
        client->Close();
    }
    // Destroyed outside the lock: its workers may be waiting for it in a listener.
    client.reset();
    // Cleared after the workers are gone, so none of them can change the values again; the next
    // start waits 1 s before its first login.
    loggedIn.store(false);
    loginAttempts.store(0);
    idfa.reset();
}

// The pointer is not owned by the caller and dangles once Dispose has run.
ostra::OstraPlatformClient* OvoPlatformController::Client() {
    Platform& platform = State();
    std::lock_guard lock(platform.mutex);
    return platform.client.get();
}

// Takes the mutex, so it must not be called by code that already holds it.
std::int64_t OvoPlatformController::ServerTime() {
    Platform& platform = State();
    std::lock_guard lock(platform.mutex);
    if (platform.client != nullptr) {
        return platform.client->ServerTime().value;
    }
    return engine::DeviceClock::Current().UtcNowMilliseconds().value;
}

}  // namespace omnara
