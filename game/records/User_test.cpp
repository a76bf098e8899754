#include "game/records/User.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/json/RecordJson.h"
#include "engine/time/DeviceClock.h"

namespace quendle {
namespace {

// 2026-12-26 23:30 UTC; at UTC+2 that is already the 27th locally.
constexpr std::int64_t LateEveningUtcMs = 1798327800000;
constexpr int Dec26 = 20813;

const char* const NewProfileJson =
    R"({"UserId":"","Password":"","NickName":"","Country":"","TrackerType":"","Level":1,"HighScore":0,)"
    R"("Trophy":0,"MaxReachedTrophy":0,"Gold":0,"WinSequence":0,"UserDifficultyTier":0,)"
    R"("LastLevelLostCount":0,"FirstOpenVersion":"1.4.2","RegisterDay":20814,"LastRetentionSendDay":0,)"
    R"("LastPurchaseTimestamp":0,"FullLifeTimestamp":0,"InfiniteLifeTimestamp":0,)"
    R"("FreeGoldNextClaimTimestamp":0,"SubscriptionEndTimestamp":0,"SubscriptionRewardsClaimTimestamp":0,)"
    R"("SessionCount":0,"Speed":1,"Acceleration":1,"BoostStorage":1,"BoostForce":1,"SelectedCarId":0,)"
    R"("LastMaxLevel":0,"LastLevelTryCount":0,"BrickAmountDelta":0,"LeaderboardPreviousTotalScore":0,)"
    R"("TournamentBrickAmount":0,"TournamentAboveUserBrickAmount":0,)"
    R"("RewardedVideoRemainingLimitCheckDay":0,"RewardedVideoRemainingLimit":0,"MaxPlayedLevel":0,)"
    R"("RewardedReviveLastWatchData":0,"InGame":false,"IsAdsRemoved":false,)"
    R"("IsAdsRemovedSubscription":false,"IsBeginnerBundlePurchased":false,"IsPasswordNew":false,)"
    R"("IsFbLoggedIn":false,"IsGdprAccepted":false,"IsSignupEventSent":false,"LaserRushTier":0,)"
    R"("SubscriptionType":0,"ReachLevelQuest":{"requiredLevel":-1},)"
    R"("DestroyBricksQuest":{"requiredDestroyAmount":-1,"currentDestroyAmount":-1},)"
    R"("TournamentData":{"tournamentBaseId":"","tournamentGroupId":"","endTimestamp":0},)"
    R"("GuildData":{"guildId":""},"PowerUpList":[],"PowerUpUsageList":[],"WaitingPurchaseRequestList":[],)"
    R"("SyncFlagEnumList":[],"SubscriptionPopupABStatus":0,"BrickPopupABStatus":0})";

TEST(User, NewProfileHasItsDefaultsAndTheStoredMemberOrder) {
    engine::ManualDeviceClock clock({LateEveningUtcMs}, std::chrono::hours(2));
    engine::ScopedDeviceClock scoped(clock);

    const User user("1.4.2");
    EXPECT_EQ(user.Level, 1);
    EXPECT_EQ(user.RegisterDay, Dec26 + 1);  // the local day, not the UTC one
    EXPECT_FALSE(user.ReachLevelQuest.has_value());
    EXPECT_FALSE(user.TournamentData.has_value());
    EXPECT_TRUE(user.PowerUpList.empty());
    EXPECT_EQ(engine::RecordJson::ToText(user), NewProfileJson);
}

TEST(User, RegisterDayCutsTheFractionOfTheDay) {
    engine::ManualDeviceClock clock({LateEveningUtcMs}, std::chrono::hours(0));
    engine::ScopedDeviceClock scoped(clock);
    EXPECT_EQ(User("v").RegisterDay, Dec26);
}

TEST(User, ReadingStartsFromZeroValuesNotFromTheNewProfile) {
    auto read = engine::RecordJson::FromText<User>(R"({"Gold":250,"NickName":"Player12345"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Gold, 250);
    EXPECT_EQ(read->NickName, "Player12345");
    EXPECT_EQ(read->Level, 0);
    EXPECT_EQ(read->Speed, 0);
    EXPECT_EQ(read->BrickPopupABStatus, 0);
    EXPECT_FALSE(read->IsGdprAccepted);
    EXPECT_FALSE(read->ReachLevelQuest.has_value());
    EXPECT_FALSE(read->GuildData.has_value());
    EXPECT_TRUE(read->SyncFlagEnumList.empty());
    EXPECT_TRUE(read->WaitingPurchaseRequestList.empty());
}

TEST(User, FilledProfileRoundTripsThroughItsText) {
    User user("2.0");
    user.NickName = "Player00042";
    user.TrackerType = "Google";
    user.LaserRushTier = LaserRushTiers::TwoLaser;
    user.SubscriptionType = SubscriptionTypes::SubscriptionYearlyExpensive;
    user.ReachLevelQuest = ReachLevelQuestDTO(60);
    user.DestroyBricksQuest = DestroyBricksQuestDTO(500, 17);
    user.TournamentData = TournamentDataDTO{"base-1", "group-9", 1798327800};
    user.GuildData = GuildDataDTO{"guild-3"};
    user.PowerUpList = {{PowerUpTypes::Thunder, 3}, {PowerUpTypes::RandomLaser, 1}};
    user.PowerUpUsageList = {{PowerUpTypes::DoubleBalls, 4}};
    user.SyncFlagEnumList = {SyncFlagEnum::Gold, SyncFlagEnum::LaserRush};
    user.BrickPopupABStatus = 1;

    const std::string text = engine::RecordJson::ToText(user);
    EXPECT_NE(text.find(R"("SyncFlagEnumList":[3,8])"), std::string::npos);
    EXPECT_NE(text.find(R"("PowerUpList":[{"powerUpType":1,"powerUpAmount":3},)"), std::string::npos);
    EXPECT_NE(text.find(R"("LaserRushTier":2,"SubscriptionType":6,)"), std::string::npos);

    auto read = engine::RecordJson::FromText<User>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, user);
}

TEST(User, AbsentRecordsReadBackAsNoQuestAndNoMembership) {
    // What a new profile writes before the start-up defaults run must not read as a real quest.
    auto read = engine::RecordJson::FromText<User>(engine::RecordJson::ToText(User("1")));
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->ReachLevelQuest.has_value());
    EXPECT_LT(read->ReachLevelQuest->requiredLevel, 0);
    EXPECT_LT(read->DestroyBricksQuest->requiredDestroyAmount, 0);
    EXPECT_TRUE(read->TournamentData->tournamentBaseId.empty());
    EXPECT_TRUE(read->GuildData->guildId.empty());

    auto nulls = engine::RecordJson::FromText<User>(R"({"ReachLevelQuest":null,"GuildData":null})");
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->ReachLevelQuest.has_value());
    EXPECT_FALSE(nulls->GuildData.has_value());
}

TEST(User, MalformedMembersFailTheRead) {
    for (const char* text :
         {R"({"Level":"one"})", R"({"SyncFlagEnumList":{}})", R"({"GuildData":5})", "[]"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(engine::RecordJson::FromText<User>(text));
    }
}

}  // namespace
}  // namespace quendle
