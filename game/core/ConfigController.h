#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/ScopedConnection.h"
#include "engine/routine/Routine.h"
#include "game/core/ArenaConfigDTO.h"
#include "game/core/CarConfigDTO.h"
#include "game/core/GameConfigDTO.h"

namespace quendle {

class AnalyticsController;
class UserController;

// The game's own configuration: back-end time-outs and an A/B value that the engine's remote
// settings may change, the device's segment out of 1000, the forced-update check and the arena
// and car tables. The locator calls Init when it wakes, before any controller starts; remote
// settings already received by then are taken at once, later ones when they arrive.
class ConfigController final : public engine::Component {
public:
    static constexpr int UpdateVersion = 90;
    static constexpr int MaxUpgradeLevel = 20;
    static constexpr bool IsAllCarsUnlockedAB = true;
    static constexpr bool IsStartFromGameplay = false;

    static constexpr std::string_view AbTestValueKey = "AbTestValue";
    static constexpr std::string_view DeviceUniqueSegmentKey = "deviceUniqueSegment";
    static constexpr std::string_view LastReceivedUpdateVersionKey = "LastReceivedUpdateVersion";
    static constexpr std::string_view TimeoutKey = "Timeout";
    static constexpr std::string_view ConnectionTimeoutKey = "ConnectionTimeout";

    // The update-blocker screen, shown exactly while an update is required.
    engine::ObjectRef<engine::GameObject> UpdateBlocker;
    // Where the chosen segment is reported, 5 s of game time after the wake-up; the analytics
    // sit above this layer, so the starter scene points this at them.
    std::function<void(int segment)> SegmentReport;

    void Init();
    void Start() override;
    void OnDestroy() override;

    // A version other than 0 is stored as the last received one; the stored one (0 when absent)
    // then decides whether an update is required.
    void CheckUpdateVersion(int version);
    void SetConfigDictionary(const GameConfigDTO& config);
    // Takes the remote values; a key that is absent or not an int keeps the value held now.
    void HandleRemoteUpdate();

    int AbTestValue() const { return _abTestValue; }
    // Back-end request time-outs in seconds: overall and for connecting.
    int Timeout() const { return _timeout; }
    int ConnectionTimeout() const { return _connectionTimeout; }
    int DeviceUniqueSegment() const { return _deviceUniqueSegment; }
    bool IsUpdateRequired() const { return _isUpdateRequired; }
    void SetAbTestValue(int value) { _abTestValue = value; }
    void SetTimeout(int seconds) { _timeout = seconds; }
    void SetConnectionTimeout(int seconds) { _connectionTimeout = seconds; }
    void SetDeviceUniqueSegment(int segment) { _deviceUniqueSegment = segment; }
    void SetIsUpdateRequired(bool required) { _isUpdateRequired = required; }

    const std::vector<ArenaConfigDTO>& ArenaConfigList() const { return _arenaConfigList; }
    const std::vector<CarConfigDTO>& CarConfigList() const { return _carConfigList; }

    // One value per upgrade level, index 0 for level 1.
    std::vector<float>& SpeedLevelInfos() { return _speedLevelInfos; }
    std::vector<float>& AccelerationLevelInfos() { return _accelerationLevelInfos; }
    std::vector<float>& BoostForceLevelInfos() { return _boostForceLevelInfos; }
    std::vector<float>& BoostStorageLevelInfos() { return _boostStorageLevelInfos; }

private:
    void InitDeviceSegment();
    engine::Routine SendSegmentLater(int segment);
    void SendSegment(int segment);

    int _abTestValue = 1;
    int _timeout = 15;
    int _connectionTimeout = 10;
    int _deviceUniqueSegment = 0;
    bool _isUpdateRequired = false;
    std::vector<ArenaConfigDTO> _arenaConfigList;
    std::vector<CarConfigDTO> _carConfigList;
    std::vector<float> _speedLevelInfos;
    std::vector<float> _accelerationLevelInfos;
    std::vector<float> _boostForceLevelInfos;
    std::vector<float> _boostStorageLevelInfos;
    engine::ObjectRef<AnalyticsController> _analyticsController;
    engine::ObjectRef<UserController> _userController;
    engine::ScopedConnection _remoteUpdates;
};

}  // namespace quendle
