#include "device/game_analytics/LocalGameAnalytics.h"

#include <utility>

#include "engine/log/Log.h"

namespace device {

LocalGameAnalytics::LocalGameAnalytics(GameAnalyticsSettings settings) : _initialize(settings.initialize) {}

void LocalGameAnalytics::ConfigureBuild(std::string build) {
    _record.Add("ConfigureBuild", {{"build", build}});
    _build = std::move(build);
}

void LocalGameAnalytics::Initialize() {
    const bool fails = _initialize.NextFails();
    _record.Add("Initialize", {{"build", _build}, {"fails", fails}});
    if (fails) {
        engine::Log::Error("[GAME ANALYTICS] Initialize failed; events are not sent");
        return;
    }
    _initialized = true;
}

}  // namespace device
