/*
 * Exercises the profile controller against a real preferences store, its file on disk and a mirror
 * file in a test data folder. Most tests run on one fixture: InitUser or StartWith loads a
 * profile, sync->Init starts the flag cycle, then setters run and the tests compare the profile in
 * memory with what was saved. Order matters, because flags are recorded only once sync is
 * initialised, and FlushSaves must run before the store's file is read back. The table tests share
 * one controller between rows, so each row resets what it depends on. The nickname test builds its
 * own engine, folder and preferences instead.
 */
#include "game/meta/profile/UserController.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "engine/testing/TempFolder.h"
#include "game/meta/profile/MetaFixture.h"

namespace quendle {
namespace {

using testing::MetaFixture;

// Where a change has reached: nowhere, the preferences in memory and the mirror file (the store
// writes itself to disk in its own time), or also the store's file at once.
enum class Stored { Nowhere, Saved, Forced };

// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison prints the
// name instead of the raw bytes of the enum. It has to stay in the same namespace as Stored for
// that.
void PrintTo(Stored stored, std::ostream* out) {
    *out << (stored == Stored::Nowhere ? "Nowhere" : stored == Stored::Saved ? "Saved" : "Forced");
}

// The controllers are built in the constructor, but no profile is loaded there. Each test picks
// its own start, InitUser for a fresh profile or StartWith for a stored one, and decides when to
// call sync->Init.
class UserControllerTest : public MetaFixture {
protected:
    UserControllerTest() { BuildControllers(); }

