#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/DeviceClock.h"
#include "framework/ads/modelling/AdContainers.h"
#include "framework/ads/modelling/ContainerWriter.h"
#include "framework/ads/modelling/LevelContainer.h"
#include "framework/ads/modelling/SessionContainer.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

constexpr std::int64_t T0 = 1'798'327'800'000;

// The five containers on a SQLite preferences file, without a framework host: the clock is the
// device's, and the network is reachable.
class RecordStoreTest : public ::testing::Test {
protected:
    RecordStoreTest() {
        NorvoGameManager::SetReachabilityReporter(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        Open();
    }
    ~RecordStoreTest() override {
        engine::Preferences::SetCurrent(nullptr);
        NorvoGameManager::SetReachabilityReporter({});
    }

    // The store on the file, as a new run opens it.
    void Open() {
        if (store) {
            ASSERT_TRUE(store->Save());
        }
        engine::Preferences::SetCurrent(nullptr);
        store = std::make_unique<engine::Preferences>(folder / "preferences.db");
        engine::Preferences::SetCurrent(store.get());
    }
    std::string Stored(const std::string& key) const { return store->GetString(key); }
    static std::string DetailKey(const CollectionEntry& entry, std::string_view tag) {
        return "ml-detail-" + entry.EntryGUID() + "-" + std::string(tag);
    }
    template <class TDetail>
    static TDetail& Of(const MLDataCollection& records, std::size_t index) {
        return *records.Entries().at(index)->GetDetail<TDetail>();
    }
    void Advance(int milliseconds) { clock.Advance(std::chrono::milliseconds(milliseconds)); }

    engine::TempFolder folder{"ml-store"};
    std::unique_ptr<engine::Preferences> store;
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{T0}};
    engine::ScopedDeviceClock useClock{clock};
    engine::LogCapture log;
};

// Through a writer, as the module saves them: the containers reach the file from the writer's
// thread, each in its last form and in the text a save at once writes, once flushed; a writer
// that goes (the quit) writes what still waits first.
TEST_F(RecordStoreTest, ContainersSavedThroughAWriterReachTheFileInTheirLastFormOnceFlushed) {
    ContainerWriter writer;
    LevelContainer levels;
    SessionContainer sessions;
    levels.WriteThrough(&writer);
    sessions.WriteThrough(&writer);
    levels.Load();
    sessions.Load();
    sessions.StartSession(1, 0);
    for (int level = 1; level <= 30; ++level) {
        levels.StartLevel(level);
        Advance(1000);
        levels.FinishLevel(level, level % 4 != 0);
    }
    writer.Flush();
    {
        const engine::Preferences file(folder / "preferences.db");
        EXPECT_EQ(file.GetString("level-container"), levels.Collection().ToJsonText());
        EXPECT_EQ(file.GetString("session-container"), sessions.Collection().ToJsonText());
    }
    {
        ContainerWriter last;
        levels.WriteThrough(&last);
        levels.StartLevel(31);
        levels.WriteThrough(nullptr);
    }
    const engine::Preferences file(folder / "preferences.db");
    EXPECT_EQ(file.GetString("level-container"), levels.Collection().ToJsonText());
}

