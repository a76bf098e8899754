/*
 * Checks the A/B testing module in three settings: with a fixed in-memory adapter and a plain
 * step, with the Firebase adapter against a loopback server, and as the framework scene builds it
 * from shipped assets. Tests that build the module themselves follow one order: adapter, variants
 * and step go into the settings, Initialize follows, the step runs, and the main loop is stepped
 * until IsInitCompleted. Log lines are checked as part of the behaviour, because most failures
 * here end in a fallback value plus a message. Settings, variants, override sets and config values
 * are also tested alone, without a module.
 */
#include "framework/abtesting/ABTestingManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "device/remote_config/LocalRemoteConfig.h"
#include "engine/log/LogCapture.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "framework/abtesting/EngineABTestingAdapter.h"
#include "framework/abtesting/FirebaseABTestingAdapter.h"
#include "framework/core/ABTestingSettings.h"
#include "framework/core/FirebaseABTestingInitializationStep.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/data/ModuleStartFixture.h"
#include "tests/peers/HttpsServer.h"
#include "tests/peers/TestCertificates.h"

namespace norvo {
namespace {

// An adapter that answers fixed remote values and counts the questions.
class FixedAdapter final : public ABTestingAdapter {
public:
    // Both known keys answer 9, a number that Declared uses nowhere, so a 9 in a test can only
    // have come from this adapter. Other keys get the caller's default back, and the other value
    // types keep the base adapter's behaviour.
    int GetInt(std::string_view key, int defaultValue) override {
        ++asked;
        return key == "interstitialAdFrequency" || key == "interstitialAfterLevel" ? 9 : defaultValue;
    }
    int asked = 0;
};

// interstitialAdFrequency appears twice, with 2 and then 3, so that a test can tell which
// declaration is kept. interstitialAfterLevel stands in the experiment list only. The override
// sets travel as JSON text inside string variants, so that the true set replaces the frequency
// with 5.
std::shared_ptr<ABTestingSettings> Declared(std::shared_ptr<ABTestingAdapter> adapter) {
    auto settings = std::make_shared<ABTestingSettings>();
    settings->SetABtestingAdapter(std::move(adapter));
    settings->SetDefaultIntVariants({{0, "interstitialAdFrequency", 2}, {1, "interstitialAdFrequency", 3}});
    settings->SetIntVariants({{2, "interstitialAfterLevel", 4}});
    settings->SetDefaultBoolVariants({{3, "useMLConfigs", true}});
    settings->SetDefaultStringVariants(
        {{4, "mlAdToleratorTrue", R"({"interstitialAdFrequency": 5})"}, {5, "mlAdToleratorFalse", ""}});
    settings->SetDefaultFloatVariants({{6, "bannerRefreshInterval", 30.0f}});
    return settings;
}

class ABTestingManagerTest : public testing::FrameworkFixture {
protected:
    // A module whose step is a plain step of the fixture's platform host, run and finished.
    void Ready(ABTestingManager& manager, const std::shared_ptr<ABTestingSettings>& settings, bool abOn) {
        // The step must be in the settings before Initialize, where the module looks for it, and
        // must run afterwards, when the module is already waiting for it to finish.
        step = std::make_shared<SDKInitializationStep>("RemoteConfiguration", Services().runFromMainThread);
        settings->SetModuleInitializationStep(step);
        // The flag is captured by value because the manager stores this function and can call it
        // after Ready has returned.
        manager.SetABTestingSwitch([abOn] { return abOn; });
        manager.Initialize(settings);
        step->Run();
        ASSERT_TRUE(StepUntil([&] { return manager.IsInitCompleted(); }));
    }
    // The module refers to its step through a weak_ptr, so the fixture keeps a share of its own
    // for the length of the test.
    std::shared_ptr<SDKInitializationStep> step;
};

// Each case runs a new module up to readiness, chooses an override set and asks for one int. The
// number tells which source won: 2 is the declared default, 9 the adapter, 5 the override and 0 an
// undeclared key.
TEST_F(ABTestingManagerTest, GettersAnswerDefaultsAdapterOrOverride) {
    struct Case {
        const char* name;
        bool abOn;
        bool useML;
        MLConfigKeys active;
        const char* key;
        int answer;
        const char* logged;
    };
    const Case cases[] = {
        {"off: declared default, no adapter", false, true, MLConfigKeys::AdToleratorTrue,
         "interstitialAdFrequency", 2, nullptr},
        {"on: the adapter's value", true, false, MLConfigKeys::AdToleratorTrue, "interstitialAdFrequency", 9,
         nullptr},
        {"on with the set active: the override", true, true, MLConfigKeys::AdToleratorTrue,
         "interstitialAdFrequency", 5, "Using ML override for interstitialAdFrequency : 5"},
        {"a key the set lacks: the adapter", true, true, MLConfigKeys::AdToleratorTrue,
         "interstitialAfterLevel", 9, nullptr},
        {"the other set is empty", true, true, MLConfigKeys::AdToleratorFalse, "interstitialAdFrequency", 9,
         nullptr},
        {"undeclared: warning and zero", true, true, MLConfigKeys::Default, "missing", 0,
         "Int variant key not found for AB Testing: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto adapter = std::make_shared<FixedAdapter>();
        auto settings = Declared(adapter);
        // This relies on the setter replacing the list made by Declared. If it added to that list,
        // the earlier entry with true would be the one kept, and UseMLConfigs would not become
        // false.
        if (!c.useML) {
            settings->SetDefaultBoolVariants({{3, "useMLConfigs", false}});
        }
        ABTestingManager manager;
        // A new capture for each case keeps a line logged in an earlier case from satisfying this
        // one.
        engine::LogCapture captured;
        Ready(manager, settings, c.abOn);
        // With the switch off, the declared default decides, and the one case of that kind
        // declares true. With it on, the adapter is asked; FixedAdapter does not override GetBool,
        // so the base class has to hand back the declared default for this to hold.
        EXPECT_EQ(manager.UseMLConfigs(), c.abOn ? c.useML : true);
        manager.SetMLOverrides(c.active);
        // The count is taken just before the getter, so the difference belongs to that single
        // call. It is 1 even where the override wins: the adapter answers 9 first and the 5 then
        // takes its place. With the switch off, or for an undeclared key, the adapter is not
        // asked.
        const int asked = adapter->asked;
        EXPECT_EQ(manager.GetInt(c.key), c.answer);
        EXPECT_EQ(adapter->asked - asked, c.abOn && std::string(c.key) != "missing" ? 1 : 0);
        if (c.logged != nullptr) {
            EXPECT_TRUE(captured.Contains(c.logged));
        }
    }
}

TEST_F(ABTestingManagerTest, ReadyOnceWithTheFaultsOfTheDeclarationsMended) {
    // The plain base adapter has no remote values of its own, so the answers below are the
    // declared defaults although the switch is on.
    auto settings = Declared(std::make_shared<ABTestingAdapter>());
    ABTestingManager manager;
    // The caches are filled from the settings, so before Initialize even a key that will be
    // declared counts as unknown and gives zero.
    EXPECT_EQ(manager.GetInt("interstitialAdFrequency"), 0) << "before Initialize";
    EXPECT_FALSE(manager.SetMLOverrides(MLConfigKeys::AdToleratorTrue)) << "the sets are not stored yet";
    EXPECT_TRUE(log.Contains("The override set AdToleratorTrue is not ready yet"));
    int fetched = 0;
    int completed = 0;
    // Both handlers are added before the module starts, since each event is raised once and a
    // later handler would miss it. The check inside the second handler fixes the order: the
    // configs are announced before the module reports completion.
    manager.RemoteConfigsFetched().Add([&] { ++fetched; });
    manager.InitCompleted().Add([&] {
        EXPECT_EQ(fetched, 1);
        ++completed;
    });
    Ready(manager, settings, true);
    // A duplicate key is logged as an error but does not stop the start: of 2 and 3 the module
    // keeps 2 and still becomes ready.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Int variant key interstitialAdFrequency is declared twice"));
    EXPECT_EQ(manager.GetInt("interstitialAdFrequency"), 2) << "the first declaration is kept";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not parse the override set: ."));
    EXPECT_TRUE(manager.HasInt("interstitialAfterLevel")) << "declared in the experiment list only";
    // Each value type has its own cache, so a key declared as an int does not exist for the float
    // getter. It warns and gives zero instead of converting the declared 4.
    EXPECT_FALSE(manager.HasFloat("interstitialAfterLevel"));
    EXPECT_EQ(manager.GetFloat("interstitialAfterLevel"), 0.0f);
    EXPECT_TRUE(log.Contains("Float variant key not found for AB Testing: interstitialAfterLevel"));
    EXPECT_TRUE(manager.SetMLOverrides(MLConfigKeys::AdToleratorTrue));
    const auto lines = log.Lines().size();
    // False has two meanings for a caller: the set is not stored yet, as at the top of this test,
    // or it is already active, as here. Only the first of them is logged.
    EXPECT_FALSE(manager.SetMLOverrides(MLConfigKeys::AdToleratorTrue));
    EXPECT_EQ(log.Lines().size(), lines) << "the active set again logs nothing";
    StepUntil([] { return true; });
    // A second raise of either event would have taken its counter to 2.
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(ABTestingManagerTest, AnOverrideThatCannotBeReadGivesTheAdaptersValue) {
    auto settings = Declared(std::make_shared<FixedAdapter>());
    settings->SetDefaultStringVariants({{4, "mlAdToleratorTrue", R"({"interstitialAdFrequency": "many"})"}});
    ABTestingManager manager;
    Ready(manager, settings, true);
    // The set can be activated because parsing it does not check the value types. The text
    // \"many\" fails only when GetInt converts it, and the result is then the adapter's 9, not the
    // declared 2.
    ASSERT_TRUE(manager.SetMLOverrides(MLConfigKeys::AdToleratorTrue));
    EXPECT_EQ(manager.GetInt("interstitialAdFrequency"), 9);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "ML override value for interstitialAdFrequency key can not be used.\n Exception: "
                     "ConfigValue 'many' is not a 64-bit integer"));
}

TEST(OverrideSet, ValuesKeepTheirTextInDocumentOrder) {
    // Key b stands before a so that document order differs from sorted order; a container that
    // sorts its keys would fail the comparison.
    const OverrideSet set =
        OverrideSet::Parse(R"({"b": "text", "a": 5, "c": true, "d": false, "e": {"x": [1]},
                                                   "f": 1.5, "g": null})");
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, value] : set.Entries()) {
        texts.emplace_back(key, value.StringValue());
    }
    // Each JSON type is turned into text: numbers keep their digits, booleans gain a capital
    // letter, a nested object becomes compact JSON and null becomes empty text. Later typed reads
    // start from this text.
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::string>>{{"b", "text"},
                                                                       {"a", "5"},
                                                                       {"c", "True"},
                                                                       {"d", "False"},
                                                                       {"e", R"({"x":[1]})"},
                                                                       {"f", "1.5"},
                                                                       {"g", ""}}));
    // Being valid JSON is not enough: [1] and 7 parse, but their root is not an object. Parse
    // reports these and the broken text in the same way, with an empty set and a logged error
    // rather than an exception.
    for (const char* notAnObject : {"", "[1]", "\"{}\"", "{", "7"}) {
        engine::LogCapture log;
        EXPECT_TRUE(OverrideSet::Parse(notAnObject).Empty()) << notAnObject;
        EXPECT_TRUE(
            log.Contains(engine::LogType::Error, "[AB Testing Manager] Could not parse the override set: " +
                                                     std::string(notAnObject) + ".\n Exception: "));
    }
}

