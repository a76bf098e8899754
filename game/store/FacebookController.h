#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/social/SocialSdk.h"
#include "engine/core/Component.h"
#include "game/records/FbConnectResponseDTO.h"

namespace quendle {

// The game's glue to the social network: the sign-in that links the profile to a social account
// through the backend, sign-out, the graph requests for friends and pictures, app requests, and
// the app events the analytics fan-out chooses. The working controller of the starter scene
// overrides these; on its own the app events send nothing.
class FacebookController : public engine::Component {
public:
    // An app event's parameters in the order they are added; integers as decimal text.
    using EventParameters = std::vector<std::pair<std::string, std::string>>;
    // Whether the profile is now linked, and the backend's answer when it is.
    using SigninCallback =
        std::function<void(bool success, const std::optional<FbConnectResponseDTO>& answer)>;
    using GraphCallback = std::function<void(const device::SocialGraphResult&)>;
    using AppRequestCallback = std::function<void(const device::SocialAppRequestResult&)>;

    // Linked: the SDK has a signed-in user and the profile says the account is linked.
    virtual bool IsLoggedIn() const = 0;
    // The SDK's own signed-in state, whatever the profile says.
    virtual bool IsSdkLoggedIn() const = 0;
    // The access token's text of the last successful sign-in; in memory only, never logged.
    virtual const std::string& AccessTokenString() const = 0;
    virtual void SigninToFacebook(SigninCallback callback) = 0;
    virtual void LogoutToFacebook() = 0;
    virtual void GetFacebookFriends(GraphCallback callback) = 0;
    virtual void GetProfilePictureUrl(const std::string& socialId, GraphCallback callback) = 0;
    virtual void GetMyProfilePictureUrl(GraphCallback callback) = 0;
    virtual void AppRequest(const std::string& message, AppRequestCallback callback) = 0;

    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) {
        (void)name;
        (void)parameters;
    }
    virtual void CustomEvent(const std::string& name, const EventParameters& parameters, float valueToSum) {
        (void)name;
        (void)parameters;
        (void)valueToSum;
    }
    virtual void LogDay1RetentionEvent() {}
    virtual void LogDay3RetentionEvent() {}
    virtual void LogDay7RetentionEvent() {}
    virtual void LogCompletedTutorialEvent(const std::string& contentId, bool success) {
        (void)contentId;
        (void)success;
    }
    virtual void LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                                   const std::string& currency, float price, int isSubscriptionProduct) {
        (void)numItems;
        (void)contentType;
        (void)contentId;
        (void)currency;
        (void)price;
        (void)isSubscriptionProduct;
    }
};

}  // namespace quendle
