#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "device/auth/AnonymousAuth.h"

namespace engine {
class HttpClient;
class MainThreadQueue;
}  // namespace engine

namespace device {

// The anonymous authentication on this machine: a small JSON protocol over HTTPS to the
// service's address (a setting), with the certificate checked as always.
//   POST <address>/signInAnonymously {"deviceCredential"} -> {"userId","displayName","refreshToken"}
//   POST <address>/signInWithPassword {"userId","password"} -> {"userId","displayName","refreshToken"}
//   POST <address>/token {"userId","refreshToken","forceRefresh"} -> {"idToken"}
// The device credential, a random secret made on the first sign-in, is kept in the data folder
// (owner-only), so the service gives this device the same account every time. Without an
// address, or when the service cannot be reached or answers otherwise, the answer is a failure,
// as the real service's is offline. Answers run on the main thread.
class LocalAnonymousAuth final : public AnonymousAuth {
public:
    static constexpr const char* CredentialFileName = "device_credential";
    // The largest stored credential taken; a new one is 64 hex digits.
    static constexpr std::size_t MaxCredentialBytes = 256;
    static constexpr const char* SignInPath = "/signInAnonymously";
    static constexpr const char* PasswordSignInPath = "/signInWithPassword";
    static constexpr const char* TokenPath = "/token";

    LocalAnonymousAuth(engine::MainThreadQueue& mainThread, std::string address, std::string caFile);
    ~LocalAnonymousAuth() override;

    void SignInAnonymously(SignInAnswer answer) override;
    void SignInWithPassword(const std::string& userId, const std::string& password,
                            SignInAnswer answer) override;
    void GetIdToken(const AuthAccount& account, bool forceRefresh, TokenAnswer answer) override;

private:
    // The stored credential, or a new one stored now; empty (with the reason) when neither works.
    std::string DeviceCredential(std::string& error) const;
    void Post(const std::string& path, std::string body,
              std::function<void(AuthOutcome, const std::string& body, const std::string& error)> done);

    engine::MainThreadQueue& _mainThread;
    std::string _address;
    std::unique_ptr<engine::HttpClient> _http;
};

}  // namespace device