TEST_F(RecordStoreTest, AFirstRunWritesEachContainerWithOneRecordAndTheReloadReadsItBack) {
    LevelContainer levels;
    SessionContainer sessions;
    RewardedAdContainer rewarded;
    InterstitialAdContainer interstitials;
    BannerAdContainer banners;
    std::vector<BaseCollectionContainer*> all{&levels, &sessions, &rewarded, &interstitials, &banners};
    for (BaseCollectionContainer* container : all) {
        EXPECT_EQ(container->Load(), 0u) << container->ContainerKey();
        ASSERT_EQ(container->Collection().Entries().size(), 1u);
    }
    const CollectionEntry& level = *levels.Collection().LastEntry();
    EXPECT_EQ(
        Stored("level-container"),
        R"({"_entries":[{"_entryGUID":")" + level.EntryGUID() +
            R"(","_detailTags":["norvo-identifier-detail","norvo-time-detail","norvo-level-detail"]}]})");
    EXPECT_EQ(Stored(DetailKey(level, "norvo-level-detail")),
              R"({"_detailTag":"norvo-level-detail","_entryGUID":")" + level.EntryGUID() +
                  R"(","_levelState":0,"_retried":false,"_skipped":false})");
    EXPECT_EQ(Stored(DetailKey(level, "norvo-identifier-detail")),
              R"({"_detailTag":"norvo-identifier-detail","_entryGUID":")" + level.EntryGUID() +
                  R"(","_entryID":-1})");
    const CollectionEntry& banner = *banners.Collection().LastEntry();
    EXPECT_EQ(
        Stored(DetailKey(banner, "norvo-advertisement-detail")),
        R"({"_detailTag":"norvo-advertisement-detail","_entryGUID":")" + banner.EntryGUID() +
            R"(","_adType":0,"_adState":0,"_adUnitID":"","_networkName":"","_placementID":"","_priority":0,)"
            R"("_price":0,"_clicked":false,"_rewarded":false,"_churned":false,"_context":"",)"
            R"("_ruledOutTriggerCount":0,"_requestedAt":-1,"_loadSuccessAt":-1,"_loadFailAt":-1,)"
            R"("_expiredAt":-1,"_triggeredAt":-1,"_impressionAt":-1,"_dismissedAt":-1,"_autoRefresh":true})");
    EXPECT_EQ(Stored(DetailKey(*rewarded.Collection().LastEntry(), "norvo-advertisement-detail"))
                  .find("\"_adType\":1"),
              Stored(DetailKey(*rewarded.Collection().LastEntry(), "norvo-advertisement-detail"))
                  .find("\"_adType\""));

    levels.StartLevel(4);
    const std::string levelGuid = levels.Collection().LastEntry()->EntryGUID();
    Open();
    LevelContainer reloaded;
    std::size_t expected = std::string("level-container").size() + Stored("level-container").size();
    for (const char* tag : {"norvo-identifier-detail", "norvo-time-detail", "norvo-level-detail"}) {
        const std::string key = "ml-detail-" + levelGuid + "-" + tag;
        expected += key.size() + Stored(key).size();
    }
    EXPECT_EQ(reloaded.Load(), expected);
    ASSERT_EQ(reloaded.Collection().Entries().size(), 1u);
    const CollectionEntry& back = *reloaded.Collection().LastEntry();
    EXPECT_EQ(back.EntryGUID(), levelGuid);
    EXPECT_EQ(back.GetDetail<IdentifierDetail>()->EntryID(), 4);
    EXPECT_EQ(back.GetDetail<LevelDetail>()->LevelState(), LevelState::Running);
    EXPECT_EQ(back.GetDetail<TimeDetail>()->StartedAt(), T0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RecordStoreTest, UnreadableValuesCostOneLineAndKeepTheRestOfTheStore) {
    SessionContainer sessions;
    LevelContainer levels;
    sessions.Load();
    levels.Load();
    sessions.StartSession(7, 0);
    levels.StartLevel(3);
    levels.FinishLevel(3, true);
    const std::string first = levels.Collection().Entries()[0]->EntryGUID();
    const std::string second = levels.Collection().Entries()[1]->EntryGUID();
    store->SetString("ml-detail-" + first + "-norvo-level-detail", "{not json");
    store->DeleteKey("ml-detail-" + second + "-norvo-time-detail");
    store->SetString("session-container", "[1,2]");
    store->SetString(
        "level-container",
        R"({"_entries":[{"_entryGUID":")" + first +
            R"(","_detailTags":["norvo-identifier-detail",)"
            R"("norvo-time-detail","norvo-level-detail","norvo-future-detail"]},{"_entryGUID":"not a guid",)"
            R"("_detailTags":[]},{"_entryGUID":")" +
            second +
            R"(","_detailTags":["norvo-identifier-detail","norvo-time-detail","norvo-level-detail"]}]})");
    Open();
    SessionContainer sessionsAgain;
    LevelContainer levelsAgain;
    EXPECT_EQ(sessionsAgain.Load(), 0u);
    levelsAgain.Load();

    EXPECT_EQ(log.Count("[ML] The stored container \"session-container\" is not valid"), 1);
    EXPECT_EQ(log.Count("[ML] The record detail \"ml-detail-" + first + "-norvo-level-detail\" is not valid"),
              1);
    EXPECT_EQ(log.Count("[ML] The record detail \"ml-detail-" + second + "-norvo-time-detail\" is missing"),
              1);
    EXPECT_EQ(log.Count("[ML] A stored record without a usable GUID is skipped."), 1);
    EXPECT_EQ(sessionsAgain.Collection().Entries().size(), 1u);
    const MLDataCollection& records = levelsAgain.Collection();
    ASSERT_EQ(records.Entries().size(), 2u);
    EXPECT_EQ(Of<LevelDetail>(records, 0).LevelState(), LevelState::NotStarted)
        << "rebuilt with its defaults";
    EXPECT_EQ(Of<IdentifierDetail>(records, 0).EntryID(), 3) << "the record's other details are kept";
    EXPECT_EQ(Of<TimeDetail>(records, 0).StartedAt(), T0);
    EXPECT_EQ(Of<TimeDetail>(records, 1).StartedAt(), -1);
    const auto& unknown = *records.Entries()[0];
    EXPECT_EQ(unknown.DetailTags().back(), "norvo-future-detail");
    EXPECT_EQ(Of<LevelDetail>(records, 0).EntryGUID(), first);
}

