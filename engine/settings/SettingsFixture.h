/*
 * Provides two sample records and a fixture that gives each test a temporary assets folder and
 * freshly reset settings. The records differ on purpose: one has an asset, nested members and a
 * secret, the other a checked member and no asset. Tests write assets and parse settings texts
 * through the helpers, then read the results through Settings.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ambient/Ambient.h"
#include "engine/files/Files.h"
#include "engine/json/JsonFields.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsRecord.h"
#include "engine/testing/TempFolder.h"

namespace engine::testing {

struct Tier {
    int level = 0;
    std::string tag;
    QUENDLE_JSON_FIELDS(Tier, level, tag)
};

struct ServiceSettings {
    static constexpr std::string_view SettingsName = "Service";
    static constexpr const char* KeyVariable = "QUENDLE_TEST_SERVICE_KEY";

    // The defaults differ from the asset's values, so a test can tell which source a value came
    // from.
    std::string host = "built-in";
    int port = 1;
    bool verbose = false;
    Tier main;
    std::vector<Tier> tiers;
    std::string apiKey;

    // The secret apiKey is left out of the JSON fields, so the codec does not read it. Overwrite
    // refuses it by name before it looks for unknown members.
    QUENDLE_JSON_FIELDS(ServiceSettings, host, port, verbose, main, tiers)
    static constexpr auto SettingsSecrets() {
        return std::array{SettingsSecret<ServiceSettings>{"apiKey", KeyVariable, &ServiceSettings::apiKey}};
    }
};

// A record without an asset; its code, when a source gives one, is four digits.
struct CounterSettings {
    static constexpr std::string_view SettingsName = "Counter";
    int count = 7;
    // The empty default would fail IsCode, but checks run only on members that a source contains.
    std::string code;
    QUENDLE_JSON_FIELDS(CounterSettings, count, code)
    static bool IsCode(std::string_view text) {
        // Accepts "0042" but refuses "42" for its length and "12a4" for its letter.
        return text.size() == 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
    }
    static constexpr auto SettingsChecks() {
        return std::array{
            SettingsCheck<CounterSettings>{"code", &CounterSettings::code, &IsCode, "four digits"}};
    }
};

// An assets folder of its own with the Service asset, and no settings loaded or secret set.
class SettingsTest : public ::testing::Test {
protected:
    // Leaves out verbose and tiers, which keep their built-in defaults.
    static constexpr const char* ServiceAsset =
        R"({"host": "asset.example", "port": 2, "main": {"level": 3, "tag": "a"}})";

    void SetUp() override {
        WriteAsset("Service", ServiceAsset);
        // Drops what an earlier test left behind, so records are read again from this test's
        // folder.
        AmbientRegistry::ResetAll();
        Resources::SetRoot(_dir / "assets");
        ::unsetenv(ServiceSettings::KeyVariable);
    }
    void TearDown() override {
        AmbientRegistry::ResetAll();
        ::unsetenv(ServiceSettings::KeyVariable);
    }

    // A failed ASSERT ends only this helper, and the calling test runs on, marked as failed.
    void WriteAsset(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::WriteAllText(AssetPath(name), text));
    }
    std::filesystem::path AssetPath(const std::string& name) const {
        return _dir / "assets" / "config" / (name + ".json");
    }

    static SettingsFile File(std::string_view text) {
        auto file = SettingsFile::FromText(text, "Settings file test.json");
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        // After a failure the test goes on with an empty file.
        EXPECT_TRUE(file) << file.Error();
        return file ? *file : SettingsFile{};
    }

    TempFolder _folder{"settings"};
    // Must stay below _folder, since members are initialised in declaration order and this one
    // copies its path.
    std::filesystem::path _dir = _folder.Path();
};

}  // namespace engine::testing