// The boolean words are matched without regard to case, and single letters and digits count as
// well.
TEST(NorvoConfigValue, BooleanPatternsAndNumbers) {
    for (const char* text : {"1", "true", "T", "Yes", "y", "ON"}) {
        EXPECT_TRUE(NorvoConfigValue(text).BooleanValue()) << text;
    }
    for (const char* text : {"0", "FALSE", "f", "No", "n", "oFF", ""}) {
        EXPECT_FALSE(NorvoConfigValue(text).BooleanValue()) << text;
    }
    // The whole text has to match: truthy begins like an accepted word and still throws. In the
    // same way, 5x is not read as 5.
    EXPECT_THROW((void)NorvoConfigValue("truthy").BooleanValue(), ConfigValueFormatError);
    // This number is 2 to the power of 53 plus 1, which a double cannot hold. A reading that went
    // through a double would give 9007199254740992. Spaces around the number and a leading plus
    // are accepted.
    EXPECT_EQ(NorvoConfigValue(" +9007199254740993 ").LongValue(), 9007199254740993);
    EXPECT_THROW((void)NorvoConfigValue("5x").LongValue(), ConfigValueFormatError);
    EXPECT_DOUBLE_EQ(NorvoConfigValue("-2.5").DoubleValue(), -2.5);
}

