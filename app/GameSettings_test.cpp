/*
 * Checks the settings catalog from four sides: against the asset files, against a settings file
 * that overrides every record, through a full game run, and with settings files that must be
 * refused. The first two tests work on the catalog directly, the last two start the program
 * through QuendleMain. Loaded settings are shared by the whole process, so the fixture resets the
 * ambient state before and after each test. The helpers turn the current record into JSON and
 * compare only the members a test names, which lets the tests leave the rest of each asset open.
 */
#include "app/GameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/QuendleMain.h"
#include "device/ad_mediation/LocalAdMediation.h"
#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/attribution/LocalAttributionService.h"
#include "device/debug_panel/DebugPanelSettings.h"
#include "device/evm_gateway/JsonRpcEvmGateway.h"
#include "device/game_analytics/LocalGameAnalytics.h"
#include "device/install_attribution/LocalInstallAttribution.h"
#include "device/installed_apps/LocalInstalledApps.h"
#include "device/notifications/LocalNotifications.h"
#include "device/platform_info/AppFacts.h"
#include "device/platform_info/DevicePlatform.h"
#include "device/push/LocalPushService.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/social/LocalSocialSdk.h"
#include "device/store/LocalPlatformStore.h"
#include "device/wallet_app/LocalWalletApp.h"
#include "engine/ambient/Ambient.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/testing/TempFolder.h"
#include "framework/core/ABTestingSettings.h"
#include "framework/core/AdSettings.h"
#include "framework/core/AnalyticsSettings.h"
#include "framework/core/AttributionSettings.h"
#include "framework/core/ConsentSettings.h"
#include "framework/core/ContextSelector.h"
#include "framework/core/DataSettings.h"
#include "framework/core/DevelopmentBuild.h"
#include "framework/core/GameEconomicsSettings.h"
#include "framework/core/GameEventSettings.h"
#include "framework/core/GameModSettings.h"
#include "framework/core/GameStateSettings.h"
#include "framework/core/MachineLearningSettings.h"
#include "framework/core/NorvoGlobalConfig.h"
#include "framework/core/NorvoInitializationSteps.h"
#include "framework/core/UISettings.h"
#include "framework/economy_ui/auto_quality/NorvoAutoQualityInitializer.h"
#include "framework/economy_ui/older_economics/GameEconomicsData.h"
#include "framework/platform/NorvoPlatformSettings.h"
#include "game/core/VersionProvider.h"
#include "game/glue/TenjinSettings.h"
#include "game/meta/powerups/PowerUpConfig.h"
#include "game/meta/profile/AuthSettings.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/shared_popups/PopupLinks.h"
#include "game/notifications/PushSettings.h"
#include "game/social/RankingSettings.h"
#include "game/social/chat/ChatSettings.h"
#include "game/startup/StoreLinks.h"
#include "platform_clients/core/PlatformClientsSettings.h"
#include "web3/OmnaraContractSettings.h"
#include "web3/OmnaraDownloadSettings.h"
#include "web3/OmnaraWalletSettings.h"
#include "web3/OvoConfigs.h"

namespace app {
namespace {

// Each instantiation has the same signature whatever the record type, so a table of cases can hold
// it as a plain function pointer.
template <class T>
engine::JsonValue Current() {
    return engine::RecordJson::ToValue(engine::Settings::Current<T>());
}

// True when every member that `expected` names holds the same in `actual`, at every depth.
bool Holds(const engine::JsonValue& actual, const engine::JsonValue& expected) {
    // An object needs only the members that are named: {"init": {"failFirst": 2}} matches an
    // `init` that has further members beside `failFirst`. An empty expected object matches any
    // object.
    if (expected.is_object()) {
        return actual.is_object() &&
               std::all_of(expected.items().begin(), expected.items().end(), [&](const auto& member) {
                   // The name is looked for first, so a missing member counts as a mismatch and is
                   // never read.
                   return actual.contains(member.key()) && Holds(actual[member.key()], member.value());
               });
    }
    // Arrays must have the same length, since a settings file is expected to replace a list as a
    // whole. An expected [] thus matches only an empty list, while objects inside a list may still
    // have members that are not named.
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size()) {
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!Holds(actual[i], expected[i])) {
                return false;
            }
        }
        return true;
    }
    return actual == expected;
}

