#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "game/store/FacebookController.h"
#include "plugins/VeltoLogController.h"

namespace device {
class SocialSdk;
}

namespace quendle {

class FriendsController;
class NetworkController;
class UserController;

// The social network over the SDK the framework's start-up drives. Sign-in asks for the read
// permissions, proves the sign-in to the backend ("/fbConnect") and marks the profile linked on
// its success (whichever account it names: the caller decides about a switch), or signs out
// again. App events: custom and retention events are dropped while the SDK has not started; the
// others go to it as they are. The access token is kept in memory and never logged.
class SdkFacebookController final : public FacebookController {
public:
    static constexpr const char* PublicProfilePermission = "public_profile";
    static constexpr const char* UserFriendsPermission = "user_friends";

    SdkFacebookController();

    // The run's SDK when it is not the framework's (a test's); none: the framework's.
    std::shared_ptr<device::SocialSdk> SocialSdk;

    void Start() override;

    bool IsLoggedIn() const override;
    bool IsSdkLoggedIn() const override;
    const std::string& AccessTokenString() const override { return _accessTokenString; }
    void SigninToFacebook(SigninCallback callback) override;
    void LogoutToFacebook() override;
    void GetFacebookFriends(GraphCallback callback) override;
    void GetProfilePictureUrl(const std::string& socialId, GraphCallback callback) override;
    void GetMyProfilePictureUrl(GraphCallback callback) override;
    void AppRequest(const std::string& message, AppRequestCallback callback) override;

    void CustomEvent(const std::string& name, const EventParameters& parameters) override;
    void CustomEvent(const std::string& name, const EventParameters& parameters, float valueToSum) override;
    void LogDay1RetentionEvent() override;
    void LogDay3RetentionEvent() override;
    void LogDay7RetentionEvent() override;
    void LogCompletedTutorialEvent(const std::string& contentId, bool success) override;
    void LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                           const std::string& currency, float price, int isSubscriptionProduct) override;

private:
    // The run's SDK; null when there is none.
    device::SocialSdk* Sdk() const;
    void SendWhenStarted(const std::string& name, std::optional<float> valueToSum,
                         const EventParameters& parameters);
    void OnSdkSignin(SigninCallback callback);
    void GraphGet(std::string path, GraphCallback callback);

    std::string _accessTokenString;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<FriendsController> _friendsController;
    velto::VeltoLogController _logger;
};

}  // namespace quendle