TEST(ABVariantObject, ConversionsAtTheirEdges) {
    // False converts to -1 and not to 0, so a caller must not test the converted number against
    // zero to find out whether the flag was off.
    EXPECT_EQ(ABVariantBool(0, "k", false).ToIntVariant(), -1);
    EXPECT_EQ(ABVariantBool(0, "k", false).ToFloatVariant(), -1.0f);
    EXPECT_EQ(ABVariantBool(0, "k", true).ToStringVariant(), "True");
    // Floats are rounded up, towards positive infinity. Truncation would give 2 for 2.1, and
    // rounding to the nearest whole number would give -3 for -2.9.
    EXPECT_EQ(ABVariantFloat(0, "k", 2.1f).ToIntVariant(), 3);
    EXPECT_EQ(ABVariantFloat(0, "k", -2.9f).ToIntVariant(), -2);
    EXPECT_EQ(ABVariantFloat(0, "k", 0.25f).ToStringVariant(), "0.25");
    EXPECT_FALSE(ABVariantFloat(0, "k", 0.0f).ToBooleanVariant());
    // Narrowing keeps the low 32 bits and does not clamp: 4294967301 is 4294967296 plus 5, so 5
    // remains.
    EXPECT_EQ(ABVariantLong(0, "k", 0x1'0000'0005).ToIntVariant(), 5);
    EXPECT_FALSE(ABVariantInt(0, "k", 0).ToBooleanVariant());
    EXPECT_TRUE(ABVariantString(0, "k", "TRUE").ToBooleanVariant());
    // Text that is no number gives 0 here, whereas NorvoConfigValue throws for text it cannot read
    // as a number.
    EXPECT_EQ(ABVariantString(0, "k", "abc").ToIntVariant(), 0);
    EXPECT_EQ(ABVariantString(0, "k", "9007199254740993").ToLongVariant(), 9007199254740993);
}