class GameSettingsTest : public ::testing::Test {
protected:
    // The reset on entry drops what an earlier test in this process loaded, and the one on exit
    // keeps this test's overrides from the next.
    GameSettingsTest() { engine::AmbientRegistry::ResetAll(); }
    ~GameSettingsTest() override { engine::AmbientRegistry::ResetAll(); }

    // As a member, the folder exists before the constructor's body runs and goes after the
    // destructor's body, so it is still there during both resets.
    engine::TempFolder folder{"settings"};
};

// Compares in both directions: an asset that no record claims fails the test, and so does a record
// without an asset.
TEST_F(GameSettingsTest, EverySettingsAssetInTheTreeIsARecordOfTheGameAndReadsCleanly) {
    std::vector<std::string> assets;
    // Only the folder's own entries are visited, not those of subfolders. The record name is the
    // file name without its extension, so Auth.json stands for "Auth".
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "config")) {
        if (entry.path().extension() == ".json") {
            assets.push_back(entry.path().stem().string());
        }
    }
    std::vector<std::string> records = GameSettings().Names();
    // A directory is listed in no particular order and the catalog in the order of its Add calls,
    // so both are sorted. Duplicates stay in the lists, so a name that was added twice would fail
    // too.
    std::sort(assets.begin(), assets.end());
    std::sort(records.begin(), records.end());
    EXPECT_EQ(assets, records);

    engine::LogCapture log;
    // With an empty settings file nothing is overridden, so the check is about the assets alone.
    const auto checked = GameSettings().Check(engine::SettingsFile{});
    EXPECT_TRUE(checked) << checked.Error();
    // The check has to be silent as well as successful: even one logged line fails the test.
    EXPECT_EQ(log.Lines().size(), 0U);
}

