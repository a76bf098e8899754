/*
 * These tests pin down how a settings record is built up from its defaults, its asset, the
 * settings file and, for a secret, the environment, with the later source winning for the members
 * it names. Load hands back either a record or an error, Read always hands back a record and
 * collects the errors, and Current keeps one record per type until something resets it. The error
 * cases check that a message says where the fault lies without repeating the value found there.
 */
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/settings/SettingsFixture.h"

namespace engine::testing {
namespace {

TEST_F(SettingsTest, TheAssetThenTheFileMemberByMemberThenTheSecretFromTheEnvironment) {
    ::setenv(ServiceSettings::KeyVariable, "key-from-env", 1);
    // The file names neither host nor main.level, so both must survive from below, which shows
    // that the nested main is merged and not replaced. The section Other belongs to no record
    // loaded here and must not make the load fail.
    const auto settings = Settings::Load<ServiceSettings>(File(
        R"({"Other": {"x": 1}, "Service": {"port": 9, "main": {"tag": "b"}, "tiers": [{"level": 4}]}})"));
    ASSERT_TRUE(settings) << settings.Error();
    EXPECT_EQ(settings->host, "asset.example");
    EXPECT_EQ(settings->port, 9);
    EXPECT_FALSE(settings->verbose);
    EXPECT_EQ(settings->main.level, 3);
    EXPECT_EQ(settings->main.tag, "b");
    ASSERT_EQ(settings->tiers.size(), 1U);
    EXPECT_EQ(settings->tiers[0].level, 4);
    EXPECT_EQ(settings->apiKey, "key-from-env");

    ::unsetenv(ServiceSettings::KeyVariable);
    // The variable is removed before this load because the key is taken from the environment at
    // each Load, and a leftover would also reach later tests of the process.
    EXPECT_EQ(Settings::Load<ServiceSettings>(SettingsFile{})->apiKey, "");
}

TEST_F(SettingsTest, AWrongTypeOrAnUnknownMemberNamesTheFileAndTheMemberButNoValue) {
    struct Case {
        const char* file;
        const char* error;
    };
    // The string hunter2 is planted as a value in several cases so that a leak into a message or
    // the log can be searched for.
    const Case cases[] = {
        {R"({"Service": {"port": "hunter2"}})",
         "Settings file test.json: Service.port: expected an integer, found string"},
        {R"({"Service": {"host": "hunter2", "port": 1.5}})",
         "Settings file test.json: Service.port: expected an integer"},
        {R"({"Service": {"host": "hunter2", "prot": 1}})",
         "Settings file test.json: Service.prot: unknown member"},
        {R"({"Service": {"main": {"lvl": "hunter2"}}})",
         "Settings file test.json: Service.main.lvl: unknown member"},
        {R"({"Service": {"tiers": [{"level": 1}, {"levle": 2}]}})",
         "Settings file test.json: Service.tiers[1].levle: unknown member"},
        {R"({"Service": {"main": {"tag": 5}}})",
         "Settings file test.json: Service.main.tag: expected a string"},
        {R"({"Service": {"apiKey": "hunter2"}})",
         "Settings file test.json: Service.apiKey: a secret, taken only from the environment variable "
         "QUENDLE_TEST_SERVICE_KEY"},
        {R"({"Service": ["hunter2"]})", "Settings file test.json: Service: expected an object, found array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const SettingsFile file = File(c.file);
        const auto loaded = Settings::Load<ServiceSettings>(file);
        ASSERT_FALSE(loaded);
        // rfind with position 0 tests for a prefix, so a case may give only the start of its
        // message: for port 1.5 the table stops at "expected an integer".
        EXPECT_EQ(loaded.Error().rfind(c.error, 0), 0U) << loaded.Error();
        EXPECT_EQ(loaded.Error().find("hunter2"), std::string::npos);

        // The run goes on with the sources that were readable: the file is left out whole.
        LogCapture log;
        // The capture is already in place here, so it catches the error whether it is logged by
        // UseFile or by the first Current. In the cases with a bad port or "prot" the host in the
        // file is valid, yet the asset's host must remain.
        Settings::UseFile(file);
        EXPECT_EQ(Settings::Current<ServiceSettings>().host, "asset.example");
        EXPECT_EQ(Settings::Current<ServiceSettings>().port, 2);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        EXPECT_FALSE(log.Contains("hunter2"));
    }
}

TEST_F(SettingsTest, AFaultyAssetIsNamedAndLeftOutWhileTheFileStillApplies) {
    WriteAsset("Service", R"({"host": "asset.example", "extra": true})");
    std::vector<std::string> errors;
    const auto settings = Settings::Read<ServiceSettings>(File(R"({"Service": {"port": 5}})"), errors);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0], "Settings asset " + AssetPath("Service").string() + ": extra: unknown member");
    // The host in the asset is valid by itself, but the unknown member beside it drops the whole
    // asset, so the default shows through while the port still comes from the file.
    EXPECT_EQ(settings.host, "built-in");
    EXPECT_EQ(settings.port, 5);

