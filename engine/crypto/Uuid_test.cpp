/*
 * Checks the fixed digits of new UUIDs, looks for repeats among 10,000 of them, and tries IsText
 * on malformed texts.
 */
#include "engine/crypto/Uuid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(Uuid, NewV4HasTheVersionAndVariantInLowerCaseText) {
    for (int i = 0; i < 200; ++i) {
        const std::string id = Uuid::NewV4();
        ASSERT_TRUE(Uuid::IsText(id)) << id;
        EXPECT_EQ(id[14], '4') << id;
        // Index 19 is the high digit of byte 8, whose top bits are 10, leaving 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    }
}

TEST(Uuid, NewV4DoesNotRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(seen.insert(Uuid::NewV4()).second);
    }
}

TEST(Uuid, IsTextChecksShapeAndCase) {
    EXPECT_TRUE(Uuid::IsText("3f2b8c1e-9a4d-4e7f-b0c2-5d6e7f8a9b0c"));
    // The upper-case, underscore and "g" entries have 36 characters, so they get past the length
    // check.
    for (std::string_view bad :
         {"", "3F2B8C1E-9A4D-4E7F-B0C2-5D6E7F8A9B0C", "3f2b8c1e9a4d4e7fb0c25d6e7f8a9b0c",
          "3f2b8c1e-9a4d-4e7f-b0c2-5d6e7f8a9b0", "3f2b8c1e-9a4d-4e7f-b0c2_5d6e7f8a9b0c",
          "{3f2b8c1e-9a4d-4e7f-b0c2-5d6e7f8a9b0}", "3f2b8c1g-9a4d-4e7f-b0c2-5d6e7f8a9b0c"}) {
        EXPECT_FALSE(Uuid::IsText(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
