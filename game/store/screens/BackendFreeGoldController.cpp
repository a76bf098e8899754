/*
 * Holds back free gold until the next claim time stored in the profile has passed, then asks the
 * backend for it. Start must run first, because it fetches the user, time and network controllers
 * the other methods read. ClaimFreeGold only sends the request; the profile changes in the reply
 * handler, which then tells the listeners of OnFreeGoldClaimed.
 */
#include "game/store/screens/BackendFreeGoldController.h"

#include <algorithm>
#include <string>

#include "game/core/ControllerManager.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/ReturnCodes.h"

namespace quendle {

void BackendFreeGoldController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _timeController = locator->TimeController;
        _userController = locator->UserController;
        _networkController = locator->NetworkController;
    }
}

int BackendFreeGoldController::GetRemainingTimestampToNextFreeGold() const {
    const UserController* user = _userController.Get();
    const TimeController* time = _timeController.Get();
    if (user == nullptr || time == nullptr) {
        return 0;
    }
    // The stored time is widened before the subtraction, so the difference is not taken in int. A
    // next claim at 1000 gives 600 when the clock reads 400, and 0 rather than -200 when it reads
    // 1200.
    const long long remaining =
        static_cast<long long>(user->GetFreeGoldNextClaimTimestamp()) - time->GetClientUTCTimestamp();
    return static_cast<int>(std::max(0LL, remaining));
}

void BackendFreeGoldController::ClaimFreeGold() {
    NetworkController* network = _networkController.Get();
    if (network == nullptr || !IsFreeGoldClaimable()) {
        return;
    }
    // The reply can arrive after this controller has gone, so the callback holds a reference it
    // can test instead of a bare this.
    const engine::ObjectRef<BackendFreeGoldController> self(this);
    network->ClaimFreeGoldRequest([self](const ClaimFreeGoldResponseDTO& response) {
        if (BackendFreeGoldController* controller = self.Get()) {
            controller->OnClaimFreeGoldRequestComplete(response);
        }
    });
}

void BackendFreeGoldController::OnClaimFreeGoldRequestComplete(const ClaimFreeGoldResponseDTO& response) {
    _logController.Log(
        "Complete Code -> " + std::to_string(response.serverReturnCode) +
        " - Next Claim Timestamp: " + std::to_string(response.freeGoldNextClaimTimestamp) +
        " - Remaining Claim Timestamp: " + std::to_string(response.freeGoldRemainingClaimTimestamp));
    UserController* user = _userController.Get();
    const TimeController* time = _timeController.Get();
    bool claimed = false;
    if (user != nullptr && time != nullptr) {
        // No gold is added in this case, yet listeners still get true: it tells them the next
        // claim time was set, not that gold was paid.
        if (response.serverReturnCode == static_cast<int>(ReturnCodes::AlreadyClaimed)) {
            // The backend's count, kept within one interval: a reply out of range neither wraps the
            // stored time nor shuts free gold away for longer than the backend's own wait.
            const int remaining =
                std::clamp(response.freeGoldRemainingClaimTimestamp, 0, ClaimIntervalMinutes * 60);
            // With an interval of 21600 seconds, a reply of 7200 sets the next claim two hours
            // ahead, 30000 is cut to 21600, and a negative count becomes 0.
            user->SetFreeGoldNextClaimTimestamp(time->GetClientUTCTimestamp() + remaining);
            claimed = true;
        } else if (response.serverReturnCode == static_cast<int>(ReturnCodes::OK)) {
            user->SetFreeGoldNextClaimTimestamp(time->AddMinutesToCurrentTimestamp(ClaimIntervalMinutes));
            user->AddGold(FreeGoldAmount);
            claimed = true;
        }
    }
    // Raised for failed replies too, with false, and after the profile is updated, so a listener
    // that reads the remaining time sees the new wait.
    OnFreeGoldClaimed.Invoke(claimed);
}

}  // namespace quendle