    // The text breaks off inside the string, which puts the planted value right where the parser
    // fails.
    WriteAsset("Service", R"({"host": "hunter2)");
    // Emptied so that the count of one below belongs to the second read alone.
    errors.clear();
    Settings::Read<ServiceSettings>(SettingsFile{}, errors);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].rfind("Settings asset " + AssetPath("Service").string() + " is not valid JSON", 0),
              0U)
        << errors[0];
    EXPECT_EQ(errors[0].find("hunter2"), std::string::npos);
}

TEST_F(SettingsTest, ARecordWithoutAnAssetStartsFromItsDefaults) {
    LogCapture log;
    const auto counter = Settings::Load<CounterSettings>(File(R"({"Counter": {}})"));
    ASSERT_TRUE(counter) << counter.Error();
    EXPECT_EQ(counter->count, 7);
    // A missing asset is only a warning: the load succeeds and count keeps its default of 7.
    EXPECT_TRUE(log.Contains(LogType::Warning, "no asset config/Counter"));
    EXPECT_EQ(Settings::Load<CounterSettings>(File(R"({"Counter": {"count": 8}})"))->count, 8);
}

TEST_F(SettingsTest, ACheckedMemberOutsideItsFormIsRefusedByNameWithoutItsValue) {
    // The code is a string, so its leading zero is kept.
    EXPECT_EQ(Settings::Load<CounterSettings>(File(R"({"Counter": {"code": "0420"}})"))->code, "0420");
    EXPECT_EQ(Settings::Load<CounterSettings>(File(R"({"Counter": {"count": 9}})"))->count, 9)
        << "a source that does not name the member leaves it unchecked";
    // One code has the right length but holds a letter, one is a digit short and one is empty.
    for (const char* code : {"04a0", "042", ""}) {
        SCOPED_TRACE(code);
        const auto loaded = Settings::Load<CounterSettings>(
            File(std::string(R"({"Counter": {"count": 9, "code": ")") + code + "\"}}"));
        ASSERT_FALSE(loaded);
        // The whole message is compared here, so a quoted value would fail the test.
        EXPECT_EQ(loaded.Error(), "Settings file test.json: Counter.code: expected four digits");
    }
}

TEST_F(SettingsTest, TheSettingsFileIsAnObjectOfValidJsonAndItsErrorsQuoteNothing) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The number 1e999 fits the JSON grammar but exceeds the range of a double, and it is reported
    // like a syntax error.
    const Case cases[] = {
        {R"({"Service": {"host": "hunter2)",
         "Settings file test.json is not valid JSON (parse error at line 1"},
        {R"({"Service": {"port": 1e999, "host": "hunter2"}})", "Settings file test.json is not valid JSON"},
        {R"(["hunter2"])", "Settings file test.json: expected an object, found array"},
        {"", "Settings file test.json is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = SettingsFile::FromText(c.text, "Settings file test.json");
        ASSERT_FALSE(file);
        EXPECT_EQ(file.Error().rfind(c.error, 0), 0U) << file.Error();
        EXPECT_EQ(file.Error().find("hunter2"), std::string::npos) << file.Error();
    }

    const auto missing = SettingsFile::Read(_dir / "absent.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find((_dir / "absent.json").string()), std::string::npos) << missing.Error();
    // An empty path means that no file is in use, which succeeds with no sections, whereas a named
    // file that is absent is an error.
    const auto none = SettingsFile::Read({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Member("Service"), nullptr);
}

TEST_F(SettingsTest, ARecordIsReadOnceUntilResetAndTestsMaySetTheirOwn) {
    EXPECT_EQ(Settings::Current<ServiceSettings>().host, "asset.example");
    WriteAsset("Service", R"({"host": "changed.example"})");
    // The asset on disk has changed, but the record read first is still served until Reset.
    EXPECT_EQ(Settings::Current<ServiceSettings>().host, "asset.example");

    Settings::Reset();
    EXPECT_EQ(Settings::Current<ServiceSettings>().host, "changed.example");

    ServiceSettings own;
    own.host = "own.example";
    Settings::SetCurrent(own);
    EXPECT_EQ(Settings::Current<ServiceSettings>().host, "own.example");

    // A new settings file makes every record be read again, with it.
    Settings::UseFile(File(R"({"Service": {"port": 44}})"));
    // UseFile also discards the record installed by SetCurrent, so the host comes from the asset
    // again.
    EXPECT_EQ(Settings::Current<ServiceSettings>().host, "changed.example");
    EXPECT_EQ(Settings::Current<ServiceSettings>().port, 44);
    EXPECT_EQ(Settings::File().Source(), "Settings file test.json");

    Settings::Reset();
    // Reset drops the settings file along with the records: 44 is gone, and as the rewritten asset
    // names only the host, the port falls to its default of 1.
    EXPECT_EQ(Settings::Current<ServiceSettings>().port, 1);
    EXPECT_TRUE(Settings::File().Source().empty());
}

}  // namespace
}  // namespace engine::testing