TEST(ABTestingSettings, ValueMapsKeepFirstPositionsAndOverwrite) {
    ABTestingSettings settings;
    settings.SetDefaultBoolVariants({{0, "shared", true}});
    settings.SetDefaultIntVariants({{1, "count", 2}, {2, "shared", 7}});
    settings.SetDefaultLongVariants({{3, "big", 9007199254740993}});
    settings.SetIntVariants({{4, "count", 3}});
    // Four declarations give three entries. The key shared is entered first with true, and the
    // later int 7 changes its value without moving it, so the order stays shared, count, big.
    const ABValueMap defaults = settings.GetAllDefaultValues();
    // An assertion that ends the test, because the next lines index into the entries.
    ASSERT_EQ(defaults.Size(), 3u);
    EXPECT_EQ(defaults.Entries()[0].first, "shared");
    EXPECT_EQ(defaults.Entries()[0].second, ABValue(7)) << "overwritten in place by the int";
    EXPECT_EQ(defaults.Entries()[2].second, ABValue(std::int64_t{9007199254740993}));
    EXPECT_EQ(settings.GetAllCustomValues().Entries().size(), 1u);
    // The capture starts after the calls above, so the count below covers GetAllValues alone.
    engine::LogCapture log;
    EXPECT_EQ(settings.GetAllValues().Size(), 3u);
    // The five declarations hold three distinct keys, which leaves two repeats: shared, as bool
    // and int among the defaults, and count, as a default and a custom value.
    EXPECT_EQ(log.Count("is declared more than once"), 2);
    const AllVariantsJsonWrapper exported = settings.GetDefaultVariantsWrapper();
    // Unlike the value map, the export keeps every default declaration, repeated keys included:
    // one bool, two ints and one long, which puts the long at index 3.
    ASSERT_EQ(exported.AllVariants().size(), 4u);
    EXPECT_EQ(exported.AllVariants()[0].DefaultValue(), "True");
    EXPECT_EQ(exported.AllVariants()[3].VariantType(), ABVariantType::Long);
}

