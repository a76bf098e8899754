#pragma once

#include <string>
#include <string_view>

#include "device/game_analytics/GameAnalytics.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// The settings record of the stand-in below.
struct GameAnalyticsSettings {
    static constexpr std::string_view SettingsName = "GameAnalytics";
    StandInAnswers initialize;
    QUENDLE_JSON_FIELDS(GameAnalyticsSettings, initialize)
};

// The game-analytics service of this build. Initialize works at once, as the service's does, so
// only failFirst of its script applies: a call scripted to fail logs an error and leaves the
// service uninitialised. Events are taken once initialised and only in the service's forms: an id
// part (design ids have one to five, joined by ':') or an item text of 1 to 64 letters, digits,
// spaces and "-_.()!?", a business currency of three capital letters; anything else is refused
// with a warning. Calls are recorded, stamped, in device/game_analytics.jsonl, the user id only as
// whether one was set.
class LocalGameAnalytics final : public GameAnalytics {
public:
    explicit LocalGameAnalytics(GameAnalyticsSettings settings = {});

    void ConfigureBuild(std::string build) override;
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void AddBusinessEvent(std::string currency, int amount, std::string itemType, std::string itemId,
                          std::string cartType) override;
    void AddDesignEvent(std::string eventId) override;
    void AddDesignEvent(std::string eventId, float value) override;
    void AddProgressionEvent(ProgressionStatus status, std::string progression01) override;
    void AddProgressionEvent(ProgressionStatus status, std::string progression01, int score) override;
    void AddResourceEvent(ResourceFlowType flowType, std::string currency, float amount, std::string itemType,
                          std::string itemId) override;
    void SetCustomId(std::string userId) override;

    void ScriptInitialize(StandInAnswers answers) { _initialize.Script(answers); }
    const CallRecord& Record() const { return _record; }

private:
    // Records the event, refused when not initialised or when its ids are not well formed.
    void Add(std::string call, engine::JsonValue details, bool wellFormed);

    ScriptedCalls _initialize;
    CallRecord _record{"game_analytics", CallRecord::Stamps::ServiceAndTime};
    std::string _build;
    bool _initialized = false;
};

}  // namespace device
