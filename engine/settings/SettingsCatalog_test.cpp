/*
 * Tests the catalog with two records, one with an asset and one without. The first test tries bad
 * files, then a good one, and looks at what Settings holds after each step to show that a load
 * takes effect as a whole or not at all. The second checks the help text, both its wrapping and
 * its wording.
 */
#include "engine/settings/SettingsCatalog.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/settings/SettingsFixture.h"

namespace engine::testing {
namespace {

SettingsCatalog Catalog() {
    SettingsCatalog catalog;
    // The order matters to the tests: Service is prepared first, and names are listed in the order
    // added.
    catalog.Add<ServiceSettings>().Add<CounterSettings>();
    return catalog;
}

TEST_F(SettingsTest, TheCatalogLoadsEveryRecordOrNone) {
    const SettingsCatalog catalog = Catalog();
    // A host found in neither the asset nor the files, so seeing it later proves that the record
    // was not replaced.
    ServiceSettings own;
    own.host = "own.example";
    Settings::SetCurrent(own);

    // A name that is no record, then a bad member of the second record: nothing changes.
    for (const char* text : {R"({"Service": {"port": 3}, "Servce": {}})",
                             R"({"Service": {"port": 3}, "Counter": {"count": "x"}})"}) {
        SCOPED_TRACE(text);
        // In the second text Service is read successfully before Counter fails, so this also
        // covers a commit that was prepared but must not run.
        const Status status = catalog.Load(File(text));
        ASSERT_FALSE(status);
        // rfind with position 0 matches only at the start, so this asks whether the error begins
        // with the source.
        EXPECT_EQ(status.Error().rfind("Settings file test.json: ", 0), 0U) << status.Error();
        EXPECT_EQ(Settings::Current<ServiceSettings>().host, "own.example");
        EXPECT_TRUE(Settings::File().Source().empty());
    }
    EXPECT_EQ(catalog.Check(File(R"({"Servce": {}})")).Error(),
              "Settings file test.json: Servce: no settings record of that name (known: Service, Counter)");
    EXPECT_EQ(catalog.Check(File(R"({"Counter": {"count": "x"}})")).Error(),
              "Settings file test.json: Counter.count: expected an integer, found string");

    const SettingsFile good = File(R"({"Service": {"port": 3}, "Counter": {"count": 9}})");
    ASSERT_TRUE(catalog.Check(good));
    // Check accepted the file, yet the record set by hand is still current.
    EXPECT_EQ(Settings::Current<ServiceSettings>().host, "own.example");
    ASSERT_TRUE(catalog.Load(good));
    // The file gives no host, so the asset's shows through. Port 3 from the file beats the asset's
    // 2, and count 9 beats the default 7.
    EXPECT_EQ(Settings::Current<ServiceSettings>().host, "asset.example");
    EXPECT_EQ(Settings::Current<ServiceSettings>().port, 3);
    EXPECT_EQ(Settings::Current<CounterSettings>().count, 9);
    EXPECT_EQ(Settings::File().Source(), "Settings file test.json");

    // The loaded records are the run's: a later change of the asset is not seen until a reset.
    WriteAsset("Service", R"({"host": "changed.example"})");
    EXPECT_EQ(Settings::Current<ServiceSettings>().host, "asset.example");
}

TEST_F(SettingsTest, TheCatalogDescribesEachRecordsMembersAndWhereItsSecretsComeFrom) {
    const SettingsCatalog catalog = Catalog();
    EXPECT_EQ(catalog.Names(), (std::vector<std::string>{"Service", "Counter"}));
    const std::string text = catalog.Describe(60);
    std::istringstream lines(text);
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 60U) << line;
        read.push_back(line);
    }
    // Service must wrap onto at least two lines, and Counter takes the last.
    ASSERT_GE(read.size(), 3U);
    EXPECT_EQ(read.front().rfind("  Service: host (text), port (integer),", 0), 0U) << text;
    EXPECT_EQ(read.back(), "  Counter: count (integer), code (text, four digits)");
    for (const char* part : {"verbose (true or false),", "main (object),", "tiers (list of object),",
                             "apiKey (text, only from the environment variable QUENDLE_TEST_SERVICE_KEY)"}) {
        std::string flat = text;
        // Undoes the wrapping: a newline and the six-space indent, 7 characters, become one space,
        // so a part is found even where a line broke inside it.
        for (std::size_t at; (at = flat.find("\n      ")) != std::string::npos;) {
            flat.replace(at, 7, " ");
        }
        EXPECT_NE(flat.find(part), std::string::npos) << part << " in\n" << text;
    }
}

}  // namespace
}  // namespace engine::testing
