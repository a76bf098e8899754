/*
 * Signs the profile in and then keeps an ID token fresh, using routines that run on the owning
 * component. Once the analytics module is ready, sign-in attempts repeat until a user id is set.
 * The first successful answer stores the account and starts the token routine, which runs for as
 * long as the owner keeps it. Service answers arrive through callbacks that check the owner before
 * touching this object, and the hooks tell the owner about sign-ins and tokens.
 */
#include "game/meta/profile/ProfileSignIn.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/time/DeviceClock.h"
#include "game/meta/profile/AnalyticsModuleReadiness.h"

namespace quendle {

ProfileSignIn::ProfileSignIn(engine::Component& owner, const User& profile, Hooks hooks)
    : _owner(owner), _profile(profile), _hooks(std::move(hooks)) {}

engine::Routine ProfileSignIn::WaitNorvoToInitFirebase() {
    const auto ready = [] { return AnalyticsModuleReadiness::IsInitCompleted(); };
    co_await engine::WaitUntil(ready);
    SetFirebaseAvailable(true);
    _owner.StartRoutine(InitializeFirebase());
}

engine::Routine ProfileSignIn::InitializeFirebase() {
    // A new attempt every minute, whether or not the last one has answered.
    while (!IsLoggedIn()) {
        co_await engine::NextFrame();
        SignIn();
        co_await engine::WaitForSeconds(SignInRetrySeconds);
    }
}

device::AnonymousAuth::SignInAnswer ProfileSignIn::Answer() {
    // The owner owns this object, so a live owner means that this is still valid. The check has to
    // come before any member is touched.
    const engine::ObjectRef<engine::Component> owner(&_owner);
    return [owner, this](device::AuthOutcome outcome, const device::AuthAccount& account,
                         const std::string& error) {
        if (owner.Get() != nullptr) {
            OnSignInAnswer(outcome, account, error);
        }
    };
}

void ProfileSignIn::SignIn() {
    device::AnonymousAuth* auth = device::AnonymousAuth::Current();
    if (auth == nullptr) {
        engine::Log::Error("SignInAnonymouslyAsync encountered an error: no authentication service");
        return;
    }
    // The credential is used only while it belongs to the account the profile names now; otherwise
    // the attempt is anonymous.
    if (_linked && _linked->userId == _profile.UserId) {
        auth->SignInWithPassword(_linked->userId, _linked->password, Answer());
    } else {
        auth->SignInAnonymously(Answer());
    }
}

void ProfileSignIn::OnSignInAnswer(device::AuthOutcome outcome, const device::AuthAccount& account,
                                   const std::string& error) {
    if (outcome == device::AuthOutcome::Cancelled) {
        engine::Log::Error("SignInAnonymouslyAsync was canceled.");
        return;
    }
    if (outcome == device::AuthOutcome::Failed) {
        engine::Log::Error("SignInAnonymouslyAsync encountered an error: " + error);
        return;
    }
    // Attempts still out when the first one succeeded answer with the same account.
    if (!_account) {
        _account = account;
        SetSignedInUserId(account.userId);
    }
    engine::Log::Info("User signed in successfully: " + account.displayName);
    // Several attempts may succeed, but only one token routine may run. The signedIn hook below
    // runs for each success.
    if (!_tokenRoutineStarted) {
        _tokenRoutineStarted = true;
        _owner.StartRoutine(UpdateToken());
    }
    if (_hooks.signedIn) {
        _hooks.signedIn();
    }
}

engine::Routine ProfileSignIn::UpdateToken() {
    const auto inFlight = [this] { return _tokenRequestInFlight; };
    while (true) {
        const std::int64_t now = engine::DeviceClock::Current().UtcNowMilliseconds().value;
        device::AnonymousAuth* auth = device::AnonymousAuth::Current();
        // The first token is requested at once because no time is stored yet. After that, a
        // difference of 1,800,000 ms is needed. The absolute value means that a device clock set
        // back by 30 minutes or more also triggers a refresh.
        if (auth != nullptr && _account &&
            (!_lastTokenTime || std::llabs(now - *_lastTokenTime) >= TokenRefreshMilliseconds)) {
            // Raised before the call: if the answer came from inside it, raising the flag
            // afterwards would leave it set and the routine waiting for good.
            _tokenRequestInFlight = true;
            const engine::ObjectRef<engine::Component> owner(&_owner);
            auth->GetIdToken(*_account, true,
                             [owner, this](device::AuthOutcome outcome, const std::string& token,
                                           const std::string& error) {
                                 if (owner.Get() != nullptr) {
                                     OnTokenAnswer(outcome, token, error);
                                 }
                             });
        }
        co_await engine::WaitForSeconds(TokenCheckSeconds);
        // A slow answer holds the loop here, so two token requests never overlap.
        co_await engine::WaitWhile(inFlight);
    }
}

void ProfileSignIn::OnTokenAnswer(device::AuthOutcome outcome, const std::string& token,
                                  const std::string& error) {
    // Cleared before the outcome is looked at, since the token routine waits on it. After a
    // failure the stored time is unchanged, so the next check asks again.
    _tokenRequestInFlight = false;
    if (outcome == device::AuthOutcome::Cancelled) {
        engine::Log::Error("Token Task was canceled.");
        return;
    }
    if (outcome == device::AuthOutcome::Failed) {
        engine::Log::Error("Token Task encountered an error: " + error);
        return;
    }
    // An empty answer changes nothing: the token is asked for again at the next check.
    if (token.empty()) {
        return;
    }
    engine::Log::Info("Token Get Success");
    SetToken(token);
    _lastTokenTime = engine::DeviceClock::Current().UtcNowMilliseconds().value;
}

void ProfileSignIn::SetToken(std::string token) {
    // An empty token is ignored, so a token already held is never erased here.
    if (token.empty()) {
        return;
    }
    _token = std::move(token);
    if (_hooks.tokenReceived) {
        _hooks.tokenReceived();
    }
}

void ProfileSignIn::SetSignedInUserId(std::string userId) {
    _signedInUserId = std::move(userId);
}

void ProfileSignIn::KeepCredential(const std::string& userId, std::string password) {
    _password = std::move(password);
    // With either part empty, only the password in memory changes; the linked credential and the
    // stored one stay as they were.
    if (userId.empty() || _password.empty()) {
        return;
    }
    _linked = LinkedAccountCredential{userId, _password};
    // A failed write is only logged, and the credential still serves sign-ins during this run.
    if (!_linked->Write()) {
        engine::Log::Warning("UserController: the linked account's credential cannot be stored");
    }
}

void ProfileSignIn::ReadCredential() {
    std::optional<LinkedAccountCredential> stored = LinkedAccountCredential::Read();
    if (stored && !_profile.UserId.empty() && stored->userId == _profile.UserId) {
        // The password is copied before the credential is moved away. A stored credential for
        // another account changes nothing.
        _password = stored->password;
        _linked = std::move(stored);
    }
}

}  // namespace quendle
