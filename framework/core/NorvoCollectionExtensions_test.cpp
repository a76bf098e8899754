/*
 * Checks the list helpers on small fixed lists. The element draw is made predictable by queueing a
 * word in the engine's generator, while the shuffle is judged only by properties that hold for
 * whatever order it draws.
 */
#include "framework/core/NorvoCollectionExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"

namespace norvo {
namespace {

TEST(NorvoCollectionExtensionsTest, GetRandomDrawsFromTheEngineGeneratorAndAnswersAnEmptyListWithADefault) {
    const std::vector<std::string> offers{"a", "b", "c"};
    // Queues the word that makes a draw from 0 up to but not including 3 give 2, so the pick must
    // be index 2, "c".
    engine::Random::Generator().QueueDraws({engine::RandomGenerator::WordForInt(2, 0, 3)});
    EXPECT_EQ(NorvoCollectionExtensions::GetRandom(offers), "c");

    engine::LogCapture log;
    EXPECT_EQ(NorvoCollectionExtensions::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(NorvoCollectionExtensions::GetRandom(std::vector<int>{}), 0);
    // One line for each of the two empty lists above.
    EXPECT_EQ(log.Count("GetRandom: the list is empty"), 2);
}

TEST(NorvoCollectionExtensionsTest, ShuffleKeepsTheElementsAndReachesOtherOrders) {
    // Twenty distinct values, so a shuffled copy differs from the original exactly when its order
    // changed.
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) {
        original[static_cast<std::size_t>(i)] = i;
    }
    bool moved = false;
    // A single shuffle may by chance return the original order, so up to five rounds are tried,
    // stopping at the first that moves something.
    for (int round = 0; round < 5 && !moved; ++round) {
        std::vector<int> shuffled = NorvoCollectionExtensions::Clone(original);
        NorvoCollectionExtensions::Shuffle(shuffled);
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));
        moved = shuffled != original;
    }
    EXPECT_TRUE(moved);
}

TEST(NorvoCollectionExtensionsTest, ContainsOfSeveralItemsNeedsEveryOne) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_TRUE(NorvoCollectionExtensions::Contains(list, std::vector<int>{}));
    EXPECT_TRUE(NorvoCollectionExtensions::Contains(list, std::vector<int>{3, 1}));
    EXPECT_FALSE(NorvoCollectionExtensions::Contains(list, std::vector<int>{1, 4}));
    EXPECT_EQ(NorvoCollectionExtensions::IndexOf(list, 3), 2);
    EXPECT_EQ(NorvoCollectionExtensions::IndexOf(list, 9), -1);
}

}  // namespace
}  // namespace norvo