TEST_F(RecordStoreTest, LevelAttemptsCloseAsTheyEndAndARunningOneIsChurnedOrRepaired) {
    LevelContainer levels;
    levels.Load();
    levels.StartLevel(5);
    Advance(1000);
    // The app lost focus before this attempt began: the attempt ends at its start, never before.
    levels.ChurnAtLevel(T0 - 5000);
    levels.FinishLevel(5, true);
    levels.StartLevel(6);
    Advance(1000);
    levels.ChurnAtLevel(T0 + 1500);
    levels.StartLevel(7);
    levels.RetryAtLevel();
    levels.SkippedLevel();
    Advance(2000);
    levels.FinishLevel(7, false);

    const MLDataCollection& records = levels.Collection();
    ASSERT_EQ(records.Entries().size(), 5u);
    EXPECT_EQ(Of<LevelDetail>(records, 0).LevelState(), LevelState::Churned) << "a finish keeps the churn";
    EXPECT_EQ(Of<TimeDetail>(records, 0).FinishedAt(), T0);
    EXPECT_EQ(Of<LevelDetail>(records, 1).LevelState(), LevelState::Success)
        << "the finish closed the fresh record the churn left";
    EXPECT_EQ(Of<LevelDetail>(records, 2).LevelState(), LevelState::Churned);
    EXPECT_EQ(Of<TimeDetail>(records, 2).FinishedAt(), T0 + 1500);
    EXPECT_EQ(Of<LevelDetail>(records, 3).LevelState(), LevelState::Failed);
    EXPECT_TRUE(Of<LevelDetail>(records, 3).Retried());
    EXPECT_TRUE(Of<LevelDetail>(records, 3).Skipped());
    EXPECT_EQ(Of<TimeDetail>(records, 3).GetTotalDuration(), 2000);
    EXPECT_EQ(Of<LevelDetail>(records, 4).LevelState(), LevelState::NotStarted);
    EXPECT_EQ(Stored(DetailKey(*records.Entries()[3], "norvo-level-detail"))
                  .find("\"_levelState\":3,\"_retried\":true"),
              Stored(DetailKey(*records.Entries()[3], "norvo-level-detail")).find("\"_levelState\""));

    // A record running though its state says otherwise is repaired as Unknown behind a new attempt.
    levels.StartLevel(8);
    Of<LevelDetail>(records, 4).SetLevelState(LevelState::Success);
    levels.StartLevel(9);
    EXPECT_EQ(Of<LevelDetail>(records, 4).LevelState(), LevelState::Unknown);
    EXPECT_TRUE(Of<TimeDetail>(records, 4).IsStopped());
    EXPECT_EQ(Of<IdentifierDetail>(records, 5).EntryID(), 9);
    EXPECT_EQ(Of<LevelDetail>(records, 5).LevelState(), LevelState::Running);
}

TEST_F(RecordStoreTest, SessionsReuseAnUnstartedRecordAndIgnoreRepeatedPausesAndContinues) {
    SessionContainer sessions;
    sessions.Load();
    sessions.StartSession(1, 0);
    const MLDataCollection& records = sessions.Collection();
    ASSERT_EQ(records.Entries().size(), 1u);
    EXPECT_EQ(Of<IdentifierDetail>(records, 0).EntryID(), 1);
    EXPECT_EQ(Of<TimeDetail>(records, 0).StartedAt(), T0) << "the start is server now, not the time passed";
    sessions.PauseSession(1, T0 + 1000);
    sessions.PauseSession(1, T0 + 2000);
    sessions.ContinueSession(1, T0 + 3000);
    sessions.ContinueSession(1, T0 + 4000);
    EXPECT_EQ(Of<TimeDetail>(records, 0).PausedAt(), std::vector<std::int64_t>{T0 + 1000});
    EXPECT_EQ(Of<TimeDetail>(records, 0).ContinuedAt(), std::vector<std::int64_t>{T0 + 3000});
    EXPECT_EQ(log.Count("[ML] successfully paused a session."), 1);
    EXPECT_EQ(log.Count("[ML] trying to pause a session."), 2);
    sessions.EndSession(1, T0 + 5000);
    EXPECT_EQ(Of<TimeDetail>(records, 0).FinishedAt(), T0 + 5000);
    ASSERT_EQ(records.Entries().size(), 2u);
    Advance(6000);
    sessions.StartSession(2, 0);
    EXPECT_EQ(records.Entries().size(), 2u) << "the record the end appended is used";
    Advance(1000);
    sessions.StartSession(3, 0);
    ASSERT_EQ(records.Entries().size(), 3u);
    EXPECT_EQ(Of<TimeDetail>(records, 1).FinishedAt(), T0 + 7000)
        << "a running session is stopped by the next";
    EXPECT_EQ(Of<IdentifierDetail>(records, 2).EntryID(), 3);
}

