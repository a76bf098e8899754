/*
 * Checks how the data module loads, repairs, resets and completes, against a real preferences
 * store in the fixture's folder. Some tests start the whole framework and reach the module through
 * it, which brings in the first-start grant and the ad module. The others prepare storage by hand
 * and initialize a local DataManager, so that flags and pass counts are seen before another module
 * changes them. Stored text is compared as well as the records in memory, because the two may
 * differ until a save.
 */
#include "framework/data/DataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/RecordJson.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/SDKInitializationStep.h"
#include "framework/data/DataFixture.h"
#include "framework/data/ModuleStartFixture.h"

namespace norvo {
namespace {

const std::vector<std::string> Keys{"public_account_data", "private_account_data", "inventory_data",
                                    "currency_data",       "tracking_data",        "player_data",
                                    "advertisement_data"};

// With all seven keys present the first pass succeeds, so a test can then remove or damage one key
// and know that it alone causes the second pass.
void StoreAllDefaults() {
    PublicAccountData::StoreDefaultData();
    PrivateAccountData::StoreDefaultData();
    InventoryData::StoreDefaultData();
    CurrencyData::StoreDefaultData();
    TrackingData::StoreDefaultData();
    PlayerData::StoreDefaultData();
    AdvertisementData::StoreDefaultData();
}

// A player record that differs from the default, to tell a kept record from a rebuilt one.
void StoreBestScore(int score) {
    // This writes straight to preferences, past every GameData store, so a store that is already
    // loaded does not notice the change.
    PlayerData player;
    player.bestScore = score;
    engine::Preferences::Current().SetString("player_data", engine::RecordJson::ToText(player));
}

// The stores themselves must exist, so this is called only after Initialize.
bool HoldsAll(const DataManager& data) {
    return data.GetPublicAccount()->Data() && data.GetPrivateAccount()->Data() &&
           data.GetInventory()->Data() && data.GetCurrency()->Data() && data.GetTracking()->Data() &&
           data.GetPlayerData()->Data() && data.GetAdData()->Data();
}

class DataManagerTest : public testing::DataFixture {
protected:
    DataManagerTest() : DataFixture(testing::HostModulesBelowTheList()) {}
    // Hides the fixture's accessor to reach members outside IDataManager, such as
    // LoadAttemptCount. It goes through the running framework, so StartFramework has to come
    // first; a different bound module would make the cast throw.
    DataManager& Data() { return dynamic_cast<DataManager&>(testing::DataFixture::Data()); }
};

TEST_F(DataManagerTest, AnEmptyStoreGetsTheSevenDefaultsInTwoPassesAndBothFlagsForTheFirstStartGrant) {
    StartFramework();
    DataManager& data = Data();
    EXPECT_EQ(data.LoadAttemptCount(), 2);
    // Both flags were set: the game-mod module's first-start grant seeded the currencies and
    // default items of the shipped content, then cleared them.
    EXPECT_FALSE(data.IsCurrencyNeedsInitialization());
    EXPECT_FALSE(data.IsInventoryNeedsInitialization());
    EXPECT_NE(store->GetString("inventory_data"), R"({"inventory":[]})");
    ASSERT_TRUE(HoldsAll(data));
    // The first pass logs seven misses and writes seven defaults, and the second logs seven loads.
    // A third pass or a partial one would change these counts.
    EXPECT_EQ(log.Count("ERROR: Data does not exist"), 7);
    EXPECT_EQ(log.Count("INFO: Data Loaded Succesfully"), 7);
    for (const std::string& key : Keys) {
        EXPECT_TRUE(store->HasKey(key)) << key;
    }
    EXPECT_EQ(store->GetString("currency_data"),
              R"({"currencies":[{"currencyID":1,"amount":500},{"currencyID":2,"amount":10}]})");
    EXPECT_EQ(store->GetString("player_data"),
              R"({"bestScore":0,"currentLevel":1,"mmr":5,"isSoundOn":true,"isVibrationOn":true})");
    EXPECT_EQ(data.GetTracking()->Data()->LastFocusLostTime(), -1);
    EXPECT_EQ(data.GetPublicAccount()->Data()->playerName, "default player");
}

TEST_F(DataManagerTest, AFullStoreLoadsInOnePassWithNoFlagSet) {
    StoreAllDefaults();
    // A rebuilt record would have a best score of 0, so 42 proves that the stored one was kept.
    StoreBestScore(42);
    StartFramework();
    EXPECT_EQ(Data().LoadAttemptCount(), 1);
    EXPECT_FALSE(Data().IsCurrencyNeedsInitialization());
    EXPECT_FALSE(Data().IsInventoryNeedsInitialization());
    EXPECT_EQ(Data().GetPlayerData()->Data()->bestScore, 42);
    EXPECT_EQ(log.Count("ERROR: Data does not exist"), 0);
}

TEST_F(DataManagerTest, OneMissingRecordIsWrittenFromItsDefaultAndSetsOnlyItsOwnFlag) {
    struct Case {
        std::string key;
        bool currencyFlag;
        bool inventoryFlag;
    };
    for (const Case& c : {Case{"currency_data", true, false}, Case{"inventory_data", false, true},
                          Case{"tracking_data", false, false}}) {
        SCOPED_TRACE(c.key);
        // The cases share one store file, so each begins by overwriting what the previous one
        // left.
        StoreAllDefaults();
        StoreBestScore(42);
        store->DeleteKey(c.key);
        DataManager data;
        // The stores are loaded before the module step is looked up, so a module without settings
        // is enough to test loading.
        data.Initialize(nullptr);
        EXPECT_EQ(data.LoadAttemptCount(), 2);
        EXPECT_EQ(data.IsCurrencyNeedsInitialization(), c.currencyFlag);
        EXPECT_EQ(data.IsInventoryNeedsInitialization(), c.inventoryFlag);
        EXPECT_TRUE(HoldsAll(data));
        EXPECT_TRUE(store->HasKey(c.key));
        EXPECT_EQ(data.GetPlayerData()->Data()->bestScore, 42);
    }
}

TEST_F(DataManagerTest, ACorruptRecordIsLoggedOnceWithItsKeyAndRebuiltWhileTheOthersKeepTheirValues) {
    struct Case {
        std::string key;
        std::string text;
    };
    // The four texts fail in different ways: cut-off JSON, an array where an object belongs, a
    // string in a number member, and no text at all.
    for (const Case& c :
         {Case{"tracking_data", "{\"_sessionCountAllTime\": 3"}, Case{"currency_data", "[]"},
          Case{"advertisement_data", R"({"rewardedPriority":"high"})"}, Case{"public_account_data", ""}}) {
        SCOPED_TRACE(c.key);
        engine::LogCapture lines;
        StoreAllDefaults();
        StoreBestScore(42);
        store->SetString(c.key, c.text);
        // Taken after the damage and before loading, so the comparison below shows that the second
        // pass leaves the six sound records unchanged to the byte.
        std::vector<std::string> before;
        for (const std::string& key : Keys) {
            before.push_back(store->GetString(key));
        }
        DataManager data;
        data.Initialize(nullptr);
        // Only the first pass meets the bad text. The second reads the default that replaced it,
        // so the key is not reported again.
        EXPECT_EQ(lines.Count("\"" + c.key + "\""), 1);
        EXPECT_TRUE(HoldsAll(data));
        EXPECT_EQ(data.GetPlayerData()->Data()->bestScore, 42);
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            if (Keys[i] != c.key) {
                EXPECT_EQ(store->GetString(Keys[i]), before[i]) << Keys[i];
            }
        }
        EXPECT_NE(store->GetString(c.key), c.text);
        EXPECT_EQ(data.IsCurrencyNeedsInitialization(), c.key == "currency_data");
    }
}

TEST_F(DataManagerTest, ARequestOnALoadedStorePublishesTheHeldRecordWithoutReadingStorage) {
    StoreAllDefaults();
    StoreBestScore(42);
    DataManager data;
    data.Initialize(nullptr);
    auto player = data.GetPlayerData();
    // Storage now says 7 while the loaded store still holds 42, which tells a read from a repeated
    // announcement.
    StoreBestScore(7);

    std::vector<std::string> calls;
    player->SubscribeDataLoadedListener(
        [&](PlayerData* record) { calls.push_back("data " + std::to_string(record->bestScore)); });
    player->SubscribeResultCallbackListener(
        [&](std::string_view type, bool success, const std::string& message) {
            calls.push_back(std::string(type) + " " + (success ? "ok " : "failed ") + message);
        });
    player->RequestData();
    // A held record is announced to the data listener first and the result listener second; after
    // a real read, below, the order is reversed.
    EXPECT_EQ(calls, (std::vector<std::string>{"data 42", "PlayerData ok data is already up to date"}));

    calls.clear();
    // Dropping the held record is what makes the next request go to storage.
    player->ResetData();
    player->RequestData();
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayerData ok INFO: Data Loaded Succesfully", "data 7"}));
    EXPECT_EQ(player->LastUpdate(), Start);
}

TEST_F(DataManagerTest, HardResetDeletesEveryKeyOfTheStoreAndLoadsTheDefaultsIntoNewStores) {
    StoreAllDefaults();
    StoreBestScore(42);
    store->SetString("settings", "kept by the game");
    DataManager data;
    data.Initialize(nullptr);
    // This shared pointer keeps the old store alive through the reset, so its holder still sees 42
    // while the module hands out a new store with 0.
    const auto before = data.GetPlayerData();

    data.HardReset();
    EXPECT_FALSE(store->HasKey("settings"));
    // The count starts again from 0, and the emptied store needs one pass to write the defaults
    // and one to read them.
    EXPECT_EQ(data.LoadAttemptCount(), 2);
    EXPECT_EQ(data.GetPlayerData()->Data()->bestScore, 0);
    EXPECT_NE(data.GetPlayerData(), before);
    EXPECT_EQ(before->Data()->bestScore, 42);
    EXPECT_TRUE(data.IsCurrencyNeedsInitialization());
}

TEST_F(DataManagerTest, InitCompletedComesOnlyAfterTheModuleStepHasFinished) {
    struct Settings final : ModuleSettings, IDataSettings {};
    std::vector<std::function<void()>> mainThread;
    // The step's main-thread actions are collected in a vector instead of being run, so the test
    // decides when the step finishes.
    auto step = std::make_shared<SDKInitializationStep>(
        "DataModule", [&](std::function<void()> action) { mainThread.push_back(std::move(action)); });
    auto settings = std::make_shared<Settings>();
    settings->SetModuleInitializationStep(step);

    DataManager data;
    int completed = 0;
    data.InitCompleted().Add([&] { ++completed; });
    data.Initialize(settings);
    EXPECT_TRUE(HoldsAll(data));
    EXPECT_TRUE(data.IsInitRequested());
    EXPECT_FALSE(data.IsInitCompleted());

    step->Run();
    EXPECT_EQ(completed, 0);
    // Iterates over a copy because an action could queue another one, and growing the vector would
    // invalidate the loop's iterators.
    for (const auto& action : std::vector(mainThread)) {
        action();
    }
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(data.IsInitCompleted());
}

TEST_F(DataManagerTest, InterstitialsAreCountedOnceTheModuleHasCompletedAndSavedWhenOneIsTriggered) {
    StartFramework();
    ASSERT_TRUE(Data().IsInitCompleted());
    ads->dismissed.Invoke("level_end", "unit");
    ads->dismissed.Invoke("level_end", "unit");
    EXPECT_EQ(Tracking().InterstitialCountForCurrentSession(), 2);
    // A dismissal changes only the record in memory; storage keeps 0 until a trigger saves the
    // count of 2.
    EXPECT_EQ(engine::RecordJson::FromText<TrackingData>(store->GetString("tracking_data"))
                  ->InterstitialCountForCurrentSession(),
              0);

    ads->triggered.Invoke("level_end", "unit");
    EXPECT_EQ(engine::RecordJson::FromText<TrackingData>(store->GetString("tracking_data"))
                  ->InterstitialCountForCurrentSession(),
              2);
}

TEST_F(DataManagerTest, EachAdvertisementSaveLandsAtTheNextQueueRunWithTheLastValues) {
    StartFramework();
    AdvertisementData& ad = *Data().GetAdData()->Data();
    const std::string stored = store->GetString("advertisement_data");
    int published = 0;
    Data().GetAdData()->SubscribeDataLoadedListener([&](AdvertisementData*) { ++published; });

    ad.SetLastNetwork(AdvertisementData::AdType::InterstitialAd, "NetworkA");
    ad.SetPriority(AdvertisementData::AdType::InterstitialAd, 3);
    ad.SetLastNetwork(AdvertisementData::AdType::InterstitialAd, "NetworkB");
    // The setters have changed the record, but their saves are still queued, so storage has its
    // old text.
    EXPECT_EQ(store->GetString("advertisement_data"), stored);

    // Each of the three setters leads to one publication, so waiting for the third ensures that no
    // save is still pending when storage is read.
    ASSERT_TRUE(StepUntil([&] { return published == 3; }));
    const auto saved =
        engine::RecordJson::FromText<AdvertisementData>(store->GetString("advertisement_data"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetLastNetwork(AdvertisementData::AdType::InterstitialAd), "NetworkB");
    EXPECT_EQ(saved->GetPriorty(AdvertisementData::AdType::InterstitialAd), 3);
}

}  // namespace
}  // namespace norvo
