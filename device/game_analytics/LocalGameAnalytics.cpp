/*
 * Checks analytics events against the accepted forms and writes each one to the call record. The
 * event methods work out whether their ids are well formed and hand the verdict to Add, which also
 * looks at the flag set by Initialize and marks the entry when the event is refused. Refused
 * events are therefore recorded too, told apart by their "refused" member. ConfigureBuild,
 * Initialize and SetCustomId write to the record directly, so they are taken at any time.
 */
#include "device/game_analytics/LocalGameAnalytics.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace device {

LocalGameAnalytics::LocalGameAnalytics(GameAnalyticsSettings settings) : _initialize(settings.initialize) {}

void LocalGameAnalytics::ConfigureBuild(std::string build) {
    _record.Add("ConfigureBuild", {{"build", build}});
    _build = std::move(build);
}

void LocalGameAnalytics::Initialize() {
    // A scripted failure leaves _initialized as it was: a later call can still succeed, and a
    // failure after a success does not undo it.
    const bool fails = _initialize.NextFails();
    _record.Add("Initialize", {{"build", _build}, {"fails", fails}});
    if (fails) {
        engine::Log::Error("[GAME ANALYTICS] Initialize failed; events are not sent");
        return;
    }
    _initialized = true;
}

namespace {

// The cast to unsigned char is needed because std::isalnum is undefined for negative values, which
// a plain char can hold for bytes outside ASCII.
bool IsPart(std::string_view text) {
    constexpr std::string_view Punctuation = " -_.()!?";
    if (text.empty() || text.size() > 64) {
        return false;
    }
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 &&
            Punctuation.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// Walks the id from colon to colon, with parts counting those already passed. For "a:b" the first
// round checks "a" and moves start to 2; the second finds no colon, checks "b" and returns 1 + 1
// <= 5. A trailing colon puts start at the end of the text, where substr gives an empty part that
// IsPart refuses.
bool IsDesignId(std::string_view id) {
    int parts = 0;
    for (std::size_t start = 0;; ++parts) {
        const std::size_t colon = id.find(':', start);
        if (!IsPart(id.substr(start, colon - start))) {
            return false;
        }
        if (colon == std::string_view::npos) {
            return parts + 1 <= 5;
        }
        start = colon + 1;
    }
}

// The size is tested first, so the three index accesses stay in range.
bool IsCurrency(std::string_view text) {
    return text.size() == 3 && std::isupper(static_cast<unsigned char>(text[0])) != 0 &&
           std::isupper(static_cast<unsigned char>(text[1])) != 0 &&
           std::isupper(static_cast<unsigned char>(text[2])) != 0;
}

std::string_view Name(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Fail";
}

}  // namespace

void LocalGameAnalytics::Add(std::string call, engine::JsonValue details, bool wellFormed) {
    // A missing Initialize outranks a bad form, so a malformed event sent too early is recorded as
    // "not initialised".
    const char* refusal = !_initialized ? "not initialised" : !wellFormed ? "malformed" : nullptr;
    if (refusal != nullptr) {
        details["refused"] = refusal;
        engine::Log::Warning("[GAME ANALYTICS] " + call + " refused: " + refusal);
    }
    _record.Add(std::move(call), std::move(details));
}

void LocalGameAnalytics::AddBusinessEvent(std::string currency, int amount, std::string itemType,
                                          std::string itemId, std::string cartType) {
    // The cart type is limited only in length and may be empty, and the amount is not checked.
    const bool wellFormed =
        IsCurrency(currency) && IsPart(itemType) && IsPart(itemId) && cartType.size() <= 64;
    Add("AddBusinessEvent",
        {{"currency", currency},
         {"amount", amount},
         {"itemType", itemType},
         {"itemId", itemId},
         {"cartType", cartType}},
        wellFormed);
}

void LocalGameAnalytics::AddDesignEvent(std::string eventId) {
    // The check has to come before the call below, which moves the id away.
    const bool wellFormed = IsDesignId(eventId);
    Add("AddDesignEvent", {{"eventId", std::move(eventId)}}, wellFormed);
}

void LocalGameAnalytics::AddDesignEvent(std::string eventId, float value) {
    const bool wellFormed = IsDesignId(eventId);
    Add("AddDesignEvent", {{"eventId", std::move(eventId)}, {"value", value}}, wellFormed);
}

void LocalGameAnalytics::AddProgressionEvent(ProgressionStatus status, std::string progression01) {
    const bool wellFormed = IsPart(progression01);
    Add("AddProgressionEvent", {{"status", Name(status)}, {"progression01", std::move(progression01)}},
        wellFormed);
}

void LocalGameAnalytics::AddProgressionEvent(ProgressionStatus status, std::string progression01, int score) {
    const bool wellFormed = IsPart(progression01);
    Add("AddProgressionEvent",
        {{"status", Name(status)}, {"progression01", std::move(progression01)}, {"score", score}},
        wellFormed);
}

void LocalGameAnalytics::AddResourceEvent(ResourceFlowType flowType, std::string currency, float amount,
                                          std::string itemType, std::string itemId) {
    // The amount must be positive for a sink as well, since the direction is carried by flowType
    // alone. The comparison also refuses NaN.
    const bool wellFormed = IsPart(currency) && IsPart(itemType) && IsPart(itemId) && amount > 0;
    Add("AddResourceEvent",
        {{"flowType", flowType == ResourceFlowType::Source ? "Source" : "Sink"},
         {"currency", currency},
         {"amount", amount},
         {"itemType", itemType},
         {"itemId", itemId}},
        wellFormed);
}

void LocalGameAnalytics::SetCustomId(std::string userId) {
    _record.Add("SetCustomId", {{"userIdSet", !userId.empty()}});
}

}  // namespace device