TEST_F(GameSettingsTest, EachRecordTakesAMemberOfTheSettingsFileOverItsAsset) {
    // `record` is the top-level name in the settings file, `members` the JSON object put under it,
    // and `current` reads the record as it stands at the moment of the call.
    struct Case {
        const char* record;
        const char* members;
        engine::JsonValue (*current)();
    };
    // One row for each record of the catalog. The value in a row must differ from the one the
    // asset ships, or the check before the load fails. When an asset changes to a value used here,
    // the row needs another one.
    const Case cases[] = {
        {"GameBackend", R"({"supportGameId": "test-game"})", &Current<quendle::GameBackendSettings>},
        {"Auth", R"({"caFile": "/etc/test-ca.pem"})", &Current<quendle::AuthSettings>},
        {"PlatformClients", R"({"maxReplyBytes": 1024})",
         &Current<platform_clients::PlatformClientsSettings>},
        {"StoreLinks", R"({"updateStorePage": "market://test"})", &Current<quendle::StoreLinks>},
        {"GuildChat", R"({"host": "chat.test"})", &Current<quendle::ChatSettings>},
        {"DebugPanel", R"({"enabled": true})", &Current<device::DebugPanelSettings>},
        {"PopupLinks", R"({"supportMailbox": "help@example.test", "levelDesignerEnabled": true})",
         &Current<quendle::PopupLinks>},
        {"Version", R"({"commit": "abc123"})", &Current<quendle::VersionProvider>},
        {"Ranking", R"({"shouldWorkOffline": true})", &Current<quendle::RankingSettings>},
        {"PowerUpConfig", R"({"rows": []})", &Current<quendle::PowerUpConfigList>},
        {"NorvoGlobalConfig", R"({"abTestingEnabled": false})", &Current<norvo::NorvoGlobalConfig>},
        {"ContextSelector", R"({"debugContextOptions": [{"moduleKey": "ui-module", "contextKey": "IOS_X"}]})",
         &Current<norvo::ContextSelectorOptions>},
        {"NorvoInitializationSteps", R"({"root": "SocialSdk"})", &Current<norvo::NorvoInitializationSteps>},
        {"NorvoPlatformSettings", R"({"_debugMode": true})", &Current<norvo::NorvoPlatformSettings>},
        {"DevelopmentBuild", R"({"debugKeys": true})", &Current<norvo::DevelopmentBuild>},
        {"MachineLearningSettings", R"({"contextKeys": ["Test"]})",
         &Current<norvo::MachineLearningSettings::Asset>},
        {"GameEventSettings", R"({"contextKeys": ["Test"]})", &Current<norvo::GameEventSettings::Asset>},
        {"DataSettings", R"({"contextKeys": ["Test"]})", &Current<norvo::DataSettings::Asset>},
        {"GameModSettings", R"({"contextKeys": ["Test"]})", &Current<norvo::GameModSettings::Asset>},
        {"ABTestingSettings", R"({"contextKeys": ["Test"]})", &Current<norvo::ABTestingSettings::Asset>},
        {"GameStateSettings", R"({"contextKeys": ["Test"]})", &Current<norvo::GameStateSettings::Asset>},
        {"AdSettings", R"({"appLovinSDKKey": "test-key"})", &Current<norvo::AdSettings::Asset>},
        {"AnalyticsSettings", R"({"contextKeys": ["Test"]})", &Current<norvo::AnalyticsSettings::Asset>},
        {"AttributionSettings", R"({"contextKeys": ["Test"]})", &Current<norvo::AttributionSettings::Asset>},
        {"UISettings", R"({"_moduleInitializationStep": "Root"})", &Current<norvo::UISettings::Asset>},
        {"GameEconomicsSettings", R"({"contextKeys": ["Test"]})",
         &Current<norvo::GameEconomicsSettings::Asset>},
        {"ConsentSettings", R"({"contextKeys": ["Test"]})", &Current<norvo::ConsentSettings::Asset>},
        {"DevicePlatform", R"({"deviceModel": "Test Phone"})", &Current<device::DevicePlatform>},
        {"SocialSdk", R"({"init": {"failFirst": 2}})", &Current<device::SocialSdkSettings>},
        {"AppAnalytics", R"({"dependencyCheck": {"neverAnswer": true}})",
         &Current<device::AppAnalyticsSettings>},
        {"GameAnalytics", R"({"initialize": {"failFirst": 1}})", &Current<device::GameAnalyticsSettings>},
        {"AdMediation", R"({"countryCode": "DE"})", &Current<device::AdMediationSettings>},
        {"AdvertisingId", R"({"limited": true})", &Current<device::AdvertisingIdSettings>},
        {"Push", R"({"appId": "test-app"})", &Current<quendle::PushSettings>},
        {"Notifications",
         R"({"failFirstSchedules": 3, "notificationsEnabled": false,
             "launchNotification": {"id": 7, "title": "t", "text": "b", "channel": "c"}})",
         &Current<device::NotificationsSettings>},
        {"AutoQuality", R"({"enabled": true})", &Current<NorvoExternals::NorvoAutoQuality::AutoQuality>},
        {"PushService", R"({"script": [{"afterSeconds": 1, "kind": "received", "body": "hi"}]})",
         &Current<device::PushServiceSettings>},
        {"RemoteConfig", R"({"address": "https://127.0.0.1:1/remoteConfig"})",
         &Current<device::RemoteConfigSettings>},
        {"AttributionService", R"({"trackerName": "Test"})", &Current<device::AttributionServiceSettings>},
        {"InstalledApps", R"({"installed": ["io.metamask"]})", &Current<device::InstalledAppsSettings>},
        {"Store", R"({"store": "AppleAppStore", "purchase": {"failFirst": 1}})",
         &Current<device::StoreSettings>},
        {"OvoBaseConfig", R"({"BuildNumber": "2.13", "VerboseLogs": false})",
         &Current<omnara::OvoBaseConfig>},
        {"OvoAndroidAppConfig", R"({"AndroidId": "test-android"})", &Current<omnara::OvoAndroidAppConfig>},
        {"OvoIosAppConfig", R"({"Name": "Test", "IosId": "test-ios"})", &Current<omnara::OvoIosAppConfig>},
        {"GameEconomicsData", R"({"EnableGameEconomics": true})",
         &Current<NorvoExternals::NorvoGameEconomics::GameEconomicsData>},
        {"EconomicsItemData", R"({"Items": []})",
         &Current<NorvoExternals::NorvoGameEconomics::EconomicsItemCatalog>},
        {"OmnaraContract", R"({"RPCS": ["https://127.0.0.1:1/rpc"]})",
         &Current<omnara::OmnaraContractSettings>},
        {"EvmGateway", R"({"timeoutSeconds": 2.5})", &Current<device::EvmGatewaySettings>},
        {"OmnaraDownloads", R"({"maxPictureBytes": 1024})", &Current<omnara::OmnaraDownloadSettings>},
        {"InstallAttribution", R"({"deferredDeeplink": {"failFirst": 1}})",
         &Current<device::InstallAttributionSettings>},
        {"Tenjin", R"({"apiKey": "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"})", &Current<quendle::TenjinSettings>},
        {"OmnaraWallet", R"({"bridgeUrl": "https://127.0.0.1:1"})", &Current<omnara::OmnaraWalletSettings>},
        {"WalletApp", R"({"approve": false, "sessionRequests": {"neverAnswer": true}})",
         &Current<device::WalletAppSettings>},
    };
    std::vector<std::string> named;
    // All rows go into one settings file, so a single load has to apply every override side by
    // side.
    engine::JsonValue file = engine::JsonValue::object();
    for (const Case& c : cases) {
        named.push_back(c.record);
        file[c.record] = engine::Json::Parse(c.members).Value();
        // Runs before the load and shows that the asset does not hold the test value yet. Without
        // it, a row that happens to equal its asset would pass later even if the override were
        // ignored. For PowerUpConfig, whose row asks for an empty list, it means that the shipped
        // list must have entries.
        EXPECT_FALSE(Holds(c.current(), file[c.record])) << c.record << " already holds " << c.members;
    }
    std::vector<std::string> records = GameSettings().Names();
    std::sort(named.begin(), named.end());
    std::sort(records.begin(), records.end());
    // Keeps the table complete: a record added to the catalog without a row here fails, as does a
    // row whose record is gone.
    EXPECT_EQ(named, records);

    // The object is written out as text and parsed again, so the values pass through the same text
    // form as a file a user writes.
    const auto loaded = GameSettings().Load(
        engine::SettingsFile::FromText(engine::Json::Dump(file), "Settings file t.json").Value());
    ASSERT_TRUE(loaded) << loaded.Error();
    // Each record was already read once in the loop above, so this also shows that a load replaces
    // values that have been in use.
    for (const Case& c : cases) {
        EXPECT_TRUE(Holds(c.current(), file[c.record])) << c.record << " does not hold " << c.members;
    }
}

