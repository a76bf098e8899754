/*
 * Checks the whole life of a temporary folder, from its unique name and owner-only access to its
 * removal at the end of the scope.
 */
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(TempFolder, EachIsFreshOnlyItsOwnersAndGoesWithAllItHolds) {
    // Declared outside the block so that the path can still be tested once the folder object is
    // gone.
    fs::path first;
    {
        const TempFolder folder("purpose");
        const TempFolder second("purpose");
        first = folder.Path();
        EXPECT_NE(first, second.Path());
        EXPECT_EQ(first.parent_path(), fs::temp_directory_path());
        EXPECT_NE(first.filename().string().find("purpose"), std::string::npos);
        ASSERT_TRUE(fs::is_directory(first));
        EXPECT_TRUE(fs::is_empty(first));
        EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_all);
        // Nested content shows that removal is recursive.
        fs::create_directories(folder / "inner");
        std::ofstream(folder / "inner" / "file.txt") << "text";
    }
    EXPECT_FALSE(fs::exists(first));

    const TempFolder base("base");
    // Destroyed before base, as locals go in reverse order.
    const TempFolder inside("inside", base.Path());
    EXPECT_EQ(inside.Path().parent_path(), base.Path());
}

}  // namespace
}  // namespace engine
