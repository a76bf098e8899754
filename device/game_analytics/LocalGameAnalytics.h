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
// service uninitialised. Calls are recorded in device/game_analytics.jsonl.
class LocalGameAnalytics final : public GameAnalytics {
public:
    explicit LocalGameAnalytics(GameAnalyticsSettings settings = {});

    void ConfigureBuild(std::string build) override;
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

    void ScriptInitialize(StandInAnswers answers) { _initialize.Script(answers); }
    const CallRecord& Record() const { return _record; }

private:
    ScriptedCalls _initialize;
    CallRecord _record{"game_analytics"};
    std::string _build;
    bool _initialized = false;
};

}  // namespace device
