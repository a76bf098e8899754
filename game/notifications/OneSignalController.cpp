/*
 * Connects the game to the device's push service and keeps the resulting registration in the
 * preferences. Awake takes the current service and configures it, OnEnable and OnDisable attach
 * and detach the change observers, and OnDestroy lets go of the handlers, so Awake has to run
 * before the rest is of use. A subscription change flows from the service into the stored user id
 * and token, and then out through a static event. Scheduling reads that stored user id back,
 * builds a JSON request addressed to it and hands it to SendPushNotification, whose callback
 * reports the outcome.
 */
#include "game/notifications/OneSignalController.h"

#include <memory>
#include <utility>

#include "device/push/PushService.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "game/store/UniversalDateText.h"

namespace quendle {
namespace {

using velto::VeltoLogLevels;

constexpr std::string_view DefaultActionId = "__DEFAULT__";

std::string Stored(std::string_view key) {
    return engine::Preferences::Current().GetString(key);
}

void Store(std::string_view key, const std::string& value) {
    // An absent key reads back as an empty text, so deleting it here loses nothing for readers and
    // leaves no trace of a dropped registration.
    if (value.empty()) {
        engine::Preferences::Current().DeleteKey(key);
    } else {
        engine::Preferences::Current().SetString(key, value);
    }
}

// The service this controller started, while it is still the device's.
device::PushService* Live(device::PushService* service) {
    // Only the addresses are compared, so a pointer to a service that has since been replaced or
    // cleared is not followed. Code that runs after Awake asks here each time instead of using
    // _service directly.
    return service != nullptr && device::PushService::Current() == service ? service : nullptr;
}

}  // namespace

std::string OneSignalController::PushUserId() {
    return Stored(PushUserIdKey);
}

void OneSignalController::SetPushUserId(const std::string& value) {
    Store(PushUserIdKey, value);
}

std::string OneSignalController::PushToken() {
    return Stored(PushTokenKey);
}

void OneSignalController::SetPushToken(const std::string& value) {
    Store(PushTokenKey, value);
}

void OneSignalController::Awake() {
    _logController.Log("One Signal Initializing!");
    _service = device::PushService::Current();
    // The pointer stays null in this case, so Live turns the later calls into no-ops or failure
    // answers.
    if (_service == nullptr) {
        _logController.Log(VeltoLogLevels::Error, "This device has no push service");
        return;
    }
    // The settings and handlers go in between Start and EndStart. Turning the automatic prompt off
    // before EndStart is what keeps waking from asking the player.
    _service->Start(_oneSignalAppId, _googleSenderId);
    _service->SetSettings({{"kOSSettingsAutoPrompt", false}, {"kOSSettingsInAppLaunchURL", true}});
    _service->SetInFocusDisplay(device::InFocusDisplay::Notification);
    // Both handlers capture this, so they must not outlive the controller; OnDestroy replaces them
    // with empty ones.
    _service->SetReceivedHandler(
        [this](const device::PushNotification& n) { HandleNotificationReceived(n); });
    _service->SetOpenedHandler([this](const device::PushOpenResult& r) { HandleNotificationOpened(r); });
    _service->EndStart();
}

void OneSignalController::OnEnable() {
    device::PushService* service = Live(_service);
    // The flag keeps a second enable from adding the observers again, which would log and store
    // each change twice and lose the first pair of tokens.
    if (service == nullptr || _observing) {
        return;
    }
    _permissionToken = service->PermissionChanged().Add(
        [this](const device::PushPermissionChange& change) { OnPermissionObserver(change); });
    _subscriptionToken = service->SubscriptionChanged().Add(
        [this](const device::PushSubscriptionChange& change) { OnSubscriptionObserver(change); });
    _observing = true;
}

void OneSignalController::OnDisable() {
    // The tokens belong to the service that issued them, so they are handed back only while that
    // service is still the current one.
    if (device::PushService* service = Live(_service); service != nullptr && _observing) {
        service->PermissionChanged().Remove(_permissionToken);
        service->SubscriptionChanged().Remove(_subscriptionToken);
    }
    // Cleared even when the service is gone, so that a later OnEnable is free to subscribe again.
    _observing = false;
}

void OneSignalController::OnDestroy() {
    if (device::PushService* service = Live(_service)) {
        // Takes back the lambdas set in Awake, which point at this object. The two change
        // observers are not touched here; removing them is the work of OnDisable.
        service->SetReceivedHandler({});
        service->SetOpenedHandler({});
    }
    _service = nullptr;
}

void OneSignalController::RegisterForPushNotifications() {
    // OnSubscriptionObserver writes this status as 1 or 0, and a device that never subscribed has
    // no value, so only a current subscription is logged.
    if (engine::Preferences::Current().GetInt(SubscribeStatusKey) == 1) {
        _logController.Log("Already Subscribed To Notifications!");
    }
}

void OneSignalController::HandleNotificationReceived(const device::PushNotification& notification) {
    _logController.Log("Notification Received!");
    _logController.Log("HandleNotificationReceived Message -> " + notification.body);
}

void OneSignalController::HandleNotificationOpened(const device::PushOpenResult& result) {
    _logController.Log("Notification Opened!");
    _logController.Log("HandleNotificationOpened Message -> " + result.notification.body);
    // Raised before the action id is looked at, so listeners hear of an opening whether or not a
    // button was involved. An empty action id then ends the method without a further log line.
    OnNotificationOpen.Invoke(result.notification.body);
    if (result.actionId.empty()) {
        return;
    }
    if (result.actionId == DefaultActionId) {
        _logController.Log(VeltoLogLevels::Error, "No button clicked!");
    } else {
        _logController.Log(VeltoLogLevels::Error, "Pressed ButtonId > " + result.actionId);
    }
}

void OneSignalController::OnPermissionObserver(const device::PushPermissionChange& change) {
    // The states are logged as the numbers of their enum values, for example "0 <-> 2".
    _logController.Log("OnPermissionObserver -> State Change From Status > " +
                       std::to_string(static_cast<int>(change.from)) + " <-> " +
                       std::to_string(static_cast<int>(change.to)));
}

void OneSignalController::OnSubscriptionObserver(const device::PushSubscriptionChange& change) {
    const bool was = change.from.subscribed;
    const bool is = change.to.subscribed;
    _logController.Log(std::string("OnSubscriptionObserver -> State Change From Subscribed > ") +
                       (was ? "True" : "False") + " <-> " + (is ? "True" : "False"));
    // When the device is no longer subscribed, empty texts are stored, which deletes both keys
    // even if the change still carries the old id and token.
    SetPushUserId(is ? change.to.userId : std::string());
    SetPushToken(is ? change.to.pushToken : std::string());
    _logController.Log(is ? "The push user id and push token changed"
                          : "The push user id and push token were removed");
    engine::Preferences::Current().SetInt(SubscribeStatusKey, is ? 1 : 0);
    // The preferences are written first because the event's arguments are read back from them. A
    // listener that reads the stored values itself therefore sees the same registration as the one
    // it is passed.
    OnNotificationSubscribe.Invoke(was, is, PushUserId(), PushToken());
}

void OneSignalController::OnPromptForPushNotificationsResponse(bool accepted) {
    _logController.Log(std::string("OnPromptForPushNotificationsResponse -> ") +
                       (accepted ? "True" : "False"));
    // A refusal passes empty texts even if a registration is still stored, so listeners must not
    // take them as a sign that the keys are gone.
    if (accepted) {
        OnNotificationPrompt.Invoke(true, PushUserId(), PushToken());
    } else {
        OnNotificationPrompt.Invoke(false, "", "");
    }
}

void OneSignalController::UserAcceptedConsent() {
    // Consent is passed on once: after the service reports it as given, further calls stop at this
    // test.
    if (device::PushService* service = Live(_service); service != nullptr && !IsUserProvidedConsent()) {
        service->ProvideUserConsent(true);
    }
}

bool OneSignalController::IsUserProvidedConsent() const {
    const device::PushService* service = Live(_service);
    // Without a live service the answer is false, the same as for consent not yet given.
    return service != nullptr && service->UserProvidedConsent();
}

std::string OneSignalController::SendAfter(std::chrono::seconds delay) {
    const engine::UnixSeconds now = engine::DeviceClock::Current().UtcNowSeconds();
    // Counted in whole UTC seconds: at 23:30:00 a delay of 90 seconds gives 23:31:30. The device's
    // own clock is used, so a wrong clock shifts the delivery by the same amount.
    return UniversalFullDateTime({now.value + delay.count()});
}

// A gate for the scheduling methods. When it returns false it has already run the callback with
// (false, ""), so the caller must simply return and not answer a second time.
bool OneSignalController::HasPushUserId(std::string_view operation, const PostCallback& callback) const {
    if (!PushUserId().empty()) {
        return true;
    }
    _logController.Log(VeltoLogLevels::Warning, std::string(operation) + " PushUserId Empty!");
    if (callback) {
        callback(false, "");
    }
    return false;
}

void OneSignalController::SchedulePushNotification(const std::string& message, std::chrono::seconds delay,
                                                   PostCallback callback) {
    _logController.Log("SchedulePushNotification Message -> " + message);
    // The check borrows the callback and has to come before the std::move below, which would leave
    // it nothing to call.
    if (!HasPushUserId("SchedulePushNotification", callback)) {
        return;
    }
    // The inner braces decide the JSON shape: "contents" becomes an object with the key "en",
    // while "include_player_ids" becomes an array holding the one stored user id.
    SendPushNotification({{"contents", {{"en", message}}},
                          {"include_player_ids", {PushUserId()}},
                          {"send_after", SendAfter(delay)}},
                         std::move(callback));
}

void OneSignalController::SchedulePushNotificationFromTemplate(const std::string& templateId,
                                                               std::chrono::seconds delay,
                                                               PostCallback callback) {
    _logController.Log("SchedulePushNotificationFromTemplate Template Id > " + templateId);
    if (!HasPushUserId("SchedulePushNotificationFromTemplate", callback)) {
        return;
    }
    // The text comes from the template, so there is no "contents" here; addressing and timing
    // match the plain message.
    SendPushNotification({{"template_id", templateId},
                          {"include_player_ids", {PushUserId()}},
                          {"send_after", SendAfter(delay)}},
                         std::move(callback));
}

void OneSignalController::SendPushNotification(const engine::JsonValue& notification, PostCallback callback) {
    device::PushService* service = Live(_service);
    if (service == nullptr) {
        _logController.Log(VeltoLogLevels::Warning, "Can't send Push Notification!");
        if (callback) {
            callback(false, "");
        }
        return;
    }
    // The success and failure lambdas both need the callback, so it moves into one shared object
    // that lives as long as either lambda does. An empty callback is allowed and is tested when
    // the answer arrives.
    auto shared = std::make_shared<PostCallback>(std::move(callback));
    auto answer = [shared](bool sent, const std::string& id) {
        if (*shared) {
            (*shared)(sent, id);
        }
    };
    // A copy of the logger is captured in place of this, because the reply may come after the
    // controller has been destroyed.
    velto::VeltoLogController log = _logController;
    service->PostNotification(
        notification,
        [answer, log](const engine::JsonValue& reply) {
            const auto id = reply.find("id");
            // A numeric id is turned into text, so 42 reaches the callback as "42"; a non-empty
            // text id is passed on unchanged. A reply without a usable id, such as an empty
            // string, counts as not sent even though it came through the success handler.
            if (id != reply.end() && id->is_number_integer()) {
                answer(true, id->dump());
            } else if (id != reply.end() && id->is_string() && !id->get<std::string>().empty()) {
                answer(true, id->get<std::string>());
            } else {
                answer(false, "");
            }
            log.Log("Push Scheduled!");
        },
        [answer, log](const engine::JsonValue&) {
            answer(false, "");
            log.Log("Can't send Push Notification!");
        });
}

void OneSignalController::ClearAllNotifications() {
    if (device::PushService* service = Live(_service)) {
        service->ClearNotifications();
    }
}

}  // namespace quendle