TEST_F(RecordStoreTest, AdRecordsFollowTheirEventsAndANewRequestClosesTheRunningOne) {
    InterstitialAdContainer interstitials;
    BannerAdContainer banners;
    RewardedAdContainer rewarded;
    interstitials.Load();
    banners.Load();
    rewarded.Load();

    interstitials.AdRequested("inter-unit");
    interstitials.AdLoaded();
    Advance(100);
    interstitials.AdRequested("inter-unit");
    interstitials.AdLoaded();
    interstitials.AdTriggered("Default");
    interstitials.AdFailed();  // after loading: the ad failed to show
    const MLDataCollection& inter = interstitials.Collection();
    ASSERT_EQ(inter.Entries().size(), 2u);
    const AdvertisementDetail& churned = Of<AdvertisementDetail>(inter, 0);
    EXPECT_TRUE(churned._churned);
    EXPECT_EQ(churned._adState, AdState::LoadingSuccessful);
    EXPECT_EQ(Of<TimeDetail>(inter, 0).FinishedAt(), T0 + 100);
    const AdvertisementDetail& failed = Of<AdvertisementDetail>(inter, 1);
    EXPECT_EQ(failed._adState, AdState::FailedToWatched);
    EXPECT_EQ(failed._dismissedAt, T0 + 100);
    EXPECT_EQ(failed._loadFailAt, -1);
    EXPECT_EQ(failed._context, "Default");

    rewarded.AdRequested("rewarded-unit");
    rewarded.AdFailed();
    rewarded.AdRewarded();
    EXPECT_EQ(Of<AdvertisementDetail>(rewarded.Collection(), 0)._adState, AdState::LoadingFailed);
    EXPECT_EQ(Of<AdvertisementDetail>(rewarded.Collection(), 0)._loadFailAt, T0 + 100);
    EXPECT_TRUE(Of<AdvertisementDetail>(rewarded.Collection(), 0)._rewarded);

    banners.AdRequested("banner-unit");
    banners.AdLoaded();
    banners.AdImpression("net", "placement", 0.25, 3);
    const MLDataCollection& banner = banners.Collection();
    ASSERT_EQ(banner.Entries().size(), 2u);
    EXPECT_EQ(Of<AdvertisementDetail>(banner, 0)._adState, AdState::Impression);
    EXPECT_FLOAT_EQ(Of<AdvertisementDetail>(banner, 0)._price, 0.25f);
    EXPECT_TRUE(Of<TimeDetail>(banner, 0).IsStopped());
    EXPECT_EQ(Of<AdvertisementDetail>(banner, 1)._adState, AdState::Requested);
    EXPECT_EQ(Of<AdvertisementDetail>(banner, 1)._adUnitID, "banner-unit");
    EXPECT_TRUE(log.Contains("[ML] AdImpression, autoRefresh: true, Starting new banner entry."));
    EXPECT_EQ(Stored("banner-ad-container"),
              R"({"_entries":[{"_entryGUID":")" + banner.Entries()[0]->EntryGUID() +
                  R"(","_detailTags":["norvo-time-detail","norvo-advertisement-detail"]},)"
                  R"({"_entryGUID":")" +
                  banner.Entries()[1]->EntryGUID() +
                  R"(","_detailTags":["norvo-time-detail","norvo-advertisement-detail"]}]})");
    Advance(50);
    banners.AdRequested("banner-unit");
    ASSERT_EQ(banner.Entries().size(), 3u);
    EXPECT_EQ(Of<AdvertisementDetail>(banner, 1)._adState, AdState::Requested);
    EXPECT_FALSE(Of<AdvertisementDetail>(banner, 1)._churned) << "banner records are never marked churned";
    EXPECT_EQ(Of<TimeDetail>(banner, 1).FinishedAt(), T0 + 150);
    banners.AdRequested("banner-unit", false);
    banners.AdFailed();
    EXPECT_EQ(banner.Entries().size(), 4u) << "without auto-refresh a failure starts no record";
    EXPECT_TRUE(log.Contains("[ML] AdFailed, autoRefresh: false"));
}

}  // namespace
}  // namespace norvo
