/*
 * Keeps session values in plain members behind getters and setters, with no locking, so calls
 * belong on one thread. Start puts the values back to their defaults and requests the identifier,
 * whose answer fills AdId afterwards. The two brick amounts differ from the rest: their getters
 * clear what they return.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/records/LaserRushTiers.h"

namespace quendle {

// The values of one run of the app, never stored: counters, one-time flags of this run, values
// handed from a level to the menu widgets, and the device's advertising identifier.
class SessionDataController final : public engine::Component {
public:
    // Answer of the platform's advertising-identifier request.
    using IdentifierAnswer = std::function<void(const std::string& advertisingId, bool trackingEnabled,
                                                const std::string& errorMsg)>;
    // The platform's request: answers later on the main thread.
    using IdentifierSource = std::function<void(IdentifierAnswer)>;

    // Shared by all controllers and looked up during Start, so it has to be set before then; a
    // later change does not reach a controller that has already started. An empty function means
    // no service, which Start treats as an error answer.
    static void SetAdvertisingIdentifierSource(IdentifierSource source);

    void Start() override;
    // Overwrites every value, AdId included, so anything set before Start is lost. Its values
    // repeat the member initialisers below; change both together.
    void InitializeVariables();
    void OnAdvertisingIdentifierResponse(const std::string& advertisingId, bool trackingEnabled,
                                         const std::string& errorMsg);

    // Read once: the value, then 0.
    int LastBrickDestroyAmountQuest();
    // Replaces the amount and does not add to it: setting 5 and then 3 makes the next read give 3,
    // and the one after that 0.
    void SetLastBrickDestroyAmountQuest(int value) { _lastBrickDestroyAmountQuest = value; }
    int LastBrickDestroyAmountTournament();
    void SetLastBrickDestroyAmountTournament(int value) { _lastBrickDestroyAmountTournament = value; }

    // Empty until an answer without an error arrives or SetAdId fills it; the returned reference
    // shows later changes too.
    const std::optional<std::string>& AdId() const { return _adId; }
    void SetAdId(std::optional<std::string> value) { _adId = std::move(value); }
    int MapSelectedLevel() const { return _mapSelectedLevel; }
    void SetMapSelectedLevel(int value) { _mapSelectedLevel = value; }
    int MainMenuShowAmount() const { return _mainMenuShowAmount; }
    void SetMainMenuShowAmount(int value) { _mainMenuShowAmount = value; }
    int GamePlayAmount() const { return _gamePlayAmount; }
    void SetGamePlayAmount(int value) { _gamePlayAmount = value; }
    int WarningUnlimitedRewarded() const { return _warningUnlimitedRewarded; }
    void SetWarningUnlimitedRewarded(int value) { _warningUnlimitedRewarded = value; }
    bool ShouldLeaderboardNicknamePopupShow() const { return _shouldLeaderboardNicknamePopupShow; }
    void SetShouldLeaderboardNicknamePopupShow(bool value) { _shouldLeaderboardNicknamePopupShow = value; }
    bool ShouldTournamentNicknamePopupShow() const { return _shouldTournamentNicknamePopupShow; }
    void SetShouldTournamentNicknamePopupShow(bool value) { _shouldTournamentNicknamePopupShow = value; }
    bool ShouldGuildNicknamePopupShow() const { return _shouldGuildNicknamePopupShow; }
    void SetShouldGuildNicknamePopupShow(bool value) { _shouldGuildNicknamePopupShow = value; }
    bool ShouldReturnMainMenuForChest() const { return _shouldReturnMainMenuForChest; }
    void SetShouldReturnMainMenuForChest(bool value) { _shouldReturnMainMenuForChest = value; }
    bool ShouldLaserRushWarningShow() const { return _shouldLaserRushWarningShow; }
    void SetShouldLaserRushWarningShow(bool value) { _shouldLaserRushWarningShow = value; }
    LaserRushTiers CurrentLaserRushTier() const { return _currentLaserRushTier; }
    void SetCurrentLaserRushTier(LaserRushTiers value) { _currentLaserRushTier = value; }

private:
    int _lastBrickDestroyAmountQuest = 0;
    int _lastBrickDestroyAmountTournament = 0;
    std::optional<std::string> _adId;
    // The one number here that starts at 1, not 0.
    int _mapSelectedLevel = 1;
    int _mainMenuShowAmount = 0;
    int _gamePlayAmount = 0;
    int _warningUnlimitedRewarded = 0;
    // The three nickname flags start out true and the next two false; after the reset nothing in
    // this class changes them except their setters.
    bool _shouldLeaderboardNicknamePopupShow = true;
    bool _shouldTournamentNicknamePopupShow = true;
    bool _shouldGuildNicknamePopupShow = true;
    bool _shouldReturnMainMenuForChest = false;
    bool _shouldLaserRushWarningShow = false;
    LaserRushTiers _currentLaserRushTier = LaserRushTiers::NoLaser;
};

}  // namespace quendle
