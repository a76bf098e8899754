#pragma once

#include <functional>
#include <string>

namespace device {

// How an answer of the authentication service ended.
enum class AuthOutcome { Completed, Failed, Cancelled };

// An account of the app-analytics service's anonymous authentication.
struct AuthAccount final {
    std::string userId;
    std::string displayName;
    // The service's own secret for the account's tokens; never shown.
    std::string refreshToken;
};

// The phone's anonymous authentication: an anonymous sign-in that gives an account (the same
// user id on a device every time), a sign-in to an account the game's backend gave a password
// for (the account a social login belongs to), and the account's ID token, which the game's
// backend takes as its session. Every answer comes later, on the main thread, exactly once:
// completed, failed (with the error's text, which names no token, id or credential) or cancelled.
class AnonymousAuth {
public:
    using SignInAnswer = std::function<void(AuthOutcome, const AuthAccount&, const std::string& error)>;
    using TokenAnswer =
        std::function<void(AuthOutcome, const std::string& idToken, const std::string& error)>;

    virtual ~AnonymousAuth() = default;

    virtual void SignInAnonymously(SignInAnswer answer) = 0;
    virtual void SignInWithPassword(const std::string& userId, const std::string& password,
                                    SignInAnswer answer) = 0;
    virtual void GetIdToken(const AuthAccount& account, bool forceRefresh, TokenAnswer answer) = 0;

    // The service of this run; null until one is installed (the game's installer does).
    static AnonymousAuth* Current();
    // Installs a service (nullptr removes it); returns the previous one.
    static AnonymousAuth* SetCurrent(AnonymousAuth* auth);

protected:
    AnonymousAuth() = default;
    AnonymousAuth(const AnonymousAuth&) = default;
    AnonymousAuth& operator=(const AnonymousAuth&) = default;
};

}  // namespace device