    // Starts from a stored profile (matching hash, the same text in the mirror), as a later run would.
    void StartWith(const User& profile) {
        // The run before has written its last save, as a later run would find.
        user->FlushSaves();
        // Serialised once, so that the stored text, its hash and the mirror all come from the same
        // bytes.
        const std::string text = engine::RecordJson::ToText(profile);
        store->SetString("current_user", text);
        store->SetString("current_user_hash", UserController::ProfileHash(text));
        // A failed ASSERT leaves only this helper, not the calling test, so InitUser is then
        // skipped and the test goes on with the profile it had.
        ASSERT_TRUE(engine::Files::WriteAllText(user->GetCurrentUserPath(), text));
        user->InitUser({});
    }
};

// A first start with nothing stored: the callback must have run by the time InitUser returns,
// since ready is checked straight after it.
TEST_F(UserControllerTest, InitUserFillsTheDefaultsAndCallsBackAtOnce) {
    bool ready = false;
    user->InitUser([&] { ready = true; });
    EXPECT_TRUE(ready);
    const User& profile = user->CurrentUser();
    // Eleven characters are the six of "Player" and five digits, for example Player48213.
    ASSERT_EQ(profile.NickName.size(), 11U);
    EXPECT_EQ(profile.NickName.substr(0, 6), "Player");
    // The checks below allow 10000 to 99998. The upper bound is strict, so 99999 is not an
    // accepted draw.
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

// Each row stores a profile, starts from it and checks three independent start-up rules: which
// nicknames are replaced, which level the quest asks for, and how far ahead the full-life time may
// lie.
TEST_F(UserControllerTest, StartUpDefaultsFollowTheStoredProfile) {
    // Profile timestamps are whole seconds in an int, while the test clock is in milliseconds.
    const int now = static_cast<int>(StartUtcMs / 1000);
    struct Case {
        const char* nickname;
        int level;
        int fullLife;
        bool keepsNickname;
        int requiredLevel;
        int fullLifeAfter;
    };
    // The required level is the next multiple of 20 strictly above the player's: 39 gives 40, 40
    // gives 60, 20 gives 40. A full-life time up to 9000 seconds ahead is kept, and 9001 is pulled
    // back to now. The smallest int is there because subtracting now from it would not fit in an
    // int. PlayerOfTheDay is as long as the replaced Player12345678 but ends in letters, so it
    // stays.
    for (const Case& c :
         {Case{"Player12345678", 40, now + 9001, false, 60, now},
          Case{"Player1", 39, now + 9000, true, 40, now + 9000}, Case{"Ann", 20, now - 5, true, 40, now - 5},
          Case{"Playerééééé", 2, now, true, 20, now}, Case{"PlayerOfTheDay", 3, now, true, 20, now},
          Case{"Bo", 1, std::numeric_limits<int>::min(), true, 20, std::numeric_limits<int>::min()},
          Case{"Cy", 1, std::numeric_limits<int>::max(), true, 20, now}}) {
        SCOPED_TRACE(c.nickname);
        User stored("1.0");
        stored.NickName = c.nickname;
        stored.Level = c.level;
        stored.FullLifeTimestamp = c.fullLife;
        // A stored requirement of -1 has to be replaced by a level worked out at start-up, which
        // is what the requiredLevel column checks.
        stored.ReachLevelQuest = ReachLevelQuestDTO(-1);
        StartWith(stored);
        EXPECT_EQ(user->GetNickname() == c.nickname, c.keepsNickname);
        EXPECT_EQ(user->GetReachLevelQuest()->requiredLevel, c.requiredLevel);
        EXPECT_EQ(user->GetFullLifeTimestamp(), c.fullLifeAfter);
    }
}

// Covers the limits and fallbacks inside the accessors, then checks at the end which flags all
// those calls left behind.
TEST_F(UserControllerTest, AccessorsKeepTheirRules) {
    user->InitUser({});
    sync->Init();
    // The try count is capped at 5, and the remaining video limit below stops at 0, although 1 - 3
    // would give -2.
    user->SetLastLevelTryCount(7);
    EXPECT_EQ(user->GetLastLevelTryCount(), 5);
    user->SetRewardedVideoRemainingLimit(1);
    user->DecreaseRewardedVideoRemainingLimit(3);
    EXPECT_EQ(user->GetRewardedVideoRemainingLimit(), 0);
    // With the list emptied, DoubleBalls has no entry. The increase creates one from the default
    // amount of 3 and adds 2, giving 5.
    user->SetPowerUpList({});
    user->IncreasePowerUpAmount(PowerUpTypes::DoubleBalls, 2);
    EXPECT_EQ(user->GetPowerUpList(), std::vector<PowerUpDTO>{PowerUpDTO(PowerUpTypes::DoubleBalls, 5)});
    // Usage counts start from 0 rather than 3, so 2 and then 1 add up to 3. Thunder is expected in
    // the first slot of the list.
    user->IncreasePowerUpUsageAmount(PowerUpTypes::Thunder, 2);
    user->IncreasePowerUpUsageAmount(PowerUpTypes::Thunder, 1);
    EXPECT_EQ(user->GetPowerUpUsageList()[0], PowerUpUsageDTO(PowerUpTypes::Thunder, 3));

    // Codes are stored in lower case. An empty code becomes "unknown", and that value counts as no
    // country being set.
    user->SetCountryCode("DE");
    EXPECT_EQ(user->GetCountryCode(), "de");
    EXPECT_TRUE(user->IsUserSetCountry());
    user->SetCountryCode("");
    EXPECT_EQ(user->GetCountryCode(), "unknown");
    user->SetCountryCode("unknown");
    EXPECT_FALSE(user->IsUserSetCountry());

    // The total score is level times 10000 plus the high score: 3 * 10000 + 17 = 30017. Level 1201
    // lies one past the 1200 levels that the level count test below expects.
    user->SetUserLevel(3);
    user->SetUserHighScore(17);
    EXPECT_EQ(user->GetUserTotalScore(), 30017);
    user->SetUserLevel(1201);
    EXPECT_TRUE(user->IsUserCompleteAllLevels());

    // Each flag is listed once, in the order it was first raised, however many calls raised it.
    // The try count and video limit calls add none.
    EXPECT_EQ(user->GetSyncFlagEnumList(),
              (std::vector<SyncFlagEnum>{SyncFlagEnum::PowerUp, SyncFlagEnum::Country,
                                         SyncFlagEnum::LevelProgress}));
}

// One table drives the setters through the same steps: bring memory and disk level, apply the
// change, then look for the new profile on disk, in the store and in the mirror. A new setter
// needs a row here with its expected storage and flag.
TEST_F(UserControllerTest, EachSetterRaisesItsPartsFlagAndSavesOrForcesAsItsDataNeeds) {
    user->InitUser({});
    sync->Init();
    const int now = static_cast<int>(StartUtcMs / 1000);
    using Change = std::function<void(UserController&)>;
    struct Case {
        const char* name;
        Change change;
        Stored stored;
        // Empty when the change must leave the flag list empty.
        std::optional<SyncFlagEnum> flag;
    };
    // In order: some rows undo or build on the row before them, so that each one changes the profile.
    const std::vector<Case> cases = {
        {"SetUserLevel", [](UserController& u) { u.SetUserLevel(5); }, Stored::Saved,
         SyncFlagEnum::LevelProgress},
        {"SetUserHighScore", [](UserController& u) { u.SetUserHighScore(70); }, Stored::Saved,
         SyncFlagEnum::LevelProgress},
        {"SetMaxPlayedLevel", [](UserController& u) { u.SetMaxPlayedLevel(4); }, Stored::Saved, {}},
        {"SetLastLevelTryCount", [](UserController& u) { u.SetLastLevelTryCount(2); }, Stored::Saved, {}},
        {"SetLastLevelLostCount", [](UserController& u) { u.SetLastLevelLostCount(1); }, Stored::Saved, {}},
        {"SetUserDifficultyTier", [](UserController& u) { u.SetUserDifficultyTier(3); }, Stored::Saved, {}},
        {"SetUserTrophy", [](UserController& u) { u.SetUserTrophy(10); }, Stored::Saved, {}},
        {"SetUserMaxReachedTrophy",
         [](UserController& u) { u.SetUserMaxReachedTrophy(12); },
         Stored::Saved,
         {}},
        {"IncreaseUserWinSequence",
         [](UserController& u) { u.IncreaseUserWinSequence(); },
         Stored::Nowhere,
         {}},
        {"ResetUserWinSequence", [](UserController& u) { u.ResetUserWinSequence(); }, Stored::Nowhere, {}},
        {"SetGold", [](UserController& u) { u.SetGold(100); }, Stored::Forced, SyncFlagEnum::Gold},
        {"AddGold", [](UserController& u) { u.AddGold(5); }, Stored::Forced, SyncFlagEnum::Gold},
        {"ConsumeGold", [](UserController& u) { u.ConsumeGold(7); }, Stored::Forced, SyncFlagEnum::Gold},
        {"SetPowerUpList",
         [](UserController& u) {
             // Leaves Thunder at 1 and no DoubleBalls, so the rows after it can add an entry,
             // raise an amount and lower it again, each with a visible effect.
             u.SetPowerUpList({{PowerUpTypes::Thunder, 1}});
         },
         Stored::Saved, SyncFlagEnum::PowerUp},
        {"SetPowerUpAmount", [](UserController& u) { u.SetPowerUpAmount(PowerUpTypes::DoubleBalls, 4); },
         Stored::Saved, SyncFlagEnum::PowerUp},
        {"IncreasePowerUpAmount",
         [](UserController& u) { u.IncreasePowerUpAmount(PowerUpTypes::Thunder, 2); }, Stored::Saved,
         SyncFlagEnum::PowerUp},
        {"DecreasePowerUpAmount",
         [](UserController& u) { u.DecreasePowerUpAmount(PowerUpTypes::Thunder, 1); }, Stored::Saved,
         SyncFlagEnum::PowerUp},
        {"SetPowerUpUsageList",
         [](UserController& u) {
             // The new list holds no Thunder, so the usage row that follows starts from a missing
             // entry.
             u.SetPowerUpUsageList({{PowerUpTypes::RandomLaser, 2}});
         },
         Stored::Saved,
         {}},
        {"IncreasePowerUpUsageAmount",
         [](UserController& u) { u.IncreasePowerUpUsageAmount(PowerUpTypes::Thunder, 1); },
         Stored::Saved,
         {}},
        {"SetReachLevelQuest", [](UserController& u) { u.SetReachLevelQuest(ReachLevelQuestDTO(40)); },
         Stored::Saved, SyncFlagEnum::Quest},
        {"SetDestroyBricksQuest",
         [](UserController& u) { u.SetDestroyBricksQuest(DestroyBricksQuestDTO(500, 12)); }, Stored::Saved,
         SyncFlagEnum::Quest},
        {"SetFullLifeTimestamp", [now](UserController& u) { u.SetFullLifeTimestamp(now + 60); },
         Stored::Forced, SyncFlagEnum::Life},
        {"SetInfiniteLifeTimestamp", [now](UserController& u) { u.SetInfiniteLifeTimestamp(now + 600); },
         Stored::Forced, SyncFlagEnum::Life},
        {"SetNickname", [](UserController& u) { u.SetNickname("Ann"); }, Stored::Saved,
         SyncFlagEnum::Nickname},
        {"SetCountryCode", [](UserController& u) { u.SetCountryCode("de"); }, Stored::Saved,
         SyncFlagEnum::Country},
        {"SetTrackerType", [](UserController& u) { u.SetTrackerType("Paid"); }, Stored::Saved,
         SyncFlagEnum::Tracker},
        {"SetLaserRushTier", [](UserController& u) { u.SetLaserRushTier(LaserRushTiers::OneLaser); },
         Stored::Forced, SyncFlagEnum::LaserRush},
        {"SetAdsRemoved", [](UserController& u) { u.SetAdsRemoved(true); }, Stored::Forced, {}},
        {"SetAdsRemovedSubscription",
         [](UserController& u) { u.SetAdsRemovedSubscription(true); },
         Stored::Forced,
         {}},
        {"SetBeginnerBundlePurchased",
         [](UserController& u) { u.SetBeginnerBundlePurchased(true); },
         Stored::Forced,
         {}},
        {"SetLastPurchaseTimestamp",
         [now](UserController& u) { u.SetLastPurchaseTimestamp(now); },
         Stored::Saved,
         {}},
        {"SetSubscriptionType",
         [](UserController& u) { u.SetSubscriptionType(SubscriptionTypes::SubscriptionMonthlyCheap); },
         Stored::Forced,
         {}},
        {"SetSubscriptionEndTimestamp",
         [now](UserController& u) { u.SetSubscriptionEndTimestamp(now + 86400); },
         Stored::Forced,
         {}},
        {"SetSubscriptionRewardsClaimTimestamp",
         [now](UserController& u) { u.SetSubscriptionRewardsClaimTimestamp(now); },
         Stored::Forced,
         {}},
        {"SetFreeGoldNextClaimTimestamp",
         [now](UserController& u) { u.SetFreeGoldNextClaimTimestamp(now + 21600); },
         Stored::Saved,
         {}},
        {"SetRewardedVideoRemainingLimit",
         [](UserController& u) { u.SetRewardedVideoRemainingLimit(5); },
         Stored::Saved,
         {}},
        {"DecreaseRewardedVideoRemainingLimit",
         [](UserController& u) { u.DecreaseRewardedVideoRemainingLimit(2); },
         Stored::Saved,
         {}},
        {"SetRewardedVideoRemainingLimitCheckDay",
         [](UserController& u) { u.SetRewardedVideoRemainingLimitCheckDay(20000); },
         Stored::Saved,
         {}},
        {"SetRewardedReviveLastWatch",
         [](UserController& u) { u.SetRewardedReviveLastWatch(20001); },
         Stored::Saved,
         {}},
        {"SetTournamentData",
         [now](UserController& u) {
             // Values other than the defaults, because the next row resets the tournament data and
             // has to find something to change.
             u.SetTournamentData(TournamentDataDTO{"base-1", "group-1", now});
         },
         Stored::Forced,
         {}},
        {"SetDefaultTournamentData",
         [](UserController& u) { u.SetDefaultTournamentData(); },
         Stored::Forced,
         {}},
        {"SetBrickAmountDelta", [](UserController& u) { u.SetBrickAmountDelta(3); }, Stored::Saved, {}},
        {"AddBrickAmountDelta", [](UserController& u) { u.AddBrickAmountDelta(2); }, Stored::Saved, {}},
        {"SetTournamentBrickAmount",
         [](UserController& u) { u.SetTournamentBrickAmount(9); },
         Stored::Saved,
         {}},
        {"AddTournamentBrickAmount",
         [](UserController& u) { u.AddTournamentBrickAmount(1); },
         Stored::Saved,
         {}},
        {"SetTournamentAboveUserBrickAmount",
         [](UserController& u) { u.SetTournamentAboveUserBrickAmount(11); },
         Stored::Saved,
         {}},
        {"SetGuildData",
         [](UserController& u) { u.SetGuildData(GuildDataDTO{"guild-1"}); },
         Stored::Forced,
         {}},
        {"SetDefaultGuildData", [](UserController& u) { u.SetDefaultGuildData(); }, Stored::Forced, {}},
        {"SetLeaderboardPreviousTotalScore",
         [](UserController& u) { u.SetLeaderboardPreviousTotalScore(50070); },
         Stored::Saved,
         {}},
        {"SetIsFbLoggedIn", [](UserController& u) { u.SetIsFbLoggedIn(true); }, Stored::Forced, {}},
        {"SetIsGdprAccepted", [](UserController& u) { u.SetIsGdprAccepted(); }, Stored::Forced, {}},
        {"IncreaseSessionCount", [](UserController& u) { u.IncreaseSessionCount(); }, Stored::Forced, {}},
        {"SetLastRetentionSendDay",
         [](UserController& u) { u.SetLastRetentionSendDay(20002); },
         Stored::Saved,
         {}},
        {"SetBrickPopupABStatus", [](UserController& u) { u.SetBrickPopupABStatus(2); }, Stored::Saved, {}},
        {"SetUserInGame", [](UserController& u) { u.SetUserInGame(true); }, Stored::Saved, {}},
        {"SetSelectedCarId", [](UserController& u) { u.SetSelectedCarId(3); }, Stored::Saved, {}},
        {"SetIsSignupEventSent", [](UserController& u) { u.SetIsSignupEventSent(); }, Stored::Saved, {}},
    };
    // Takes the profile by value, so clearing the flags touches a copy and not the controller's
    // own profile. Without the flags in the text, a raised flag alone cannot pass for a changed
    // field.
    const auto withoutFlags = [](User profile) {
        profile.SyncFlagEnumList.clear();
        return engine::RecordJson::ToText(profile);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags left by earlier rows would otherwise show up in this row's list, which must hold
        // its own flag or nothing.
        user->SetSyncFlagEnumList({});
        user->SaveCurrentUser(true);
        // On disk before the change: a change handed over while a forced save waits rides on it.
        user->FlushSaves();
        const std::string before = withoutFlags(user->CurrentUser());
        c.change(*user);
        // Completes a forced save that is still waiting. A change that was saved without force
        // must still be missing from the store's file after this, which is what separates Saved
        // from Forced.
        user->FlushSaves();
        ASSERT_NE(withoutFlags(user->CurrentUser()), before);  // the row must change something
        // This text includes the flags, unlike the one before the change. For a row with a flag, a
        // save made before the flag was raised would therefore not match.
        const std::string after = engine::RecordJson::ToText(user->CurrentUser());

        EXPECT_EQ(user->GetSyncFlagEnumList(),
                  c.flag ? std::vector<SyncFlagEnum>{*c.flag} : std::vector<SyncFlagEnum>{});
        // A second Preferences object reads the file afresh and sees only what reached the disk,
        // while store also holds values not yet written. The disk is compared first because a
        // forced change is in memory as well and would otherwise be reported as Saved.
        const engine::Preferences reopened(DataFolder() / engine::Preferences::kFileName);
        const Stored stored = ProfileOf(reopened.GetString("current_user")) == after ? Stored::Forced
                              : ProfileOf(store->GetString("current_user")) == after ? Stored::Saved
                                                                                     : Stored::Nowhere;
        EXPECT_EQ(stored, c.stored);
        auto mirror = engine::Files::ReadAllText(user->GetCurrentUserPath());
        ASSERT_TRUE(mirror);
        // The mirror must be current for Saved and Forced alike, and must still hold the old
        // profile for Nowhere.
        EXPECT_EQ(ProfileOf(*mirror) == after, c.stored != Stored::Nowhere);
    }
}

// Any difference between the stored level count and the current one resets the high score, whether
// levels were added (900 to 1200) or removed (1300 to 1200). With 1200 stored, the score of 55
// stays and no flag is raised.
TEST_F(UserControllerTest, ALevelCountChangedSinceTheLastStartResetsTheEndlessBestScore) {
    struct Case {
        int lastMaxLevel;
        int lastMaxLevelAfter;
        int highScoreAfter;
        std::vector<SyncFlagEnum> flags;
    };
    sync->Init();
    for (const Case& c : {Case{900, 1200, 0, {SyncFlagEnum::LevelProgress}},
                          Case{1300, 1200, 0, {SyncFlagEnum::LevelProgress}}, Case{1200, 1200, 55, {}}}) {
        SCOPED_TRACE(c.lastMaxLevel);
        User stored("1.0");
        stored.NickName = "Ann";
        stored.LastMaxLevel = c.lastMaxLevel;
        stored.HighScore = 55;
        StartWith(stored);
        user->SetSyncFlagEnumList({});  // the start-up defaults raise their own flags
        user->CheckMaxLevelChanged();
        EXPECT_EQ(user->CurrentUser().LastMaxLevel, c.lastMaxLevelAfter);
        EXPECT_EQ(user->GetUserHighScore(), c.highScoreAfter);
        EXPECT_EQ(user->GetSyncFlagEnumList(), c.flags);
        // Read back from the store to show that the new count and score were saved, not merely
        // changed in memory.
        auto saved = engine::RecordJson::FromText<User>(store->GetString("current_user"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->LastMaxLevel, c.lastMaxLevelAfter);
        EXPECT_EQ(saved->HighScore, c.highScoreAfter);
    }
}

// The listener copies the stored text while the event is being raised, so the test can tell what
// had already been saved at that moment.
TEST_F(UserControllerTest, GoldChangesAreSavedBeforeTheirEventFlaggedBeforeTheSaveAndForced) {
    user->InitUser({});
    sync->Init();
    // Set before the listener is added, so it is missing from the recorded deltas but still counts
    // towards the final amount.
    user->SetGold(100);
    std::vector<int> deltas;
    std::string saved;
    auto token = user->OnGoldUpdated.Add([&](int delta) {
        deltas.push_back(delta);
        saved = store->GetString("current_user");
    });
    user->AddGold(50);
    user->ConsumeGold(30);
    user->OnGoldUpdated.Remove(token);
    // The event carries the signed change and not the new total, so spending 30 arrives as -30.
    EXPECT_EQ(deltas, (std::vector<int>{50, -30}));
    user->FlushSaves();
    const std::string onDisk =
        engine::Preferences(DataFolder() / engine::Preferences::kFileName).GetString("current_user");
    // The file must hold the same profile the listener saw at the last event, so nothing in it was
    // left to be saved afterwards.
    EXPECT_EQ(ProfileOf(onDisk), ProfileOf(saved));
    auto flushed = engine::RecordJson::FromText<User>(onDisk);
    ASSERT_TRUE(flushed);
    // 100 + 50 - 30 = 120. The Gold flag checked next is part of the same saved text, so it was
    // raised before the save, and three gold changes list it once.
    EXPECT_EQ(flushed->Gold, 120);
    EXPECT_EQ(flushed->SyncFlagEnumList, std::vector<SyncFlagEnum>{SyncFlagEnum::Gold});
}

// Gives the old account both kinds of data: values that must survive the switch, such as removed
// ads, session count, win sequence and consent, and progress that must fall back to its defaults,
// gold to 0 and level to 1.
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
    // The switch must also reach the disk. The search includes the quotes, so it matches acc-2 as
    // a whole string value and not as part of a longer one.
    user->FlushSaves();
    engine::Preferences reopened(DataFolder() / engine::Preferences::kFileName);
    EXPECT_NE(reopened.GetString("current_user").find("\"acc-2\""), std::string::npos);
}

// Runs without the fixture and builds a fresh engine and controller for each name, so no row sees
// the profile of another.
TEST(UserControllerNickname, DefaultFormsCountAsUnchanged) {
    struct Case {
        const char* name;
        bool changed;
    };
    // Only an empty name, or "Player" followed by exactly five or eight ASCII digits, counts as
    // unchanged. One or six digits, a lower-case p or Arabic-Indic digits make it a chosen name.
    // The emoji row has 6 + 2 + 3 = 11 UTF-16 units, the default's length in that encoding.
    for (const Case& c :
         {Case{"", false}, Case{"Player12345", false}, Case{"Player12345678", false}, Case{"Player1", true},
          Case{"Player123456", true}, Case{"Bob", true}, Case{"Gamer12345", true},
          // Chosen names of the default's length: only "Player" and digits is the default.
          Case{"Playerééééé", true}, Case{"PlayerAbcde", true}, Case{"Player1234a", true},
          Case{"Player 1234", true}, Case{"Player\U0001F600abc", true}, Case{"PlayerAbcdefgh", true},
          Case{"Player\u0661\u0662\u0663\u0664\u0665", true}, Case{"player12345", true}}) {
        SCOPED_TRACE(c.name);
        // A data folder of its own: the profile's mirror file there must not be the player's.
        const engine::TempFolder folder("nickname");
        // Set before the engine and the controller exist, so that no path is taken from another
        // data folder.
        engine::Files::SetDataFolder(folder.Path());
        engine::Engine engine;
        auto& controller = engine.GetWorld().CreateObject("u").AddComponent<UserController>();
        User profile("1.0");
        profile.NickName = c.name;
        engine::Preferences preferences;
        // Made current before the profile is loaded, because the controller reads it from the
        // current preferences.
        engine::Preferences::SetCurrent(&preferences);
        const std::string text = engine::RecordJson::ToText(profile);
        preferences.SetString("current_user", text);
        preferences.SetString("current_user_hash", UserController::ProfileHash(text));
        // Loads the profile without InitUser, whose start-up defaults would replace Player12345678
        // before the check, as the start-up test shows.
        controller.GetUserFromLocalData();
        EXPECT_EQ(controller.IsNicknameChanged(), c.changed);
        // Pending saves must finish while the preferences and the folder still exist. Both are
        // locals of this iteration, so the global settings are cleared next, before they would
        // refer to destroyed objects.
        controller.FlushSaves();
        engine::Preferences::SetCurrent(nullptr);
        engine::Files::SetDataFolder({});
    }
}

}  // namespace
}  // namespace quendle