TEST(EngineABTestingAdapter, AnswersTheEnginesRemoteSettings) {
    ASSERT_TRUE(
        engine::RemoteSettings::Current().LoadText(R"({"big": 9007199254740993, "level": 4, "on": true})"));
    EngineABTestingAdapter adapter;
    EXPECT_EQ(adapter.GetLong("big", 0), 9007199254740993);
    EXPECT_EQ(adapter.GetInt("level", 1), 4);
    EXPECT_EQ(adapter.GetInt("missing", 11), 11);
    EXPECT_TRUE(adapter.GetBool("on", false));
    // The setting level holds the number 4, and a string read does not convert it, so the caller's
    // default is returned.
    EXPECT_EQ(adapter.GetString("level", "fallback"), "fallback");
    EXPECT_FALSE(adapter.IsAdapterReady());
    EXPECT_EQ(adapter.GetKeysJSON(), "");
    // The engine's settings are reached through a static accessor and outlive the test. Loading an
    // empty object keeps these keys from answering in a later one.
    ASSERT_TRUE(engine::RemoteSettings::Current().LoadText("{}"));
}

// The module on the remote-configuration step and the Firebase adapter against the loopback peer.
class RemoteConfigurationStepTest : public testing::FrameworkFixture {
protected:
    // Builds the service, settings, step and module anew and runs them to readiness. A test may
    // call it twice to play two starts of the application in a row.
    void Run(const std::string& address) {
        device::RemoteConfigSettings serviceSettings;
        serviceSettings.address = address;
        serviceSettings.caFile = peers::TestCertificates::Get().CaFile().string();
        serviceSettings.fetchTimeoutSeconds = 2.0;
        remoteConfig = std::make_shared<device::LocalRemoteConfig>(serviceSettings);
        // The service is passed as a raw pointer, so the fixture's shared_ptr has to keep it alive
        // while adapters read through it.
        device::RemoteConfig::SetCurrent(remoteConfig.get());
        settings = std::make_shared<ABTestingSettings>();
        // The adapter refers back to the settings that hold it. It looks for the step only in its
        // own Initialize, which is why the step can be set further down.
        settings->SetABtestingAdapter(std::make_shared<FirebaseABTestingAdapter>(*settings));
        settings->SetDefaultIntVariants(
            {{0, "interstitialAdFrequency", 2}, {1, "interstitialAfterLevel", 3}});
        settings->SetDefaultBoolVariants({{2, "useMLConfigs", false}});
        StepServices steps = Services();
        steps.remoteConfig = remoteConfig;
        // The defaults are computed when the step asks for them, so variants set before the step
        // runs are included.
        steps.abTestingDefaults = [this] { return settings->GetAllDefaultValues(); };
        step = std::make_shared<FirebaseABTestingInitializationStep>(
            "RemoteConfiguration", steps.runFromMainThread, steps.remoteConfig, steps.abTestingDefaults);
        settings->SetModuleInitializationStep(step);
        manager = std::make_unique<ABTestingManager>();
        manager->SetABTestingSwitch([] { return true; });
        manager->RemoteConfigsFetched().Add([this] { ++fetchedEvents; });
        manager->Initialize(settings);
        step->Run();
        ASSERT_TRUE(StepUntil([&] { return manager->IsInitCompleted(); }));
        // Only the presence of each progress line is checked, not the order of the lines.
        for (const char* line :
             {"Firebase defaults setted async.", "Firebase fetching started.", "Firebase fetching finished.",
              "Firebase activating started.", "Firebase fetched values activation finished."}) {
            EXPECT_GE(LineOf(line), 0) << line;
        }
        EXPECT_EQ(fetchedEvents, 1);
    }
    // remoteConfig belongs to the base fixture, whose members are destroyed after those of this
    // class. Without the explicit reset it would outlive the peer.
    ~RemoteConfigurationStepTest() override {
        // The client closes its connection before the peer stops, which would wait for it.
        remoteConfig.reset();
        manager.reset();
        settings.reset();
        step.reset();
    }

