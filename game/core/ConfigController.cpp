/*
 * Configuration values are built up in layers: fixed defaults first, then the A/B value kept in
 * the preferences, then whatever the remote settings hold. Init does this once per wake-up and
 * leaves a connection behind, through which later remote updates overwrite the same fields. Start
 * runs afterwards and compares the stored update version with the one built in, switching the
 * blocker object to match. Preferences carry the A/B value, the device segment and the last
 * received version from run to run; the time-outs live only in memory.
 */
#include "game/core/ConfigController.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/routine/Waits.h"
#include "engine/time/DeviceClock.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"

namespace quendle {
namespace {

constexpr double SegmentReportDelaySeconds = 5.0;

// The upgrade curves of the car tables, one value per upgrade level. They rise evenly between
// their ends; the eleventh boost-force value sits below the tenth as the designers left it.
std::vector<float> SpeedLevels() {
    return {14.0f,  14.32f, 14.63f, 14.95f, 15.26f, 15.58f, 15.89f, 16.21f, 16.53f, 16.84f,
            17.16f, 17.47f, 17.79f, 18.11f, 18.42f, 18.74f, 19.05f, 19.37f, 19.68f, 20.0f};
}

std::vector<float> AccelerationLevels() {
    return {350.0f, 355.0f, 360.0f, 365.0f, 371.0f, 376.0f, 381.0f, 386.0f, 392.0f, 397.0f,
            402.0f, 407.0f, 413.0f, 418.0f, 423.0f, 428.0f, 434.0f, 439.0f, 444.0f, 450.0f};
}

std::vector<float> BoostForceLevels() {
    return {1.15f,  1.161f, 1.171f, 1.182f, 1.192f, 1.203f, 1.213f, 1.224f, 1.234f, 1.245f,
            1.225f, 1.266f, 1.276f, 1.287f, 1.297f, 1.308f, 1.318f, 1.329f, 1.339f, 1.35f};
}

std::vector<float> BoostStorageLevels() {
    return {1.0f,  1.21f, 1.42f, 1.63f, 1.84f, 2.05f, 2.26f, 2.47f, 2.68f, 2.89f,
            3.11f, 3.32f, 3.53f, 3.74f, 3.95f, 4.16f, 4.37f, 4.58f, 4.79f, 5.0f};
}

// Adding 1000 before the second remainder keeps the result in 0..999 for clock values before 1970
// too: -1 % 1000 is -1 in C++, which becomes 999.
int MillisecondOfUtcNow() {
    const std::int64_t milliseconds = engine::DeviceClock::Current().UtcNowMilliseconds().value;
    return static_cast<int>(((milliseconds % 1000) + 1000) % 1000);
}

}  // namespace

void ConfigController::Init() {
    engine::Preferences& preferences = engine::Preferences::Current();
    // The fields are assigned again although they have initialisers, so an Init after a setter
    // call starts from the defaults.
    _abTestValue = 1;
    _timeout = 15;
    _connectionTimeout = 10;
    if (preferences.HasKey(AbTestValueKey)) {
        _abTestValue = preferences.GetInt(AbTestValueKey, _abTestValue);
    }

    InitDeviceSegment();

    _speedLevelInfos = SpeedLevels();
    _accelerationLevelInfos = AccelerationLevels();
    _boostForceLevelInfos = BoostForceLevels();
    _boostStorageLevelInfos = BoostStorageLevels();
    SetConfigDictionary(GameConfigDTO::BuiltIn());

    engine::RemoteSettings& remote = engine::RemoteSettings::Current();
    // The handler captures this, so the connection must not outlive the controller; OnDestroy cuts
    // it.
    _remoteUpdates = remote.Updated.Connect([this] { HandleRemoteUpdate(); });
    // Settings that arrived before this controller woke (a fetch answered while the boot scene
    // ran) raised their update when nobody listened: they are taken now.
    if (!remote.Keys().empty()) {
        HandleRemoteUpdate();
    }
}

void ConfigController::InitDeviceSegment() {
    engine::Preferences& preferences = engine::Preferences::Current();
    // Presence of the key decides, not its value, because 0 is a valid segment: a device that drew
    // 0 must not draw again.
    if (preferences.HasKey(DeviceUniqueSegmentKey)) {
        _deviceUniqueSegment = preferences.GetInt(DeviceUniqueSegmentKey);
    } else {
        _deviceUniqueSegment = MillisecondOfUtcNow();
        preferences.SetInt(DeviceUniqueSegmentKey, _deviceUniqueSegment);
    }
    engine::Log::Info("DeviceUniqueSegment: " + std::to_string(_deviceUniqueSegment));
    // The report is scheduled on every Init, also when the segment was read back rather than
    // drawn.
    StartRoutine(SendSegmentLater(_deviceUniqueSegment));
}

// The segment is taken by value and lives in the coroutine frame, so a SetDeviceUniqueSegment
// during the wait does not alter what is reported.
engine::Routine ConfigController::SendSegmentLater(int segment) {
    co_await engine::WaitForSeconds(SegmentReportDelaySeconds);
    SendSegment(segment);
}

void ConfigController::SendSegment(int segment) {
    // Calling an empty std::function throws, so an unset report is logged as skipped instead.
    if (SegmentReport) {
        SegmentReport(segment);
    } else {
        SkipAbsentControllerCall("ConfigController",
                                 "AnalyticsController.SendSegment(" + std::to_string(segment) + ")");
    }
}

void ConfigController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _analyticsController = locator->AnalyticsController;
        _userController = locator->UserController;
    }
    // Passing 0 leaves the stored version alone and only evaluates it.
    CheckUpdateVersion(0);
}

void ConfigController::OnDestroy() {
    _remoteUpdates.Disconnect();
}

void ConfigController::CheckUpdateVersion(int version) {
    engine::Preferences& preferences = engine::Preferences::Current();
    if (version != 0) {
        preferences.SetInt(LastReceivedUpdateVersionKey, version);
    }
    const int stored = preferences.GetInt(LastReceivedUpdateVersionKey, 0);
    // The comparison is strict: with UpdateVersion 90, a stored 90 requires nothing and 91
    // requires the update.
    _isUpdateRequired = stored > UpdateVersion;
    if (engine::GameObject* blocker = UpdateBlocker.Get()) {
        blocker->SetActive(_isUpdateRequired);
    }
}

// Both tables are replaced whole, never merged; the upgrade curves are not part of this and stay
// as they are.
void ConfigController::SetConfigDictionary(const GameConfigDTO& config) {
    _arenaConfigList = config.arenaConfigs;
    _carConfigList = config.carConfigs;
}

void ConfigController::HandleRemoteUpdate() {
    const engine::RemoteSettings& remote = engine::RemoteSettings::Current();
    // Each current value is passed as its own fallback, so an update that carries only some keys
    // leaves the others unchanged.
    _abTestValue = remote.GetInt(AbTestValueKey, _abTestValue);
    _timeout = remote.GetInt(TimeoutKey, _timeout);
    _connectionTimeout = remote.GetInt(ConnectionTimeoutKey, _connectionTimeout);
    // Written even if the update had no A/B key; the next Init then starts from this value before
    // it looks at the remote settings.
    engine::Preferences::Current().SetInt(AbTestValueKey, _abTestValue);
}

}  // namespace quendle
