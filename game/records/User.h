#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/DestroyBricksQuestDTO.h"
#include "game/records/GuildDataDTO.h"
#include "game/records/LaserRushTiers.h"
#include "game/records/OptionalRecordJson.h"
#include "game/records/PowerUpDTO.h"
#include "game/records/PowerUpUsageDTO.h"
#include "game/records/PurchaseRequestDTO.h"
#include "game/records/ReachLevelQuestDTO.h"
#include "game/records/SubscriptionTypes.h"
#include "game/records/SyncFlagEnum.h"
#include "game/records/TournamentDataDTO.h"

namespace quendle {

// The player profile, stored as JSON with its members in this order. Only the constructor that
// takes the app version fills the values of a new profile; a profile read from text starts from
// zero values (0, false, "", absent records, empty lists) for every member the text lacks.
// Time stamps are Unix seconds (UTC); day numbers count whole days since 1970-01-01.
struct User final {
    std::string UserId;
    std::string Password;
    std::string NickName;
    std::string Country;
    std::string TrackerType;
    int Level = 0;
    int HighScore = 0;
    int Trophy = 0;
    int MaxReachedTrophy = 0;
    int Gold = 0;
    int WinSequence = 0;
    int UserDifficultyTier = 0;
    int LastLevelLostCount = 0;
    std::string FirstOpenVersion;
    int RegisterDay = 0;
    int LastRetentionSendDay = 0;
    int LastPurchaseTimestamp = 0;
    int FullLifeTimestamp = 0;
    int InfiniteLifeTimestamp = 0;
    int FreeGoldNextClaimTimestamp = 0;
    int SubscriptionEndTimestamp = 0;
    int SubscriptionRewardsClaimTimestamp = 0;
    int SessionCount = 0;
    int Speed = 0;
    int Acceleration = 0;
    int BoostStorage = 0;
    int BoostForce = 0;
    int SelectedCarId = 0;
    int LastMaxLevel = 0;
    int LastLevelTryCount = 0;
    int BrickAmountDelta = 0;
    int LeaderboardPreviousTotalScore = 0;
    int TournamentBrickAmount = 0;
    int TournamentAboveUserBrickAmount = 0;
    int RewardedVideoRemainingLimitCheckDay = 0;
    int RewardedVideoRemainingLimit = 0;
    int MaxPlayedLevel = 0;
    int RewardedReviveLastWatchData = 0;
    bool InGame = false;
    bool IsAdsRemoved = false;
    bool IsAdsRemovedSubscription = false;
    bool IsBeginnerBundlePurchased = false;
    bool IsPasswordNew = false;
    bool IsFbLoggedIn = false;
    bool IsGdprAccepted = false;
    bool IsSignupEventSent = false;
    LaserRushTiers LaserRushTier = LaserRushTiers::NoLaser;
    SubscriptionTypes SubscriptionType = SubscriptionTypes::None;
    std::optional<ReachLevelQuestDTO> ReachLevelQuest;
    std::optional<DestroyBricksQuestDTO> DestroyBricksQuest;
    std::optional<TournamentDataDTO> TournamentData;
    std::optional<GuildDataDTO> GuildData;
    std::vector<PowerUpDTO> PowerUpList;
    std::vector<PowerUpUsageDTO> PowerUpUsageList;
    std::vector<PurchaseRequestDTO> WaitingPurchaseRequestList;
    std::vector<SyncFlagEnum> SyncFlagEnumList;
    int SubscriptionPopupABStatus = 0;
    int BrickPopupABStatus = 0;

    // A record with zero values only: what a read starts from.
    User() = default;
    // A new profile: level 1, registered today (local day), the four car values at 1.
    explicit User(std::string firstOpenVersion);

    friend bool operator==(const User&, const User&) = default;

    QUENDLE_JSON_FIELDS(User, UserId, Password, NickName, Country, TrackerType, Level, HighScore, Trophy,
                        MaxReachedTrophy, Gold, WinSequence, UserDifficultyTier, LastLevelLostCount,
                        FirstOpenVersion, RegisterDay, LastRetentionSendDay, LastPurchaseTimestamp,
                        FullLifeTimestamp, InfiniteLifeTimestamp, FreeGoldNextClaimTimestamp,
                        SubscriptionEndTimestamp, SubscriptionRewardsClaimTimestamp, SessionCount, Speed,
                        Acceleration, BoostStorage, BoostForce, SelectedCarId, LastMaxLevel,
                        LastLevelTryCount, BrickAmountDelta, LeaderboardPreviousTotalScore,
                        TournamentBrickAmount, TournamentAboveUserBrickAmount,
                        RewardedVideoRemainingLimitCheckDay, RewardedVideoRemainingLimit, MaxPlayedLevel,
                        RewardedReviveLastWatchData, InGame, IsAdsRemoved, IsAdsRemovedSubscription,
                        IsBeginnerBundlePurchased, IsPasswordNew, IsFbLoggedIn, IsGdprAccepted,
                        IsSignupEventSent, LaserRushTier, SubscriptionType, ReachLevelQuest,
                        DestroyBricksQuest, TournamentData, GuildData, PowerUpList, PowerUpUsageList,
                        WaitingPurchaseRequestList, SyncFlagEnumList, SubscriptionPopupABStatus,
                        BrickPopupABStatus)
};

}  // namespace quendle