    // Declared first, so it is destroyed last among the members of this class, after the manager,
    // the step and the settings.
    peers::HttpsServer peer;
    std::shared_ptr<ABTestingSettings> settings;
    std::shared_ptr<FirebaseABTestingInitializationStep> step;
    std::unique_ptr<ABTestingManager> manager;
    int fetchedEvents = 0;
};

TEST_F(RemoteConfigurationStepTest, FetchedValuesAnswerAndKeysAreSplitByTheirSource) {
    peer.Script("/remoteConfig", {.body = R"({"interstitialAdFrequency": 6})"});
    Run(peer.Url("/remoteConfig"));
    EXPECT_EQ(manager->GetInt("interstitialAdFrequency"), 6);
    // The server's reply lacks this key, so the answer is the default of 3.
    EXPECT_EQ(manager->GetInt("interstitialAfterLevel"), 3);
    EXPECT_TRUE(settings->ABtestingAdapter()->IsAdapterReady());
    // The text is compared as a whole, so grouping, order and indentation all count. Values are
    // listed as strings, and the bool comes before the int although Run declares the ints first.
    EXPECT_EQ(manager->GetRemoteConfigJSON(), R"({
  "fetched": {
    "interstitialAdFrequency": "6"
  },
  "default": {
    "useMLConfigs": "False",
    "interstitialAfterLevel": "3"
  }
})");
}

TEST_F(RemoteConfigurationStepTest, AFailedFetchStillFinishesOnTheValuesOfAnEarlierRun) {
    {
        peer.Script("/remoteConfig",
                    {.body = R"({"interstitialAdFrequency": "abc", "interstitialAfterLevel": 8})"});
        Run(peer.Url("/remoteConfig"));
        // The fetched text abc is a value but no number, so the adapter logs a warning and returns
        // the default that the module passed, the declared 2.
        EXPECT_EQ(manager->GetInt("interstitialAdFrequency"), 2);
        EXPECT_TRUE(
            log.Contains(engine::LogType::Warning,
                         "[Firebase AB Testing Adapter] int \"interstitialAdFrequency\" is not found or can "
                         "not be parsed. Exception: 'abc' is not a 64-bit integer"));
    }
    peer.Script("/remoteConfig", {.body = "garbage"});
    // The first module ends before Run replaces the settings and the step it was started with.
    manager.reset();
    // Run expects exactly one event, so the count from the first run has to be cleared.
    fetchedEvents = 0;
    Run(peer.Url("/remoteConfig"));
    // The second run uses a new service object, so the 8 must have been kept outside the first
    // one. The failed fetch leaves it in place instead of returning to the declared 3.
    EXPECT_EQ(manager->GetInt("interstitialAfterLevel"), 8) << "activated by the run before";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[REMOTE CONFIG] The fetch failed"));
}

