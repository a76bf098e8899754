#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/ambient/Ambient.h"
#include "engine/event/Event.h"
#include "engine/json/JsonValue.h"

namespace device {

// How a push notification that arrives while the app is in front is presented.
enum class InFocusDisplay { None, InAppAlert, Notification };

// Whether the player lets the app show notifications.
enum class PushPermission { NotDetermined = 0, Denied = 1, Authorized = 2 };

struct PushPermissionChange final {
    PushPermission from = PushPermission::NotDetermined;
    PushPermission to = PushPermission::NotDetermined;
};

// The device's registration with the push service. The user id and the token name this device
// to the service: they are kept, never logged.
struct PushSubscriptionState final {
    bool subscribed = false;
    std::string userId;
    std::string pushToken;
};

struct PushSubscriptionChange final {
    PushSubscriptionState from;
    PushSubscriptionState to;
};

struct PushNotification final {
    std::string body;
};

struct PushOpenResult final {
    PushNotification notification;
    // The button the player pressed, "__DEFAULT__" for the notification itself; empty when the
    // service reports none.
    std::string actionId;
};

// The push-notification service as the game uses it: started once with its ids, settings and
// handlers; observers of permission and subscription changes; posts of notifications, whose
// answers (a JSON object, on success one that may hold "id") come later on the main thread;
// clearing the app's notifications; the player's consent.
class PushService {
public:
    using ReceivedHandler = std::function<void(const PushNotification&)>;
    using OpenedHandler = std::function<void(const PushOpenResult&)>;
    using PostAnswer = std::function<void(const engine::JsonValue& answer)>;

    virtual ~PushService() = default;

    // The start-up, in this order: Start, the settings, the display, the handlers, EndStart.
    virtual void Start(const std::string& appId, const std::string& senderId) = 0;
    virtual void SetSettings(const std::map<std::string, bool>& settings) = 0;
    virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
    // An empty handler removes the one set.
    virtual void SetReceivedHandler(ReceivedHandler handler) = 0;
    virtual void SetOpenedHandler(OpenedHandler handler) = 0;
    virtual void EndStart() = 0;

    virtual engine::Event<const PushPermissionChange&>& PermissionChanged() = 0;
    virtual engine::Event<const PushSubscriptionChange&>& SubscriptionChanged() = 0;

    virtual void PostNotification(const engine::JsonValue& data, PostAnswer onSuccess,
                                  PostAnswer onFailure) = 0;
    virtual void ClearNotifications() = 0;
    virtual bool UserProvidedConsent() const = 0;
    virtual void ProvideUserConsent(bool consent) = 0;

    // The service of this run; null until one is installed (the game's installer does).
    static PushService* Current() { return _current.Get(); }
    // Installs a service (nullptr removes it); returns the previous one.
    static PushService* SetCurrent(PushService* service) { return _current.Set(service); }

protected:
    PushService() = default;
    PushService(const PushService&) = default;
    PushService& operator=(const PushService&) = default;

private:
    static inline constinit engine::Ambient<PushService*> _current;
};

}  // namespace device
