#include "game/meta/profile/UserController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/json/RecordJson.h"
#include "game/meta/profile/MetaFixture.h"

namespace quendle {
namespace {

using testing::MetaFixture;

class UserControllerTest : public MetaFixture {
protected:
    UserControllerTest() { BuildControllers(); }

    // Starts from a stored profile (matching hash), as a later run would.
    void StartWith(const User& profile) {
        const std::string text = engine::RecordJson::ToText(profile);
        preferences->SetString("current_user", text);
        preferences->SetString("current_user_hash", UserController::ProfileHash(text));
        user->InitUser({});
    }
};

TEST_F(UserControllerTest, InitUserFillsTheDefaultsAndCallsBackAtOnce) {
    bool ready = false;
    user->InitUser([&] { ready = true; });
    EXPECT_TRUE(ready);
    const User& profile = user->CurrentUser();
    ASSERT_EQ(profile.NickName.size(), 11U);
    EXPECT_EQ(profile.NickName.substr(0, 6), "Player");
    const int digits = std::stoi(profile.NickName.substr(6));
    EXPECT_GE(digits, 10000);
    EXPECT_LT(digits, 99999);
    EXPECT_EQ(profile.TrackerType, "None");
    EXPECT_EQ(profile.PowerUpList, (std::vector<PowerUpDTO>{{PowerUpTypes::Thunder, 3},
                                                            {PowerUpTypes::DoubleBalls, 3},
                                                            {PowerUpTypes::RandomLaser, 3}}));
    EXPECT_EQ(profile.PowerUpUsageList.size(), 3U);
    EXPECT_EQ(profile.ReachLevelQuest, ReachLevelQuestDTO(20));
    EXPECT_EQ(profile.DestroyBricksQuest, DestroyBricksQuestDTO(500, 0));
    EXPECT_EQ(profile.TournamentData, TournamentDataDTO{});
    EXPECT_EQ(profile.GuildData, GuildDataDTO{});
    EXPECT_EQ(profile.FirstOpenVersion, UserController::ApplicationVersion());
    EXPECT_TRUE(profile.SyncFlagEnumList.empty());  // the cycle is not initialised yet
}

TEST_F(UserControllerTest, StartUpDefaultsFollowTheStoredProfile) {
    const int now = static_cast<int>(StartUtcMs / 1000);
    struct Case {
        const char* nickname;
        int level;
        int fullLife;
        bool keepsNickname;
        int requiredLevel;
        int fullLifeAfter;
    };
    for (const Case& c :
         {Case{"Player12345678", 40, now + 9001, false, 60, now},
          Case{"Player1", 39, now + 9000, true, 40, now + 9000}, Case{"Ann", 20, now - 5, true, 40, now - 5},
          Case{"Bo", 1, std::numeric_limits<int>::min(), true, 20, std::numeric_limits<int>::min()},
          Case{"Cy", 1, std::numeric_limits<int>::max(), true, 20, now}}) {
        SCOPED_TRACE(c.nickname);
        User stored("1.0");
        stored.NickName = c.nickname;
        stored.Level = c.level;
        stored.FullLifeTimestamp = c.fullLife;
        stored.ReachLevelQuest = ReachLevelQuestDTO(-1);
        StartWith(stored);
        EXPECT_EQ(user->GetNickname() == c.nickname, c.keepsNickname);
        EXPECT_EQ(user->GetReachLevelQuest()->requiredLevel, c.requiredLevel);
        EXPECT_EQ(user->GetFullLifeTimestamp(), c.fullLifeAfter);
    }
}

TEST_F(UserControllerTest, AccessorsKeepTheirRules) {
    user->InitUser({});
    sync->Init();
    user->SetLastLevelTryCount(7);
    EXPECT_EQ(user->GetLastLevelTryCount(), 5);
    user->SetRewardedVideoRemainingLimit(1);
    user->DecreaseRewardedVideoRemainingLimit(3);
    EXPECT_EQ(user->GetRewardedVideoRemainingLimit(), 0);
    user->SetPowerUpList({});
    user->IncreasePowerUpAmount(PowerUpTypes::DoubleBalls, 2);
    EXPECT_EQ(user->GetPowerUpList(), std::vector<PowerUpDTO>{PowerUpDTO(PowerUpTypes::DoubleBalls, 5)});
    user->IncreasePowerUpUsageAmount(PowerUpTypes::Thunder, 2);
    user->IncreasePowerUpUsageAmount(PowerUpTypes::Thunder, 1);
    EXPECT_EQ(user->GetPowerUpUsageList()[0], PowerUpUsageDTO(PowerUpTypes::Thunder, 3));

    user->SetCountryCode("DE");
    EXPECT_EQ(user->GetCountryCode(), "de");
    EXPECT_TRUE(user->IsUserSetCountry());
    user->SetCountryCode("");
    EXPECT_EQ(user->GetCountryCode(), "unknown");
    user->SetCountryCode("unknown");
    EXPECT_FALSE(user->IsUserSetCountry());

    user->SetUserLevel(3);
    user->SetUserHighScore(17);
    EXPECT_EQ(user->GetUserTotalScore(), 30017);
    user->SetUserLevel(1201);
    EXPECT_TRUE(user->IsUserCompleteAllLevels());

    EXPECT_EQ(user->GetSyncFlagEnumList(),
              (std::vector<SyncFlagEnum>{SyncFlagEnum::PowerUp, SyncFlagEnum::Country,
                                         SyncFlagEnum::LevelProgress}));
}

TEST_F(UserControllerTest, GoldChangesAreFlushedBeforeTheirEventAndFlaggedBeforeTheSave) {
    user->InitUser({});
    sync->Init();
    user->SetGold(100);
    std::vector<int> deltas;
    std::string onDisk;
    auto token = user->OnGoldUpdated.Add([&](int delta) {
        deltas.push_back(delta);
        onDisk = engine::Preferences(DataFolder() / engine::Preferences::kFileName).GetString("current_user");
    });
    user->AddGold(50);
    user->ConsumeGold(30);
    user->OnGoldUpdated.Remove(token);
    EXPECT_EQ(deltas, (std::vector<int>{50, -30}));
    auto flushed = engine::RecordJson::FromText<User>(onDisk);
    ASSERT_TRUE(flushed);
    EXPECT_EQ(flushed->Gold, 120);
    EXPECT_EQ(flushed->SyncFlagEnumList, std::vector<SyncFlagEnum>{SyncFlagEnum::Gold});
}

TEST_F(UserControllerTest, TheAccountSwitchKeepsOnlyWhatItCarriesOver) {
    user->InitUser({});
    user->SetAdsRemoved(true);
    user->IncreaseSessionCount();
    user->IncreaseUserWinSequence();
    user->SetIsGdprAccepted();
    user->SetGold(999);
    user->SetUserLevel(88);
    const std::string firstOpen = user->GetFirstOpenVersion();
    user->ResetUserForFacebookLogin("acc-2", "pw");
    const User& profile = user->CurrentUser();
    EXPECT_EQ(profile.UserId, "acc-2");
    EXPECT_TRUE(profile.IsPasswordNew);
    EXPECT_TRUE(profile.IsFbLoggedIn);
    EXPECT_TRUE(profile.IsAdsRemoved);
    EXPECT_EQ(profile.SessionCount, 1);
    EXPECT_EQ(profile.WinSequence, 1);
    EXPECT_TRUE(profile.IsGdprAccepted);
    EXPECT_EQ(profile.FirstOpenVersion, firstOpen);
    EXPECT_EQ(profile.Gold, 0);
    EXPECT_EQ(profile.Level, 1);
    engine::Preferences reopened(DataFolder() / engine::Preferences::kFileName);
    EXPECT_NE(reopened.GetString("current_user").find("\"acc-2\""), std::string::npos);
}

TEST(UserControllerNickname, DefaultFormsCountAsUnchanged) {
    struct Case {
        const char* name;
        bool changed;
    };
    for (const Case& c :
         {Case{"", false}, Case{"Player12345", false}, Case{"Player12345678", false}, Case{"Player1", true},
          Case{"Player123456", true}, Case{"Bob", true}, Case{"Gamer12345", true},
          // Lengths in characters, not UTF-8 bytes: 10 characters in 14 bytes, 11 in 16.
          Case{"PlayerÄÖÜß", true}, Case{"Playerééééé", false},
          // A character beyond the basic plane is two units: 11 units in 13 bytes.
          Case{"Player\U0001F600abc", false}}) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        auto& controller = engine.GetWorld().CreateObject("u").AddComponent<UserController>();
        User profile("1.0");
        profile.NickName = c.name;
        engine::Preferences preferences;
        engine::Preferences::SetCurrent(&preferences);
        const std::string text = engine::RecordJson::ToText(profile);
        preferences.SetString("current_user", text);
        preferences.SetString("current_user_hash", UserController::ProfileHash(text));
        controller.GetUserFromLocalData();
        EXPECT_EQ(controller.IsNicknameChanged(), c.changed);
        engine::Preferences::SetCurrent(nullptr);
    }
}

}  // namespace
}  // namespace quendle
