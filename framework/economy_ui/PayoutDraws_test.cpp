/*
 * Runs payout draws through a started framework and checks scripted results, the three draw modes,
 * the stored records and the printed lines. The JSON constants are written as content before the
 * start, and the tests then draw by context name and read the matching entry to see how the
 * statistics moved. Entries carry over from draw to draw, so the order of the draws inside a test
 * matters. Where the outcome is random, the test checks ranges, totals or frequencies.
 */
#include "framework/economy_ui/PayoutDraws.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "framework/economy_ui/EconomyFixture.h"

namespace norvo {
namespace {

// A has a range of amounts while the others are fixed. C has amount and value 0, so drawing it
// raises the count but not the value. The E items have unit value 1 and a fixed amount, which
// makes their values 40, 90 and 300; they need no weight, because the targeted mode does not read
// it.
constexpr const char* PayoutItems = R"([
  {"itemName": "A", "itemID": 1, "rewardID": 40, "weight": 1, "minAmount": 1, "maxAmount": 3, "unitValue": 10},
  {"itemName": "B", "itemID": 2, "rewardID": 41, "weight": 3, "minAmount": 5, "maxAmount": 5, "unitValue": 2},
  {"itemName": "C", "itemID": 3, "rewardID": 40, "weight": 100, "minAmount": 0, "maxAmount": 0, "unitValue": 0},
  {"itemName": "E40", "itemID": 4, "rewardID": 40, "minAmount": 40, "maxAmount": 40, "unitValue": 1},
  {"itemName": "E90", "itemID": 5, "rewardID": 40, "minAmount": 90, "maxAmount": 90, "unitValue": 1},
  {"itemName": "E300", "itemID": 6, "rewardID": 40, "minAmount": 300, "maxAmount": 300, "unitValue": 1}
])";

// Specifications without a drawMode draw evenly from their list. "Ghost" matches no payout item,
// and mode 7 matches no case of the draw switch.
constexpr const char* Specs = R"([
  {"payoutContext": "Scripted", "minItemsPerDraw": 1, "maxItemsPerDraw": 1, "includedPayoutItems": ["C"],
   "scriptedPayouts": [{"nthDraw": 1, "payoutName": "A"}, {"nthDraw": 2, "payoutName": "B"}]},
  {"payoutContext": "Reversed", "minItemsPerDraw": 1, "maxItemsPerDraw": 1, "includedPayoutItems": ["C"],
   "scriptedPayouts": [{"nthDraw": 2, "payoutName": "B"}, {"nthDraw": 1, "payoutName": "A"}]},
  {"payoutContext": "Wheel", "minItemsPerDraw": 1, "maxItemsPerDraw": 1, "includedPayoutItems": ["A", "B", "C"]},
  {"payoutContext": "Deck", "minItemsPerDraw": 1, "maxItemsPerDraw": 1, "includedPayoutItems": ["A", "B"],
   "drawMode": 1, "drawModeValue": 2},
  {"payoutContext": "Target", "minItemsPerDraw": 1, "maxItemsPerDraw": 1, "includedPayoutItems": ["E40", "E90", "E300"],
   "drawMode": 2, "drawModeValue": 100},
  {"payoutContext": "Single", "minItemsPerDraw": 2, "maxItemsPerDraw": 2, "includedPayoutItems": ["E90"],
   "drawMode": 2, "drawModeValue": 100},
  {"payoutContext": "Nothing", "minItemsPerDraw": 1, "maxItemsPerDraw": 3, "includedPayoutItems": [],
   "scriptedPayouts": [{"nthDraw": 1, "payoutName": "Ghost"}]},
  {"payoutContext": "Ghosts", "minItemsPerDraw": 1, "maxItemsPerDraw": 1, "includedPayoutItems": ["Ghost", "E90"],
   "drawMode": 2, "drawModeValue": 100},
  {"payoutContext": "Empty Deck", "minItemsPerDraw": 1, "maxItemsPerDraw": 1, "includedPayoutItems": ["A"],
   "drawMode": 1, "drawModeValue": 0},
  {"payoutContext": "Odd Mode", "minItemsPerDraw": 1, "maxItemsPerDraw": 1, "includedPayoutItems": ["A"], "drawMode": 7}
])";

// The ids are the rewardID values of the payout items, which lets the print test find the reward
// names.
constexpr const char* Rewards = R"([
  {"itemName": "Coins Reward", "itemID": 40}, {"itemName": "Gems Reward", "itemID": 41}
])";

class EconomyPayouts : public testing::EconomyFixture {
protected:
    EconomyPayouts() {
        WriteContent("[]", Rewards);
        WritePayouts(PayoutItems, Specs);
        StartFramework();
        // Seeded after the start, so random numbers used while starting do not shift the draws.
        engine::Random::InitState(29);
    }

