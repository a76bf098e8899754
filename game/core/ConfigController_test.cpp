/*
 * These tests drive the controller through real preferences, remote settings and world objects
 * supplied by the fixture, with a clock they can set. Most call Init by hand and check the fields
 * at once; the blocker test also steps the engine, because the version check runs from Start.
 * Several tests make a second controller against the same preferences to stand for a later run of
 * the game, which shows what is stored and what is lost.
 */
#include "game/core/ConfigController.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "game/core/CoreFixture.h"

namespace quendle {
namespace {

class ConfigControllerTest : public testing::CoreFixture {
protected:
    // Init is left to the test, so that preferences, clock or remote settings can be prepared
    // first. The blocker gets an object of its own, whose active flag can be checked independently
    // of the controller's object.
    ConfigController& MakeConfig() {
        engine::GameObject& object = engine.GetWorld().CreateObject("ConfigController");
        ConfigController& config = object.AddComponent<ConfigController>();
        config.UpdateBlocker = engine.GetWorld().CreateObject("UpdateBlocker");
        return config;
    }
    engine::RemoteSettings& remote = engine::RemoteSettings::Current();
};

TEST_F(ConfigControllerTest, InitStartsFromTheDefaultsAndTheStoredAbValue) {
    ConfigController& fresh = MakeConfig();
    fresh.Init();
    EXPECT_EQ(fresh.AbTestValue(), 1);
    EXPECT_EQ(fresh.Timeout(), 15);
    EXPECT_EQ(fresh.ConnectionTimeout(), 10);

    preferences.SetInt("AbTestValue", 3);
    ConfigController& stored = MakeConfig();
    // The 99 must be gone after Init: reading 15 below shows that time-outs restart from the
    // default while the A/B value comes from the preferences.
    stored.SetTimeout(99);
    stored.Init();
    EXPECT_EQ(stored.AbTestValue(), 3);
    EXPECT_EQ(stored.Timeout(), 15);
}

TEST_F(ConfigControllerTest, TheSegmentIsDrawnOnceFromTheUtcMillisecondAndKept) {
    // 1798327800123 % 1000 is 123, the expected segment.
    clock.Set({1798327800123});
    ConfigController& first = MakeConfig();
    first.Init();
    EXPECT_EQ(first.DeviceUniqueSegment(), 123);
    EXPECT_EQ(preferences.GetInt("deviceUniqueSegment", -1), 123);
    EXPECT_TRUE(log.Contains("DeviceUniqueSegment: 123"));

    // A fresh draw would now give 999, so a result of 123 can only come from the stored key.
    clock.Set({1798327800999});
    ConfigController& later = MakeConfig();
    later.Init();
    EXPECT_EQ(later.DeviceUniqueSegment(), 123);
}

TEST_F(ConfigControllerTest, RemoteUpdatesSetTheValuesAndUnreadableKeysKeepTheHeldOnes) {
    ConfigController& config = MakeConfig();
    config.Init();

    // ConnectionTimeout is left out on purpose, to show that an absent key keeps its 10.
    ASSERT_TRUE(remote.LoadText(R"({"Timeout":30,"AbTestValue":4})"));
    EXPECT_EQ(config.Timeout(), 30);
    EXPECT_EQ(config.AbTestValue(), 4);
    EXPECT_EQ(config.ConnectionTimeout(), 10);
    EXPECT_EQ(preferences.GetInt("AbTestValue"), 4);
    EXPECT_FALSE(preferences.HasKey("Timeout"));  // only the A/B value is kept

    // The text is valid JSON, so the load succeeds, but a string, a fraction and a null are each
    // unreadable as an int and the earlier values stay.
    ASSERT_TRUE(remote.LoadText(R"({"Timeout":"soon","ConnectionTimeout":12.5,"AbTestValue":null})"));
    EXPECT_EQ(config.Timeout(), 30);
    EXPECT_EQ(config.ConnectionTimeout(), 10);
    EXPECT_EQ(config.AbTestValue(), 4);

    log.Clear();
    // The closing brace is missing: the load fails as a whole, the 5 is not taken, and exactly one
    // line is logged.
    EXPECT_FALSE(remote.LoadText("{\"Timeout\": 5"));
    EXPECT_EQ(config.Timeout(), 30);
    EXPECT_EQ(log.Lines().size(), 1u);

    // A new run: the time-out was not stored, the A/B value was.
    ConfigController& next = MakeConfig();
    // The last text that loaded has no readable time-out, so this Init falls back to 15, while the
    // A/B value 4 comes from the preferences.
    next.Init();
    EXPECT_EQ(next.Timeout(), 15);
    EXPECT_EQ(next.AbTestValue(), 4);
}

TEST_F(ConfigControllerTest, SettingsThatArrivedBeforeTheControllerWokeAreTakenByInit) {
    ConfigController& early = MakeConfig();
    early.Init();
    EXPECT_FALSE(preferences.HasKey("AbTestValue"));  // nothing received: nothing stored

    // The early controller is still connected and stores the 7 itself, so the late one could get
    // its A/B value from the preferences alone. The time-out of 30 is what proves that Init read
    // the remote settings.
    ASSERT_TRUE(remote.LoadText(R"({"Timeout":30,"AbTestValue":7})"));
    ConfigController& late = MakeConfig();
    late.Init();
    EXPECT_EQ(late.Timeout(), 30);
    EXPECT_EQ(late.ConnectionTimeout(), 10);
    EXPECT_EQ(late.AbTestValue(), 7);
    EXPECT_EQ(preferences.GetInt("AbTestValue"), 7);
}

TEST_F(ConfigControllerTest, ADestroyedControllerNoLongerListens) {
    ConfigController& config = MakeConfig();
    config.Init();
    engine::ObjectRef<ConfigController> ref(config);
    // The object is gone only after the step, as the null reference confirms. An update raised
    // with the connection still in place would run a handler whose this no longer exists.
    engine.GetWorld().Destroy(config.GetGameObject());
    engine.Step();
    ASSERT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(remote.LoadText(R"({"Timeout":30})"));
}

TEST_F(ConfigControllerTest, TheBlockerShowsOnlyAboveTheUpdateVersion) {
    struct Case {
        int stored;  // 0: nothing stored
        bool required;
    };
    // 89, 90 and 91 surround UpdateVersion, so an off-by-one in the comparison would fail here.
    for (const Case& c :
         {Case{0, false}, Case{89, false}, Case{90, false}, Case{91, true}, Case{200, true}}) {
        SCOPED_TRACE(c.stored);
        // Each case starts like a first run; otherwise the version stored by the previous case
        // would still count.
        preferences.DeleteAll();
        if (c.stored != 0) {
            preferences.SetInt("LastReceivedUpdateVersion", c.stored);
        }
        ConfigController& config = MakeConfig();
        // The blocker starts in the opposite state, so a check that never touched it would fail in
        // every case.
        config.UpdateBlocker->SetActive(!c.required);
        config.Init();
        engine.Step();  // Start runs the check
        EXPECT_EQ(config.IsUpdateRequired(), c.required);
        EXPECT_EQ(config.UpdateBlocker->ActiveSelf(), c.required);
    }

    ConfigController& config = MakeConfig();
    config.Init();
    // The loop left 200 stored, and 95 replaces it: the last version received wins, not the
    // highest.
    config.CheckUpdateVersion(95);
    EXPECT_EQ(preferences.GetInt("LastReceivedUpdateVersion"), 95);
    EXPECT_TRUE(config.IsUpdateRequired());
    config.CheckUpdateVersion(0);  // 0 reads back what is stored
    EXPECT_TRUE(config.IsUpdateRequired());
}

TEST_F(ConfigControllerTest, TheBuiltInTables) {
    ConfigController& config = MakeConfig();
    config.Init();
    ASSERT_EQ(config.ArenaConfigList().size(), 13u);
    EXPECT_EQ(config.ArenaConfigList()[12], ArenaConfigDTO(2400, 160, 150, 140, 130));
    EXPECT_EQ(config.ArenaConfigList()[0], ArenaConfigDTO(0, 40, 30, 20, 10));
    // Each arena asks for 200 trophies more than the one before, which takes index 12 to 12 * 200
    // = 2400.
    for (std::size_t i = 1; i < config.ArenaConfigList().size(); ++i) {
        EXPECT_EQ(config.ArenaConfigList()[i].baseTrophy, config.ArenaConfigList()[i - 1].baseTrophy + 200);
    }
    ASSERT_EQ(config.CarConfigList().size(), 14u);
    EXPECT_EQ(config.CarConfigList()[13], (CarConfigDTO{13, 30000, 15, 15, 13, 13}));

    for (auto* table : {&config.SpeedLevelInfos(), &config.AccelerationLevelInfos(),
                        &config.BoostForceLevelInfos(), &config.BoostStorageLevelInfos()}) {
        EXPECT_EQ(table->size(), static_cast<std::size_t>(ConfigController::MaxUpgradeLevel));
    }
    EXPECT_FLOAT_EQ(config.SpeedLevelInfos().front(), 14.0f);
    EXPECT_FLOAT_EQ(config.SpeedLevelInfos().back(), 20.0f);
    // Index 4 is upgrade level 5.
    EXPECT_FLOAT_EQ(config.AccelerationLevelInfos()[4], 371.0f);
    EXPECT_FLOAT_EQ(config.BoostForceLevelInfos()[9], 1.245f);
    EXPECT_FLOAT_EQ(config.BoostForceLevelInfos()[10], 1.225f);
    EXPECT_FLOAT_EQ(config.BoostStorageLevelInfos().back(), 5.0f);

    // The replacement names no cars, so an empty car list afterwards shows that old rows are not
    // carried over.
    GameConfigDTO replaced;
    replaced.arenaConfigs = {ArenaConfigDTO(0, 1, 2, 3, 4)};
    config.SetConfigDictionary(replaced);
    EXPECT_EQ(config.ArenaConfigList().size(), 1u);
    EXPECT_TRUE(config.CarConfigList().empty());
}

}  // namespace
}  // namespace quendle
