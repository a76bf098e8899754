#pragma once

#include "engine/core/ObjectRef.h"
#include "game/records/ClaimFreeGoldResponseDTO.h"
#include "game/store/FreeGoldController.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class NetworkController;
class TimeController;
class UserController;

// Free gold through the game backend's claim: 25 gold every six hours, the next claim time kept
// in the profile. A granted claim sets the wait from the device's clock; one the backend had
// already granted takes the backend's remaining seconds instead, so a device clock moved forward
// waits as long as the backend says.
class BackendFreeGoldController final : public FreeGoldController {
public:
    static constexpr int FreeGoldAmount = 25;
    static constexpr int ClaimIntervalMinutes = 360;

    void Start() override;

    int GetRemainingTimestampToNextFreeGold() const override;
    bool IsFreeGoldClaimable() const override { return GetRemainingTimestampToNextFreeGold() == 0; }
    void ClaimFreeGold() override;

    void OnClaimFreeGoldRequestComplete(const ClaimFreeGoldResponseDTO& response);

private:
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<NetworkController> _networkController;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "FreeGoldController"};
};

}  // namespace quendle