    std::vector<std::string> Names(const std::vector<PayoutResult>& results) {
        std::vector<std::string> names;
        for (const PayoutResult& result : results) {
            names.push_back(result.payoutName);
        }
        return names;
    }
    // The result of Find is dereferenced unchecked, so the context must be one of the
    // specifications above.
    const DrawEntry& Entry(std::string_view context) {
        return *Economics().Payouts().Records().Find(context);
    }
    std::vector<PayoutResult> Draw(std::string_view context) { return Economics().DrawPayout(context); }
};

// The single slot of the first draw fires script 1, which moves the number to 2, and then script 2
// in the same pass. That makes two results and leaves the number at 3, where the regular list
// takes over.
TEST_F(EconomyPayouts, ScriptedDrawsFireOnTheirNumbersConsecutiveOnesInOneSlot) {
    const auto first = Draw("Scripted");
    ASSERT_EQ(Names(first), (std::vector<std::string>{"A", "B"}));
    EXPECT_GE(first[0].amount, 1);
    EXPECT_LE(first[0].amount, 3);
    EXPECT_EQ(first[0].rewardID, 40);
    EXPECT_EQ(first[1], PayoutResult(41, 5, "B"));
    EXPECT_EQ(Entry("Scripted").nthDraw, 3);
    EXPECT_EQ(Names(Draw("Scripted")), (std::vector<std::string>{"C"}));

    // With the scripts listed as 2, 1 the pass has gone by script 2 before the number reaches it,
    // so it needs a second draw.
    EXPECT_EQ(Names(Draw("Reversed")), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Names(Draw("Reversed")), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Names(Draw("Reversed")), (std::vector<std::string>{"C"}));
    EXPECT_EQ(Entry("Reversed").totalDrawCount, 3);
    EXPECT_EQ(Entry("Reversed").nthDraw, 4);
}

TEST_F(EconomyPayouts, FullRandomIgnoresTheWeights) {
    std::map<std::string, int> counts;
    int value = 0;
    for (int i = 0; i < 3000; ++i) {
        for (const PayoutResult& result : Draw("Wheel")) {
            ++counts[result.payoutName];
            value += result.amount * Economics().GetPayoutContentItemByName(result.payoutName)->unitValue;
        }
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, count] : counts) {
        // An even choice expects 1000 of each with a standard deviation of about 26, so 120 leaves
        // ample room. If the weights 1, 3 and 100 counted, C would come up about 2885 times.
        EXPECT_NEAR(count, 1000, 120) << name;
    }
    EXPECT_EQ(Entry("Wheel").totalDrawCount, 3000);
    EXPECT_EQ(Entry("Wheel").totalDrawValue, value);
    EXPECT_EQ(Entry("Wheel").GetAverageValue(), value / 3000);
}

// Two rounds of weights 1 and 3 make a deck of 8 names, so eight draws give exactly 2 A and 6 B in
// whatever order.
TEST_F(EconomyPayouts, AFixedOddsDeckEmptiesRefillsAndLastsAcrossARestart) {
    std::map<std::string, int> counts;
    for (int i = 0; i < 8; ++i) {
        for (const PayoutResult& result : Draw("Deck")) {
            ++counts[result.payoutName];
        }
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"A", 2}, {"B", 6}}));
    EXPECT_TRUE(Entry("Deck").deck.empty());
    EXPECT_EQ(Draw("Deck").size(), 1u);
    // The ninth draw refills the deck to 8 and takes one name, leaving 7; the tenth leaves 6.
    EXPECT_EQ(Entry("Deck").deck.size(), 7u);
    Draw("Deck");
    const std::vector<std::string> deck = Entry("Deck").deck;
    ASSERT_EQ(deck.size(), 6u);

    // A second PayoutDraws reads the same stored records, as a new session would. Ten results were
    // made, so the next number is 11.
    PayoutDraws restarted;
    restarted.Load(*Economics().GetSettings());
    EXPECT_EQ(restarted.Records().Find("Deck")->deck, deck);
    EXPECT_EQ(restarted.Records().Find("Deck")->nthDraw, 11);

    // Zero rounds leave the deck empty even after the refill, and an unknown mode falls through
    // the switch.
    EXPECT_TRUE(Draw("Empty Deck").empty());
    EXPECT_TRUE(Draw("Odd Mode").empty());
}

