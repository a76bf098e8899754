/*
 * Resets a run's session values and then asks for the advertising identifier through a
 * process-wide source function. Start runs both steps; the source's answer, or an error text made
 * here when no source is set, ends in OnAdvertisingIdentifierResponse, which stores the identifier
 * or leaves it unset.
 */
#include "game/meta/profile/SessionDataController.h"

#include <utility>

#include "engine/core/ObjectRef.h"
#include "engine/log/Log.h"

namespace quendle {
namespace {

// Built on the first call, so it is ready however early a source is set.
SessionDataController::IdentifierSource& Source() {
    static SessionDataController::IdentifierSource source;
    return source;
}

}  // namespace

void SessionDataController::SetAdvertisingIdentifierSource(IdentifierSource source) {
    Source() = std::move(source);
}

void SessionDataController::Start() {
    // Comes first because a source may answer inside the call; a later reset would erase the
    // identifier.
    InitializeVariables();
    if (!Source()) {
        OnAdvertisingIdentifierResponse("", false, "no advertising identifier service on this device");
        return;
    }
    // The answer can arrive after this object is gone, so the callback holds a reference it checks
    // instead of a bare this.
    engine::ObjectRef<SessionDataController> self(this);
    Source()([self](const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg) {
        if (SessionDataController* controller = self.Get()) {
            controller->OnAdvertisingIdentifierResponse(advertisingId, trackingEnabled, errorMsg);
        }
    });
}

void SessionDataController::InitializeVariables() {
    _lastBrickDestroyAmountQuest = 0;
    _lastBrickDestroyAmountTournament = 0;
    _mapSelectedLevel = 1;
    _mainMenuShowAmount = 0;
    _gamePlayAmount = 0;
    _warningUnlimitedRewarded = 0;
    _shouldLeaderboardNicknamePopupShow = true;
    _shouldTournamentNicknamePopupShow = true;
    _shouldGuildNicknamePopupShow = true;
    _shouldReturnMainMenuForChest = false;
    _shouldLaserRushWarningShow = false;
    _currentLaserRushTier = LaserRushTiers::NoLaser;
    _adId.reset();
}

void SessionDataController::OnAdvertisingIdentifierResponse(const std::string& advertisingId,
                                                            bool trackingEnabled,
                                                            const std::string& errorMsg) {
    (void)trackingEnabled;
    // Any error text wins, even beside an identifier, and leaves _adId as it was. An empty
    // identifier without an error is stored as a present, empty string.
    if (!errorMsg.empty()) {
        engine::Log::Info("IDFA could not be fetched -> " + errorMsg);
        return;
    }
    _adId = advertisingId;
    // The identifier itself stays out of the log.
    engine::Log::Info("IDFA fetched");
}

int SessionDataController::LastBrickDestroyAmountQuest() {
    return std::exchange(_lastBrickDestroyAmountQuest, 0);
}

int SessionDataController::LastBrickDestroyAmountTournament() {
    return std::exchange(_lastBrickDestroyAmountTournament, 0);
}

}  // namespace quendle