TEST_F(GameSettingsTest, AGameRunTakesTheSettingsFileInItsDataFolder) {
    // The file sits in the data folder under the name settings.json and no --settings option is
    // given, so the run has to find it by itself.
    ASSERT_TRUE(engine::Files::WriteAllText(folder / "data" / "settings.json", R"({
        "GameBackend": {"supportGameId": "quendle-settings-test"},
        "PlatformClients": {"hadrelDomain": "hadrel.example:8443"},
        "StoreLinks": {"updateStorePage": "market://details?id=settings.test"},
        "Version": {"buildNumber": 57},
        "AdMediation": {"countryCode": "DE"}
    })"));
    engine::LogCapture log;
    // The run has to last long enough for the ad mediation to start and log its country. The
    // checks after it read the settings that are still current once the run is over.
    ASSERT_EQ(QuendleMain({"--headless", "--frames", "300", "--data-dir", (folder / "data").string()}), 0);
    // The framework's ad mediation stand-in, started by the run, answers with the file's country.
    EXPECT_TRUE(log.Contains("[MAX-SDK-Init-Step] country:DE:"));

    const auto& backend = quendle::GameBackendSettings::Current();
    EXPECT_EQ(backend.supportGameId, "quendle-settings-test");
    // The file does not name this member, so it keeps the asset's value: an override works member
    // by member and does not replace the whole record. The checks of `lanterixDomain` and of the
    // commit show the same for two other records.
    EXPECT_EQ(backend.requestHashPrefix, "devQuendle");
    const auto& clients = engine::Settings::Current<platform_clients::PlatformClientsSettings>();
    EXPECT_EQ(clients.hadrelDomain, "hadrel.example:8443");
    EXPECT_EQ(clients.lanterixDomain, "lanterix.quendle.local");
    EXPECT_EQ(engine::Settings::Current<quendle::StoreLinks>().updateStorePage,
              "market://details?id=settings.test");
    EXPECT_EQ(quendle::VersionProvider::Instance().BuildNumber(), 57);
    EXPECT_EQ(quendle::VersionProvider::Instance().Commit(), "none-auto");
    // The framework reports the game's version.
    EXPECT_EQ(device::ApplicationVersion(), "1.57");
}