TEST_F(EconomyPayouts, TargetedValueWeighsTheClosestItemAndFollowsTheAverage) {
    const PayoutSpecification& spec = *Economics().GetPayoutSpecification("Target");
    DrawEntry entry;
    // A new entry wants 100, so the distances are 200, 60 and 10. E90 is last with 2^4 = 16 and
    // holds the whole weight.
    const auto candidates = Economics().Payouts().TargetedCandidates(spec, entry);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].name, "E300");
    EXPECT_EQ(candidates[0].weight, 0);
    EXPECT_EQ(candidates[1].name, "E40");
    EXPECT_EQ(candidates[1].weight, 0);  // 1 / 50
    EXPECT_EQ(candidates[2].name, "E90");
    EXPECT_EQ(candidates[2].weight, 16);
    // Each E90 falls 10 short, so the wanted value climbs from 100 to 140 over these draws. E90
    // stays the closest and the other weights stay 0, which makes the outcome certain.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Names(Draw("Target")), (std::vector<std::string>{"E90"}));
    }

    // After 150 and 50 the average is 100 and so is the desired value; after one 150 it is 50.
    entry.totalDrawCount = 2;
    entry.totalDrawValue = 200;
    EXPECT_EQ(Economics().Payouts().TargetedCandidates(spec, entry)[2].name, "E90");
    entry.totalDrawCount = 1;
    entry.totalDrawValue = 150;
    const auto towardFifty = Economics().Payouts().TargetedCandidates(spec, entry);
    EXPECT_EQ(towardFifty[2].name, "E40");  // |40 - 50| = 10
    EXPECT_EQ(towardFifty[1].name, "E90");  // 40
    // The excess distance of E90 is 40 - 10 = 30, and the integer division leaves 0.
    EXPECT_EQ(towardFifty[1].weight, 1 / 30);
    EXPECT_EQ(towardFifty[2].weight, 16);

    // A lone candidate has weight 0 and is still drawn, once in each of the two slots.
    EXPECT_EQ(Names(Draw("Single")), (std::vector<std::string>{"E90", "E90"}));
}

// Builds the full list of copies and compares it with the cumulative pick at each position. Zero
// weights at the front and in the middle show that such names are passed over.
TEST_F(EconomyPayouts, TheCumulativePickEqualsThePickFromTheListOfCopies) {
    const std::vector<PayoutDraws::Candidate> cases[] = {
        {{"x", 0}, {"y", 1}, {"z", 16}},
        {{"a", 3}, {"b", 0}, {"c", 5}, {"d", 81}},
        {{"only", 2}},
    };
    for (const auto& candidates : cases) {
        std::vector<std::string> copies;
        for (const auto& candidate : candidates) {
            copies.insert(copies.end(), static_cast<std::size_t>(candidate.weight), candidate.name);
        }
        for (std::size_t pick = 0; pick < copies.size(); ++pick) {
            EXPECT_EQ(PayoutDraws::PickByCumulativeWeight(candidates, static_cast<std::int64_t>(pick)),
                      copies[pick]);
        }
    }
}

TEST_F(EconomyPayouts, NothingToChooseYieldsNoResultAndAnUnknownContextStillStoresTheRecords) {
    // The script names an unknown item and the regular list is empty, so no slot yields a result,
    // whether one, two or three were rolled.
    EXPECT_TRUE(Draw("Nothing").empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "draws \"Ghost\", which is no payout item"));
    // The unknown name is left out of the candidates, which leaves E90 as the only one.
    EXPECT_EQ(Names(Draw("Ghosts")), (std::vector<std::string>{"E90"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "names \"Ghost\", which is no payout item"));

    // Overwriting the stored text shows that the draw below writes the records again although its
    // context is unknown.
    store->SetString("payout_draw_records", "replaced");
    EXPECT_TRUE(Draw("No Such Context").empty());
    EXPECT_EQ(Stored("payout_draw_records"), engine::RecordJson::ToText(Economics().Payouts().Records()));
    EXPECT_EQ(Economics().GetPayoutSpecification("No Such Context"), nullptr);
    EXPECT_EQ(Economics().GetPayoutContentItemByID(5)->itemName, "E90");
    EXPECT_EQ(Economics().GetPayoutContentItemByName("E300")->itemID, 6);
    EXPECT_EQ(Economics().GetPayoutContentItemByName("Ghost"), nullptr);
}

TEST_F(EconomyPayouts, ThePrintLinesShowTheEntryAndTheResults) {
    const auto results = Draw("Scripted");
    // Drops the lines logged so far, because the whole capture is compared at the end.
    log.Clear();
    Economics().PrintResults(results, "Scripted");
    Economics().PrintDrawEntries("Scripted");
    Economics().PrintDrawEntries("No Such Context");
    // A is worth 10 per unit, and B adds its fixed 5 units of 2.
    const int value = results[0].amount * 10 + 10;
    const std::vector<std::string> entry{"============= ENTRY ============",
                                         "Name = Scripted",
                                         "DeckCount = 0",
                                         "Nth Draw = 2",
                                         "Count = 2",
                                         "Value = " + std::to_string(value),
                                         "Avrg = " + std::to_string(value / 2)};
    std::vector<std::string> expected = entry;
    expected.push_back("============= DRAWS ============");
    expected.push_back("1. Draw: A" + std::to_string(results[0].amount) + "Coins Reward");
    expected.push_back("2. Draw: B5Gems Reward");
    expected.push_back("==============  END  ===========");
    // PrintDrawEntries repeats the entry block with a closing line. The unknown context adds no
    // lines.
    expected.insert(expected.end(), entry.begin(), entry.end());
    expected.push_back("==============  END  ===========");
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        lines.push_back(line.message);
    }
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace norvo
