#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/sprite/Texture.h"

namespace device {

// The parameters of one app event, in the order they were added; names are unique.
using AppEventParameters = std::vector<std::pair<std::string, std::string>>;

// The signed-in user's access token: its text and the social network's id of the user.
struct SocialAccessToken {
    std::string tokenString;
    std::string userId;
};

// How a sign-in ended: cancelled by the user, failed with an error, or signed in.
struct SocialLoginResult {
    bool cancelled = false;
    std::string error;
};

// A graph request's answer: on error the raw text says why; otherwise the raw text is the JSON
// answer, the map its object, and a picture request carries the picture.
struct SocialGraphResult {
    bool error = false;
    std::string rawResult;
    engine::JsonValue resultDictionary = engine::JsonValue::object();
    std::shared_ptr<const engine::Texture> texture;
};

// An app request's answer: its raw text, and whether it was cancelled or failed.
struct SocialAppRequestResult {
    bool cancelled = false;
    std::string error;
    std::string rawResult;
};

// The social network's SDK as the framework's start-up, the game's sign-in and its app events
// drive it. Answers come on the main thread, later, never inside the call.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the SDK. onInitComplete is called on the main thread when the start has ended,
    // whether or not it succeeded: IsInitialized tells which.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    // Turns on the app events (install and session reports); refused while not initialised.
    virtual void ActivateApp() = 0;
    // Logs an app event with an optional value to sum; refused (and dropped) while not
    // initialised, and for a name or parameters the SDK does not take.
    virtual void LogAppEvent(std::string name, std::optional<float> valueToSum,
                             AppEventParameters parameters) = 0;
    // Logs a purchase with its price and currency; refused (and dropped) while not initialised.
    virtual void LogPurchase(float price, std::string currency, AppEventParameters parameters) = 0;

    // Signs the user in, asking for the read permissions in order; refused (an error answer)
    // while not initialised.
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const SocialLoginResult&)> onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    // None while no user is signed in.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;
    // A graph GET of a path such as "me/friends" or "me/picture?height=100", as the signed-in user.
    virtual void GraphGet(std::string path, std::function<void(const SocialGraphResult&)> onResult) = 0;
    // Asks the user to send an app request with the message to friends they choose.
    virtual void AppRequest(std::string message,
                            std::function<void(const SocialAppRequestResult&)> onResult) = 0;
};

}  // namespace device
