#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/event/EventToken.h"
#include "engine/json/JsonValue.h"
#include "plugins/VeltoLogController.h"

namespace device {
class PushService;
struct PushNotification;
struct PushOpenResult;
struct PushPermissionChange;
struct PushSubscriptionChange;
}  // namespace device

namespace quendle {

// The game's push notifications: starts the push service when it wakes (never asking the
// player's permission by itself), keeps the device's registration (the service's user id and
// push token, which no log line shows) in the preferences, logs received and opened
// notifications, and can post a notification to this very device.
class OneSignalController : public engine::Component {
public:
    using PostCallback = std::function<void(bool sent, const std::string& notificationId)>;

    static constexpr std::string_view PushUserIdKey = "PushUserId";
    static constexpr std::string_view PushTokenKey = "PushToken";
    static constexpr std::string_view SubscribeStatusKey = "OneSignalNotificationSubscribeStatus";

    // (wasSubscribed, isSubscribed, pushUserId, pushToken), after each subscription change.
    static inline engine::Event<bool, bool, const std::string&, const std::string&> OnNotificationSubscribe;
    // (accepted, pushUserId, pushToken); empty texts when refused.
    static inline engine::Event<bool, const std::string&, const std::string&> OnNotificationPrompt;
    // The body of a notification the player opened.
    static inline engine::Event<const std::string&> OnNotificationOpen;

    // The service's app id and the sender id of the phone's push channel (settings).
    std::string _oneSignalAppId;
    std::string _googleSenderId;

    // Empty when absent; writing an empty text deletes the key.
    static std::string PushUserId();
    static void SetPushUserId(const std::string& value);
    static std::string PushToken();
    static void SetPushToken(const std::string& value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Never prompts: logs when the device is already subscribed.
    virtual void RegisterForPushNotifications();
    void HandleNotificationReceived(const device::PushNotification& notification);
    void HandleNotificationOpened(const device::PushOpenResult& result);
    void OnPermissionObserver(const device::PushPermissionChange& change);
    void OnSubscriptionObserver(const device::PushSubscriptionChange& change);
    void OnPromptForPushNotificationsResponse(bool accepted);
    void UserAcceptedConsent();
    bool IsUserProvidedConsent() const;

    // Posts to this device after the delay; the callback gets (true, the notification's id) or
    // (false, "").
    void SchedulePushNotification(const std::string& message, std::chrono::seconds delay,
                                  PostCallback callback);
    void SchedulePushNotificationFromTemplate(const std::string& templateId, std::chrono::seconds delay,
                                              PostCallback callback);
    void SendPushNotification(const engine::JsonValue& notification, PostCallback callback);
    void ClearAllNotifications();

private:
    // The "send_after" time: the device's UTC now plus the delay.
    static std::string SendAfter(std::chrono::seconds delay);
    bool HasPushUserId(std::string_view operation, const PostCallback& callback) const;

    device::PushService* _service = nullptr;
    engine::EventToken _permissionToken;
    engine::EventToken _subscriptionToken;
    bool _observing = false;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "OneSignalController"};
};

}  // namespace quendle