TEST_F(RemoteConfigurationStepTest, WithoutAnAddressTheInAppDefaultsAnswer) {
    // Run itself checks the progress lines and the single event, so a start without an address has
    // to pass through the same stages.
    Run("");
    EXPECT_EQ(manager->GetInt("interstitialAdFrequency"), 2);
    EXPECT_TRUE(log.Contains("no remote-configuration address is set"));
}

TEST_F(ABTestingManagerTest, AKeyWithoutAValueAnswersTheCallersDefaultInEveryTypeUntilTheInAppDefaultsAre) {
    device::LocalRemoteConfig service{device::RemoteConfigSettings{}};
    device::RemoteConfig::SetCurrent(&service);
    ABTestingSettings settings;
    // The adapter is used without Initialize: reads need only the current service, while the step
    // matters for readiness alone.
    FirebaseABTestingAdapter adapter(settings);
    // True is the telling default here, because a missing value taken as empty text would read as
    // false.
    EXPECT_TRUE(adapter.GetBool("useMLConfigs", true));
    EXPECT_EQ(adapter.GetInt("interstitialAdFrequency", 4), 4);
    EXPECT_FLOAT_EQ(adapter.GetFloat("bannerRefreshInterval", 2.5f), 2.5f);
    EXPECT_EQ(adapter.GetLong("big", 7), 7);
    EXPECT_EQ(adapter.GetString("mlAdToleratorTrue", "{}"), "{}");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[Firebase AB Testing Adapter] bool \"useMLConfigs\" is not found or can not be "
                             "parsed. Exception: the key has no value"));

    // Atomic, so that the callback may set it from another thread while the main loop is being
    // stepped.
    std::atomic<bool> registered{false};
    service.SetDefaultsAsync({{"useMLConfigs", "False"}, {"mlAdToleratorTrue", ""}},
                             [&](bool) { registered = true; });
    ASSERT_TRUE(StepUntil([&] { return registered.load(); }));
    // A registered in-app default now counts as a value and wins over the caller's true.
    EXPECT_FALSE(adapter.GetBool("useMLConfigs", true));
    EXPECT_EQ(adapter.GetString("mlAdToleratorTrue", "{}"), "");
}

TEST_F(ABTestingManagerTest, ASecondInstallReplacesTheBinding) {
    {
        const engine::World::CreationBatch batch(engine.GetWorld());
        ContextSelectorOptions options;
        // The installers below name the context Base, which the selector declares here as the
        // default for this module.
        options.defaultContextOptions = {{"ab-testing-module", "Base"}};
        engine.GetWorld().CreateObject("ContextSelector").AddComponent<ContextSelector>().SetOptions(options);
    }
    engine::DiContainer container;
    auto first = std::make_shared<ABTestingSettings>();
    auto second = std::make_shared<ABTestingSettings>();
    // The flag is static and survives from test to test. Clearing it makes the first install below
    // start as if none had taken place.
    ABTestingSettingsInstaller::installed = false;
    ABTestingSettingsInstaller(first, {"Base"}).InstallBindings(container);
    ABTestingSettingsInstaller(second, {"Base"}).InstallBindings(container);
    std::shared_ptr<IABTestingSettings> bound;
    ASSERT_TRUE(container.Inject(bound));
    EXPECT_EQ(bound.get(), static_cast<IABTestingSettings*>(second.get()));
    EXPECT_FALSE(log.Contains("[DI]")) << "the earlier binding was removed, not replaced";
}

// The module as the framework's scene builds it from the shipped assets.
class ShippedABTestingModuleTest : public testing::FrameworkFixture {
protected:
    // The scene is only registered here and is built at Boot, so a test can still change the
    // settings file or the remote settings in between.
    ShippedABTestingModuleTest() {
        CopyShippedAssets();
        engine.Scenes().Register("Framework", [](engine::World& world) {
            NorvoSceneOptions options;
            options.extraInstallers = testing::StartInstallersBelowTheList();
            NorvoFrameworkScene::Build(world, std::move(options));
        });
    }
    IABTestingManager& Boot() {
        engine.Boot("Framework");
        IABTestingManager* manager = NorvoGameManager::Instance()->ABTestingManager();
        // EXPECT_TRUE is used because ASSERT_TRUE needs a function that returns void, and this one
        // returns the manager.
        EXPECT_TRUE(StepUntil([&] { return manager->IsInitCompleted(); }));
        return *manager;
    }
};

