#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "device/auth/AnonymousAuth.h"
#include "engine/routine/Routine.h"
#include "game/meta/profile/LinkedAccountCredential.h"
#include "game/records/User.h"

namespace engine {
class Component;
}  // namespace engine

namespace quendle {

// The profile's sign-in, once the framework's analytics module is ready: a sign-in attempt every
// 60 s of game time until one succeeds, then the ID token, asked for at once and again (forced)
// once 30 minutes have passed, checked every 10 s. The attempt is anonymous, or, when the profile
// names an account a social login switched it to and that account's credential is kept, with the
// credential. Neither tokens, passwords nor user ids are written to the log.
class ProfileSignIn final {
public:
    static constexpr double SignInRetrySeconds = 60.0;
    static constexpr double TokenCheckSeconds = 10.0;
    static constexpr std::int64_t TokenRefreshMilliseconds = 30 * 60 * 1000;

    struct Hooks {
        // After each fresh token.
        std::function<void()> tokenReceived;
        // After each successful sign-in answer.
        std::function<void()> signedIn;
    };

    // The routines run on the owner, which owns this sign-in; answers that come after the owner
    // is destroyed are dropped.
    ProfileSignIn(engine::Component& owner, const User& profile, Hooks hooks);

    engine::Routine WaitNorvoToInitFirebase();
    engine::Routine InitializeFirebase();
    engine::Routine UpdateToken();
    bool IsTokenRoutineRunning() const { return _tokenRoutineStarted; }

    const std::string& Token() const { return _token; }
    void SetToken(std::string token);
    void SetSignedInUserId(std::string userId);
    std::string GetUserId() const { return _signedInUserId.value_or(std::string()); }
    bool IsLoggedIn() const { return _signedInUserId.has_value(); }
    bool IsFirebaseAvailable() const { return _isFirebaseAvailable; }
    void SetFirebaseAvailable(bool available) { _isFirebaseAvailable = available; }

    // The password of the account the profile is linked to; empty when there is none.
    const std::string& Password() const { return _password; }
    // Keeps the password of an account; the credential is stored, before the profile naming the
    // account is, so that later starts sign in to it.
    void KeepCredential(const std::string& userId, std::string password);
    // Takes the stored credential when it belongs to the account the profile names.
    void ReadCredential();

private:
    void SignIn();
    void OnSignInAnswer(device::AuthOutcome outcome, const device::AuthAccount& account,
                        const std::string& error);
    void OnTokenAnswer(device::AuthOutcome outcome, const std::string& token, const std::string& error);
    device::AnonymousAuth::SignInAnswer Answer();

    engine::Component& _owner;
    const User& _profile;
    Hooks _hooks;
    std::string _password;
    std::optional<LinkedAccountCredential> _linked;
    std::string _token;
    std::optional<std::string> _signedInUserId;
    bool _isFirebaseAvailable = false;
    std::optional<device::AuthAccount> _account;
    // Device UTC milliseconds of the last token; none before the first.
    std::optional<std::int64_t> _lastTokenTime;
    bool _tokenRequestInFlight = false;
    bool _tokenRoutineStarted = false;
};

}  // namespace quendle
