/*
 * Turns the game's level, advertisement and custom calls into sends on OmnaraAnalyticsController.
 * Level calls supply their own pairs to LevelEvent, which adds the game's pairs and sends only
 * once the whole list has passed; SendCustomEvent does the same from an empty set. AddCustom finds
 * the reason for a refusal, and Refused logs it and hands it back to the caller.
 */
#include "web3/OmnaraEvent.h"

#include <charconv>

#include "web3/IAnalytic.h"
#include "web3/OmnaraAnalyticsController.h"
#include "web3/OmnaraController.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

constexpr const char* Tag = "OmnaraEvent";

// Adds each custom pair after the built-in ones; the first invalid one refuses the call.
OmnaraEvent::Refusal AddCustom(EventParameters& parameters, const OmnaraEvent::CustomParameters& custom) {
    for (const OmnaraEvent::CustomEventParameter& parameter : custom) {
        if (parameter.Name.empty()) {
            return "a custom parameter has no name";
        }
        // Names alone are compared, so even a repeat with the same value is refused. The built-in
        // pairs are already in the set, so this lookup also catches a custom "score" on a level
        // start.
        if (parameters.Find(parameter.Name) != nullptr) {
            return "the parameter name \"" + parameter.Name + "\" is given twice";
        }
        parameters.Set(parameter.Name, parameter.Value);
    }
    return std::nullopt;
}

// Logging here and not in AddCustom keeps it to one line per refused call.
OmnaraEvent::Refusal Refused(const char* operation, std::string reason) {
    OvoLogger::LogError(Tag, std::string(operation) + " refused: " + reason);
    return reason;
}

// Takes the parameters by value: pairs added before an invalid one is met are dropped with this
// copy, and send never sees a partial list.
template <class Send>
OmnaraEvent::Refusal LevelEvent(const char* operation, EventParameters parameters,
                                const std::optional<OmnaraEvent::CustomParameters>& custom, Send send) {
    if (custom) {
        if (auto refusal = AddCustom(parameters, *custom)) {
            return Refused(operation, std::move(*refusal));
        }
    }
    send(parameters);
    return std::nullopt;
}

}  // namespace

// Seven significant digits: 1/3 gives "0.3333333", and 12345678 gives "1.234568e+07". The longest
// finite results stay far below 32 characters; a failed conversion gives an empty string.
std::string OmnaraEvent::RatioText(float ratio) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, ratio, std::chars_format::general, 7);
    return error == std::errc() ? std::string(text, end) : std::string();
}

OmnaraEvent::Refusal OmnaraEvent::OnLevelStarted(int currentLevel, int score,
                                                 const std::optional<CustomParameters>& custom) {
    return LevelEvent("OnLevelStarted",
                      {{"level", std::to_string(currentLevel)}, {"score", std::to_string(score)}}, custom,
                      &OmnaraAnalyticsController::SendLevelStartedEvent);
}

OmnaraEvent::Refusal OmnaraEvent::OnLevelFailed(int currentLevel, float levelProgressRatio,
                                                const std::optional<CustomParameters>& custom) {
    return LevelEvent(
        "OnLevelFailed",
        {{"level", std::to_string(currentLevel)}, {"progression", RatioText(levelProgressRatio)}}, custom,
        &OmnaraAnalyticsController::SendLevelFailedEvent);
}

OmnaraEvent::Refusal OmnaraEvent::OnLevelCompleted(int completedLevelId, int score,
                                                   const std::optional<CustomParameters>& custom) {
    auto refusal = LevelEvent("OnLevelCompleted",
                              {{"level", std::to_string(completedLevelId)}, {"score", std::to_string(score)}},
                              custom, &OmnaraAnalyticsController::SendLevelCompletedEvent);
    // Listeners run after the send, so they find the event already handed over. An empty NftId
    // counts as no selection.
    if (!refusal && !OmnaraController::WalletData().SelectedNftData()->NftId.empty()) {
        LevelCompleted.Invoke(completedLevelId);
    }
    return refusal;
}

void OmnaraEvent::OnAdStarted() {
    OmnaraAnalyticsController::SendSessionPausedEvent();
}

void OmnaraEvent::OnAdEnded() {
    OmnaraAnalyticsController::SendSessionContinuedEvent();
}

OmnaraEvent::Refusal OmnaraEvent::SendCustomEvent(const std::string& eventID,
                                                  const std::optional<CustomParameters>& custom) {
    // A missing list is refused, but an empty one is valid and sends the event without custom
    // pairs.
    if (!custom) {
        return Refused("SendCustomEvent", "no parameter list was given");
    }
    EventParameters parameters;
    if (auto refusal = AddCustom(parameters, *custom)) {
        return Refused("SendCustomEvent", std::move(*refusal));
    }
    OmnaraAnalyticsController::SendCustomEvent(eventID, parameters);
    return std::nullopt;
}

}  // namespace omnara
