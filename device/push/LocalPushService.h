#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/push/PushService.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"
#include "engine/json/JsonFields.h"

namespace device {

// One scripted happening of the push service, after a time from the end of its start-up.
//   "subscription": the device's registration becomes {subscribed, userId, pushToken}
//   "permission":   the player's permission becomes `permission` (0 not asked, 1 denied, 2 granted)
//   "received":     a notification with `body` arrives while the app runs
//   "opened":       the player opens a notification with `body`, pressing `actionId` (may be empty)
struct PushScriptStep final {
    double afterSeconds = 0.0;
    std::string kind;
    bool subscribed = false;
    std::string userId;
    std::string pushToken;
    int permission = 0;
    std::string body;
    std::string actionId;
    QUENDLE_JSON_FIELDS(PushScriptStep, afterSeconds, kind, subscribed, userId, pushToken, permission, body,
                        actionId)

    // Why the step cannot happen; empty when it can.
    std::string Error() const;
};

// The settings record of the stand-in below.
struct PushServiceSettings final {
    static constexpr std::string_view SettingsName = "PushService";
    // How posts are answered: after a delay, the first ones failing, or never.
    StandInAnswers post;
    // A successful post's answer holds the notification's "id".
    bool postAnswersWithId = true;
    bool consentGiven = false;
    std::vector<PushScriptStep> script;
    QUENDLE_JSON_FIELDS(PushServiceSettings, post, postAnswersWithId, consentGiven, script)

    // What is wrong with each step that cannot happen, "script[N]: why"; empty when all can.
    std::vector<std::string> ScriptErrors() const;
};

// The push service on this machine. Once started with an app id (without one it logs an error
// and never starts, as the service does), it plays its script on the main thread. Tests drive
// the same happenings directly. A post answers after its scripted delay: a scripted failure, or
// a failure when not started; a success with an "id" when it is addressed to this device's
// subscribed user, without one (and no recipient) otherwise. Calls are recorded in
// device/push.jsonl; user ids and tokens only as whether one is set.
class LocalPushService final : public PushService {
public:
    explicit LocalPushService(PushServiceSettings settings = {});

    void Start(const std::string& appId, const std::string& senderId) override;
    void SetSettings(const std::map<std::string, bool>& settings) override;
    void SetInFocusDisplay(InFocusDisplay display) override;
    void SetReceivedHandler(ReceivedHandler handler) override;
    void SetOpenedHandler(OpenedHandler handler) override;
    void EndStart() override;
    engine::Event<const PushPermissionChange&>& PermissionChanged() override { return _permissionChanged; }
    engine::Event<const PushSubscriptionChange&>& SubscriptionChanged() override {
        return _subscriptionChanged;
    }
    void PostNotification(const engine::JsonValue& data, PostAnswer onSuccess, PostAnswer onFailure) override;
    void ClearNotifications() override;
    bool UserProvidedConsent() const override { return _consentGiven; }
    void ProvideUserConsent(bool consent) override;

    // The happenings of the script, at once.
    void ChangeSubscription(PushSubscriptionState state);
    void ChangePermission(PushPermission permission);
    void Receive(const std::string& body);
    void Open(const std::string& body, const std::string& actionId);

    bool IsStarted() const { return _started; }
    const CallRecord& Record() const { return _record; }

private:
    void Play(const PushScriptStep& step);

    PushServiceSettings _settings;
    ScriptedCalls _post;
    CallRecord _record{"push"};
    engine::Event<const PushPermissionChange&> _permissionChanged;
    engine::Event<const PushSubscriptionChange&> _subscriptionChanged;
    ReceivedHandler _received;
    OpenedHandler _opened;
    InFocusDisplay _inFocus = InFocusDisplay::InAppAlert;
    PushSubscriptionState _subscription;
    PushPermission _permission = PushPermission::NotDetermined;
    std::string _appId;
    bool _started = false;
    bool _consentGiven = false;
    int _posts = 0;
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device
