/*
 * Plays a push service on the local machine from a settings record. Start keeps the app id and
 * EndStart opens the service, putting the script's valid steps on the AnswerScheduler; each step
 * then reaches the same Change, Receive or Open method that a test can call directly. Posts are
 * judged against the current subscription and answered through the same scheduler. Calls that
 * change state or post are written to the CallRecord, whatever their outcome.
 */
#include "device/push/LocalPushService.h"

#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace device {
namespace {

const char* DisplayName(InFocusDisplay display) {
    switch (display) {
        case InFocusDisplay::None:
            return "None";
        case InFocusDisplay::InAppAlert:
            return "InAppAlert";
        case InFocusDisplay::Notification:
            return "Notification";
    }
    return "?";
}

// True only if the list is there, is not empty and holds nothing but userId. For the user "a", the
// list ["a", "a"] passes and ["a", "b"] does not.
bool AddressedTo(const engine::JsonValue& data, const std::string& userId) {
    const auto players = data.find("include_player_ids");
    if (players == data.end() || !players->is_array() || players->empty()) {
        return false;
    }
    for (const auto& player : *players) {
        if (!player.is_string() || player.get<std::string>() != userId) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string PushScriptStep::Error() const {
    // The isfinite test is needed for NaN, which would pass "afterSeconds < 0" unnoticed.
    if (!std::isfinite(afterSeconds) || afterSeconds < 0) {
        return "afterSeconds is not a time from now";
    }
    if (kind == "subscription") {
        // Only a step that subscribes needs both texts; one that unsubscribes may leave them
        // empty.
        return subscribed && (userId.empty() || pushToken.empty())
                   ? "a subscription needs a userId and a pushToken"
                   : "";
    }
    if (kind == "permission") {
        return permission < 0 || permission > 2 ? "permission is 0, 1 or 2" : "";
    }
    return kind == "received" || kind == "opened" ? ""
                                                  : "kind is subscription, permission, received or opened";
}

std::vector<std::string> PushServiceSettings::ScriptErrors() const {
    std::vector<std::string> errors;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (std::string error = script[i].Error(); !error.empty()) {
            errors.push_back("script[" + std::to_string(i) + "]: " + error);
        }
    }
    return errors;
}

// _post and _consentGiven read _settings, since the parameter has been moved from by then. This
// relies on _settings being declared before them.
LocalPushService::LocalPushService(PushServiceSettings settings)
    : _settings(std::move(settings)), _post(_settings.post), _consentGiven(_settings.consentGiven) {}

void LocalPushService::Start(const std::string& appId, const std::string& senderId) {
    _record.Add("Start", {{"appIdSet", !appId.empty()}, {"senderIdSet", !senderId.empty()}});
    _appId = appId;
}

void LocalPushService::SetSettings(const std::map<std::string, bool>& settings) {
    // Starts as an object, so an empty map is recorded as an empty object.
    engine::JsonValue flags = engine::JsonValue::object();
    for (const auto& [key, value] : settings) {
        flags[key] = value;
    }
    _record.Add("SetSettings", {{"settings", std::move(flags)}});
}

void LocalPushService::SetInFocusDisplay(InFocusDisplay display) {
    _record.Add("SetInFocusDisplay", {{"display", DisplayName(display)}});
    _inFocus = display;
}

void LocalPushService::SetReceivedHandler(ReceivedHandler handler) {
    // Recorded before the move, because a moved-from handler no longer tells whether one was set.
    _record.Add("SetReceivedHandler", {{"set", static_cast<bool>(handler)}});
    _received = std::move(handler);
}

void LocalPushService::SetOpenedHandler(OpenedHandler handler) {
    _record.Add("SetOpenedHandler", {{"set", static_cast<bool>(handler)}});
    _opened = std::move(handler);
}

void LocalPushService::EndStart() {
    _record.Add("EndStart", {{"started", !_appId.empty()}});
    if (_appId.empty()) {
        engine::Log::Error("[PUSH] No app id is set; the push service does not start");
        return;
    }
    // A second EndStart is recorded but must not schedule the script again.
    if (_started) {
        return;
    }
    _started = true;
    for (const std::string& error : _settings.ScriptErrors()) {
        engine::Log::Error("[PUSH] A step of the script is left out: " + error);
    }
    for (const PushScriptStep& step : _settings.script) {
        if (step.Error().empty()) {
            // afterSeconds counts from this call, so the delays and not the list's order decide
            // which step plays first. Each scheduled call holds its own copy of the step.
            _answers.OnMainThread(step.afterSeconds, [this, step] { Play(step); });
        }
    }
}

void LocalPushService::Play(const PushScriptStep& step) {
    if (step.kind == "subscription") {
        ChangeSubscription({step.subscribed, step.userId, step.pushToken});
    } else if (step.kind == "permission") {
        // The cast always meets an enumerator, as EndStart schedules only steps whose Error is
        // empty, which keeps permission within 0..2.
        ChangePermission(static_cast<PushPermission>(step.permission));
    } else if (step.kind == "received") {
        Receive(step.body);
    } else {
        // Only "opened" is left here, since EndStart has dropped unknown kinds.
        Open(step.body, step.actionId);
    }
}

void LocalPushService::ChangeSubscription(PushSubscriptionState state) {
    _record.Add("SubscriptionChanged", {{"subscribed", state.subscribed},
                                        {"userIdSet", !state.userId.empty()},
                                        {"pushTokenSet", !state.pushToken.empty()}});
    // Braces evaluate from left to right: the exchange stores the new state and yields the old one
    // for "from", then "to" copies the new one. Observers are told even when both are equal, and
    // also before the start.
    const PushSubscriptionChange change{std::exchange(_subscription, std::move(state)), _subscription};
    _subscriptionChanged.Invoke(change);
}

void LocalPushService::ChangePermission(PushPermission permission) {
    _record.Add("PermissionChanged", {{"permission", static_cast<int>(permission)}});
    const PushPermissionChange change{std::exchange(_permission, permission), permission};
    _permissionChanged.Invoke(change);
}

void LocalPushService::Receive(const std::string& body) {
    // Only noted in the record; nothing is displayed here.
    const bool shown = _started && _inFocus == InFocusDisplay::Notification;
    _record.Add("Received", {{"body", body}, {"delivered", _started}, {"shownAsNotification", shown}});
    // What arrives before the start is recorded with delivered false and is not delivered later.
    if (_started && _received) {
        _received(PushNotification{body});
    }
}

void LocalPushService::Open(const std::string& body, const std::string& actionId) {
    _record.Add("Opened", {{"body", body}, {"actionId", actionId}, {"delivered", _started}});
    if (_started && _opened) {
        _opened(PushOpenResult{PushNotification{body}, actionId});
    }
}

void LocalPushService::PostNotification(const engine::JsonValue& data, PostAnswer onSuccess,
                                        PostAnswer onFailure) {
    // Asked once for each post, ahead of every return, so a post made before the start uses up a
    // scripted failure too.
    const bool fails = _post.NextFails();
    const auto players = data.find("include_player_ids");
    _record.Add("PostNotification",
                {{"contents", data.contains("contents") ? data["contents"] : engine::JsonValue()},
                 {"templateId", data.value("template_id", std::string())},
                 {"players", players != data.end() && players->is_array() ? players->size() : 0},
                 {"sendAfter", data.value("send_after", std::string())},
                 {"fails", fails}});
    // Checked after the recording, so such a post still shows in the record although neither
    // callback runs.
    if (_post.Answers().neverAnswer) {
        return;
    }
    engine::JsonValue answer = engine::JsonValue::object();
    bool success = false;
    // The order decides the answer: not started comes before a scripted failure, and both come
    // before the question of whom the post addresses.
    if (!_started) {
        answer["errors"] = {"The push service has not started"};
    } else if (fails) {
        answer["errors"] = {"The push service could not be reached"};
    } else if (!_subscription.subscribed || !AddressedTo(data, _subscription.userId)) {
        // Reaching nobody still counts as a success, so onSuccess gets this answer with its errors
        // and no id. Callers must look for "id" rather than rely on success.
        success = true;
        answer["recipients"] = 0;
        answer["errors"] = {"All included players are not subscribed"};
    } else {
        success = true;
        if (_settings.postAnswersWithId) {
            // The first id is "local-push-1"; posts that fail or reach nobody use up no number.
            answer["id"] = "local-push-" + std::to_string(++_posts);
        }
        answer["recipients"] = 1;
    }
    // The outcome is settled at the time of the post, so a subscription that changes during the
    // delay does not alter it. send_after is recorded but does not affect the delay.
    _answers.OnMainThread(
        _post.Answers().delaySeconds,
        [answer = std::move(answer), done = success ? std::move(onSuccess) : std::move(onFailure)] {
            if (done) {
                done(answer);
            }
        });
}

void LocalPushService::ClearNotifications() {
    _record.Add("ClearNotifications");
}

void LocalPushService::ProvideUserConsent(bool consent) {
    _record.Add("ProvideUserConsent", {{"consent", consent}});
    // Kept for UserProvidedConsent only; posts and deliveries do not depend on it.
    _consentGiven = consent;
}

}  // namespace device