TEST_F(ShippedABTestingModuleTest, WithoutAnAddressTheDeclaredDefaultsAnswer) {
    IABTestingManager& manager = Boot();
    EXPECT_GE(LineOf("Firebase fetched values activation finished."), 0);
    EXPECT_TRUE(log.Contains("no remote-configuration address is set"));
    EXPECT_EQ(manager.GetInt("interstitialAdFrequency"), 2);
    EXPECT_FALSE(manager.GetBool("useMLConfigs"));
    // Every key the framework reads, declared with the type of its getter; the impression caps are
    // left undeclared, which keeps them off.
    for (const char* key :
         {"useMLConfigs", "showNorvoConsentFirst", "showInterstitialInsteadOfRewarded", "skipAfterRewarded",
          "useBannerAutorefresh", "notificationActive", "localTimeNotificationActive", "NorvoRateUsActive"}) {
        EXPECT_TRUE(manager.HasBool(key)) << key;
    }
    for (const char* key :
         {"skipInterstitialBelowProgress", "delaySecondsAfterLevelFail", "bannerRefreshInterval"}) {
        EXPECT_TRUE(manager.HasFloat(key)) << key;
    }
    for (const char* key :
         {"interstitialAdFrequency", "interstitialAfterLevel", "maxInterstitialPerSession",
          "maxInterstitialsPerDay", "secondsBeforeFirstInterstitial",
          "secondsBeforeFirstInterstitialFirstSession", "secondsNeededForNextInterstitial",
          "secondsBeforeLoadingFirstInterstitial", "secondsBeforeLoadingNextInterstitial",
          "secondsBeforeLoadingFirstRewarded", "secondsBeforeLoadingNextRewarded", "initialQualityLevel",
          "lowerFPSLimit", "upperFPSLimit", "retentionNotification_delay", "NorvoRateUsLevel"}) {
        EXPECT_TRUE(manager.HasInt(key)) << key;
    }
    for (const char* key :
         {"mlAdToleratorTrue", "mlAdToleratorFalse", "norvoConsentPopupContent", "excludedLevels",
          "levelSequence", "localNotificationTime", "localNotificationToleranceTime",
          "retentionNotification1_content", "retentionNotification2_content",
          "retentionNotification3_content", "retentionNotification4_content"}) {
        EXPECT_TRUE(manager.HasString(key)) << key;
    }
    for (const char* key :
         {"tooManyAdCountRewardedAd", "tooManyAdCountInterstitialAd", "tooManyAdCountBannerAd"}) {
        EXPECT_FALSE(manager.HasInt(key)) << key;
    }
    // Duplicate declarations and override sets that cannot be parsed are logged as errors, so this
    // also checks that the shipped declarations cause none of the module's errors.
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "[AB"));
}

TEST_F(ShippedABTestingModuleTest, TheEngineAdapterAnswersTheEnginesRemoteSettings) {
    // The settings file gives the adapter by name, so this also covers the path on which the
    // module makes the adapter itself. The file has to be in place before Boot.
    UseSettingsFile(R"({"ABTestingSettings": {"abtestingAdapter": "EngineABTestingAdapter"}})");
    ASSERT_TRUE(engine::RemoteSettings::Current().LoadText(R"({"interstitialAdFrequency": 7})"));
    IABTestingManager& manager = Boot();
    EXPECT_EQ(manager.GetInt("interstitialAdFrequency"), 7);
    // The remote settings lack this key, so the default of 3 comes back through the adapter.
    EXPECT_EQ(manager.GetInt("interstitialAfterLevel"), 3);
    ASSERT_TRUE(engine::RemoteSettings::Current().LoadText("{}"));
}

}  // namespace
}  // namespace norvo
