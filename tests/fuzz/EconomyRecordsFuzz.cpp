// The economy module's stored records and the authored content items, as the module reads them:
// the first byte picks the reader ('0' transactions, '1' offer unlocks, '2' payout draw records,
// '3' content items), the rest is the text. A stored text is held whole or as the empty record,
// never in part, and an unreadable one is kept aside as it stands; a held record saves back to a
// text that reads the same; draws over any loaded draw records stay inside their choices; content
// that reads gives items whose copies keep their details.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/content/ContentItemReader.h"
#include "framework/core/GameEconomicsSettings.h"
#include "framework/economy_ui/EconomyRecords.h"
#include "framework/economy_ui/PayoutDraws.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// One store serves the whole process. It is made the current one at start-up, so what the checks
// put here is what the economy module reads.
engine::Preferences& Store() {
    static engine::Preferences store;
    return store;
}

// Fixed settings for the draws, built once, with one specification for each of three draw modes.
// Only the loaded records vary between inputs, so a failing draw can be repeated from its text
// alone.
const norvo::GameEconomicsSettings& Settings() {
    static const norvo::GameEconomicsSettings settings = [] {
        norvo::GameEconomicsSettings made;
        norvo::PayoutContentItem item;
        item.itemName = "A";
        item.weight = 2;
        item.minAmount = 1;
        item.maxAmount = 3;
        item.unitValue = 5;
        made.SetPayoutContentItems({item});
        std::vector<norvo::PayoutSpecification> specs;
        for (const auto mode : {norvo::PayoutDrawMode::FullRandom, norvo::PayoutDrawMode::FixedOdds,
                                norvo::PayoutDrawMode::TargetedValue}) {
            norvo::PayoutSpecification spec;
            spec.payoutContext = "mode " + std::to_string(static_cast<int>(mode));
            spec.minItemsPerDraw = 1;
            spec.maxItemsPerDraw = 2;
            // Item "A" is the only one defined above. "B" here and "Z" in the scripted payouts
            // name nothing, so the draws also meet names without an item behind them.
            spec.includedPayoutItems = {"A", "B"};
            spec.scriptedPayouts = {{3, "A"}, {4, "Z"}};
            spec.drawMode = mode;
            spec.drawModeValue = 2;
            specs.push_back(spec);
        }
        made.SetAllPayoutSpecs(specs);
        return made;
    }();
    return settings;
}

template <class T>
void Load(std::string_view text) {
    // Emptied first, because an ".unreadable" copy left by an earlier input would make a readable
    // text look as if it had been set aside.
    Store().DeleteAll();
    Store().SetString(T::storageKey, text);
    // This direct read decides which outcome is right for the store's Load: the parsed record if
    // the text reads, a default T if it does not.
    const auto readable = engine::RecordJson::FromText<T>(text);
    const auto loaded = norvo::EconomyRecordStore::Load<T>();
    FUZZ_CHECK(loaded.has_value(), "a stored text gave no record");
    const std::string saved = engine::RecordJson::ToText(*loaded);
    // Only two results pass. If one entry of a text is bad and FromText refuses it, a record
    // keeping just the good entries matches neither side and fails.
    FUZZ_CHECK(saved == (readable ? engine::RecordJson::ToText(*readable) : engine::RecordJson::ToText(T{})),
               "a record held in part: " + saved);
    const std::string aside = std::string(T::storageKey) + ".unreadable";
    FUZZ_CHECK(readable ? !Store().HasKey(aside) : Store().GetString(aside) == text,
               readable ? "a readable text was set aside" : "an unreadable text was not kept aside whole");
    // Saving must be a fixed point: the saved text, read and written again, gives the same text.
    // This holds for the default record too.
    const auto again = engine::RecordJson::FromText<T>(saved);
    FUZZ_CHECK(again && engine::RecordJson::ToText(*again) == saved,
               "the saved text reads otherwise: " + saved);
}

void Draw(std::string_view text) {
    // Runs the record checks first and leaves the store as this text made it, so the draws below
    // start from the input's records and not from an empty store.
    Load<norvo::DrawRecords>(text);
    norvo::PayoutDraws draws;
    draws.Load(Settings());
    for (const auto& spec : Settings().GetAllPayoutSpecs()) {
        FUZZ_CHECK(draws.Records().Find(spec.payoutContext) != nullptr, "a specification has no draw entry");
        // Four draws for each of three specifications make twelve, each on top of the records the
        // earlier ones changed.
        for (int i = 0; i < 4; ++i) {
            for (const norvo::PayoutResult& result : draws.DrawPayout(spec.payoutContext)) {
                // The bounds 1 and 3 are item "A"'s minAmount and maxAmount from Settings, so a
                // change there must be made here as well. A draw that returns no results passes.
                FUZZ_CHECK(result.payoutName == "A" && result.amount >= 1 && result.amount <= 3,
                           "a draw chose outside its items: " + result.payoutName);
            }
        }
    }
    // Looks at the store after the draws, so it covers what they wrote as well as what was loaded.
    FUZZ_CHECK(
        engine::RecordJson::FromText<norvo::DrawRecords>(Store().GetString("payout_draw_records")).Ok(),
        "the stored draw records do not read back");
}

void Content(std::string_view text) {
    // Text that is not JSON ends here, since the reader takes a parsed value.
    const auto parsed = engine::Json::Parse(text);
    if (!parsed) {
        return;
    }
    const auto read = norvo::ContentItemReader::FromJson(*parsed, "fuzz");
    for (const auto& item : read.items) {
        const norvo::NorvoContentItem copy(*item);
        FUZZ_CHECK(copy.ItemDetails().size() == item->ItemDetails().size(), "a copy lost details");
        // Details are matched by position, so a copy that reorders them fails too. The size check
        // above keeps the index inside both lists. IsValid may answer either way; it is called
        // only to run it on the copied detail.
        for (std::size_t i = 0; i < copy.ItemDetails().size(); ++i) {
            FUZZ_CHECK(copy.ItemDetails()[i]->Name() == item->ItemDetails()[i]->Name(),
                       "a clone was renamed");
            (void)copy.ItemDetails()[i]->IsValid();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::Preferences::SetCurrent(&Store());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no reader to pick, and size - 1 below would wrap around.
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The cast keeps the value from going negative, so each byte picks a reader: '5' gives 5 % 4 =
    // 1, and a zero byte gives 208 % 4 = 0.
    switch (static_cast<std::uint8_t>(data[0] - '0') % 4) {
        case 0:
            Load<norvo::TransactionsRecord>(text);
            break;
        case 1:
            Load<norvo::OfferUnlockRecord>(text);
            break;
        case 2:
            Draw(text);
            break;
        default:
            Content(text);
            break;
    }
    return 0;
}
