/*
 * Runs Resources against a small assets folder written afresh for each test. The fixture points
 * the root at that folder and puts the default back afterwards, since the root is shared by the
 * whole process. The tests cover how names are matched, how missing names are logged and what the
 * JSON errors say.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "notes" exists with and without extension to show which one wins, and outside.txt lies
        // beside the root, where no name may reach it.
        for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
                 {"assets/levels/Level-12.json", R"({"level":12})"},
                 {"assets/Version.json", R"({"Major":1})"},
                 {"assets/notes.txt", "plain notes"},
                 {"assets/notes", "no extension"},
                 {"assets/config/Bad.json", "{not json"},
                 {"outside.txt", "must stay out of reach"}}) {
            ASSERT_TRUE(Files::WriteAllText(_dir / name, text));
        }
        Resources::SetRoot(_dir / "assets");
    }
    void TearDown() override { Resources::SetRoot({}); }

    TempFolder _folder{"resources"};
    // Initialised from _folder, so it must stay declared after it.
    std::filesystem::path _dir = _folder.Path();
};

TEST_F(ResourcesTest, NamesFindTheirFilesWithoutExtensionAndInAnyCase) {
    struct Case {
        const char* name;
        const char* text;
    };
    for (auto [name, text] : {Case{"Levels/Level-12", R"({"level":12})"},
                              Case{"levels/level-12.JSON", R"({"level":12})"}, Case{"notes", "no extension"},
                              Case{"notes.txt", "plain notes"}, Case{"./Version", R"({"Major":1})"}}) {
        EXPECT_EQ(Resources::LoadText(name), text) << name;
    }
    // The path found carries the folder's spelling on disk, "levels", not the one asked for.
    EXPECT_EQ(Resources::Find("Levels/Level-12"), _dir / "assets" / "levels" / "Level-12.json");
}

TEST_F(ResourcesTest, MissingTextReadsEmptyAndIsLoggedOnce) {
    LogCapture log;
    // Six requests but five different names, hence five warnings below. "levels" is missing
    // because it is a folder, and the empty name is refused yet still reported.
    for (const char* name :
         {"Levels/Level-9999", "Levels/Level-9999", "../outside", "/etc/hostname", "levels", ""}) {
        EXPECT_EQ(Resources::LoadText(name), "") << name;
    }
    EXPECT_EQ(log.Count("Resource not found: Levels/Level-9999"), 1);
    EXPECT_EQ(log.Count("Resource not found: ../outside"), 1);
    EXPECT_EQ(log.Count("Resource not found"), 5);
}

TEST_F(ResourcesTest, JsonResourcesParseOrSayWhy) {
    auto version = Resources::LoadJson("Version");
    ASSERT_TRUE(version) << version.Error();
    EXPECT_EQ((*version)["Major"], 1);

    auto bad = Resources::LoadJson("Config/Bad");
    ASSERT_FALSE(bad);
    // The message repeats the name as it was asked for, "Config/Bad", although the folder is
    // "config".
    EXPECT_TRUE(bad.Error().starts_with("Resource Config/Bad: invalid JSON")) << bad.Error();
    auto missing = Resources::LoadJson("Config/Nothing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), "Resource not found: Config/Nothing");
}

}  // namespace
}  // namespace engine
