// The documents the web3 SDK reads into its NFT records: an NFT's metadata document from its
// token URI (NftData::FromMetadata) and the contract gateway's items answer (NftItemData::FromJson).
// A document that reads gives a record whose fields, written back under upper-case keys, read to
// the same record; one that does not gives a reason; "null" gives no record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "tests/fuzz/FuzzCheck.h"
#include "web3/NftData.h"

namespace {

// Turns a record into the upper-case document. The fuzz test uses it twice: as the input of the
// second read, and as the form in which the two records are compared.
engine::JsonValue Written(const omnara::NftData& nft) {
    engine::JsonValue document = {{"NAME", nft.Name},
                                  {"DESCRIPTION", nft.Description},
                                  {"IMAGE", nft.Image},
                                  {"NFTID", nft.NftId},
                                  {"OWNERADDRESS", nft.OwnerAddress},
                                  {"NFTBALANCE", nft.NftBalance()},
                                  {"REWARDABLE", nft.Rewardable()},
                                  {"REMAININGREWARDWINDOW", nft.RemainingRewardWindow()}};
    // The key is left out when the record has no attribute list, while an empty list is written as
    // [], so the two cases stay apart in the comparison.
    if (nft.Attributes) {
        engine::JsonValue attributes = engine::JsonValue::array();
        for (const auto& attribute : *nft.Attributes) {
            attributes.push_back({{"TRAIT_TYPE", attribute.Trait_Type}, {"VALUE", attribute.Value}});
        }
        document["ATTRIBUTES"] = attributes;
    }
    return document;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // The result has two levels: no value means the document was refused, and a value holding a
    // null pointer means it read as "null". Hence the double test before the record is used.
    const auto nft = omnara::NftData::FromMetadata(text, error);
    FUZZ_CHECK(nft.has_value() || !error.empty(), "a refused document without a reason");
    if (nft && *nft != nullptr) {
        const std::string written = engine::Json::Dump(Written(**nft));
        // Takes the second read's reason apart from the first, so a failed check can print why the
        // written document was refused.
        std::string again;
        const auto reread = omnara::NftData::FromMetadata(written, again);
        FUZZ_CHECK(reread && *reread != nullptr, "a record does not read back: " + again);
        // Comparing the dumps covers each field that Written puts into the document, and needs no
        // equality operator on the record.
        FUZZ_CHECK(engine::Json::Dump(Written(**reread)) == written,
                   "the record changed on its way back: " + written);
    }

    // The same text now goes to the second reader, whatever the first made of it. Without the
    // clear, a reason left by the first refusal would satisfy the check below even if this reader
    // gave none.
    error.clear();
    const auto item = omnara::NftItemData::FromJson(text, error);
    FUZZ_CHECK(item.has_value() || !error.empty(), "a refused items answer without a reason");
    if (item) {
        // Written under upper-case keys like the metadata above, so the second read also shows
        // that the reader accepts names in that case.
        const engine::JsonValue document = {{"DOB", item->DOB},
                                            {"SUMMONCOUNT", item->SummonCount},
                                            {"LASTSUMMONED", item->LastSummoned},
                                            {"SUMMONEDFROM", item->SummonedFrom},
                                            {"SUMMONED", item->Summoned}};
        std::string again;
        const auto reread = omnara::NftItemData::FromJson(engine::Json::Dump(document), again);
        FUZZ_CHECK(reread && reread->DOB == item->DOB && reread->Summoned == item->Summoned,
                   "an items record does not read back: " + again);
    }
    return 0;
}