// Each text breaks one rule: a wrong type, an unknown member or record, a secret in the file, a
// nested member, a value of the wrong form, or broken JSON. Numbers are not read out of strings,
// so "57" is refused where 57 is accepted.
TEST_F(GameSettingsTest, ABadSettingsFileEndsQuendleWithStatus2AndSaysWhereBeforeTheGameStarts) {
    // Lies outside the data folder and is passed with --settings, so this test covers the explicit
    // option where the one before covers the default place.
    const auto file = folder / "bad-settings.json";
    struct Case {
        const char* text;
        // A std::string, unlike `text`, because the expected message is put together at run time
        // from the path of the temporary folder.
        std::string error;
    };
    // Every message starts with the path of the file and, unless the JSON itself is broken, goes
    // on with the dotted path of the member or the name of the record.
    const std::string source = "Settings file " + file.string();
    const Case cases[] = {
        {R"({"GameBackend": {"caFile": 42}})",
         source + ": GameBackend.caFile: expected a string, found number"},
        {R"({"Version": {"buildNumber": "57"}})",
         source + ": Version.buildNumber: expected an integer, found string"},
        {R"({"StoreLinks": {"updateStorePag": "x"}})",
         source + ": StoreLinks.updateStorePag: unknown member"},
        {R"({"GameBackend": {"adminKey": "k"}})",
         source +
             ": GameBackend.adminKey: a secret, taken only from the environment variable QUENDLE_ADMIN_KEY"},
        {R"({"PlatformClient": {}})", source + ": PlatformClient: no settings record of that name"},
        {R"({"Notifications": {"launchNotification": {"id": "7"}}})",
         source + ": Notifications.launchNotification.id: expected an integer, found string"},
        {R"({"Tenjin": {"apiKey": "abcdefghijklmnopqrstuvwxyz012345"}})",
         source + ": Tenjin.apiKey: expected 32 upper-case letters and digits"},
        {R"({"GameBackend": )", source + " is not valid JSON"},
    };
    // The same file is rewritten for each case. The trace adds its text to a failure, which would
    // otherwise not tell the cases apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(engine::Files::WriteAllText(file, c.text));
        // A new capture for each case, so that an error logged for an earlier text cannot satisfy
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(QuendleMain(
                      {"--headless", "--data-dir", (folder / "data").string(), "--settings", file.string()}),
                  2);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
        // That line is logged by HeadlessRunner's report at the end of a run, so its absence shows
        // that the run stopped before the frame loop.
        EXPECT_FALSE(log.Contains("Run ended"));
    }
}

}  // namespace
}  // namespace app
