#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"

namespace engine {
struct Texture;
}

namespace omnara {

// One attribute of an NFT's metadata document.
struct NftAttributes {
    std::string Trait_Type;
    std::string Value;
};

// One NFT of the platform's contract as the SDK knows it. The refresh fills the metadata fields
// and the owner on the main thread; the reward state (balance, window, rewardable) is written by
// the web3 client's worker and read on the main thread, so it sits behind its own lock.
class NftData final {
public:
    std::string NftId;
    std::string Name;
    std::string Description;
    std::string Image;
    std::string OwnerAddress;
    std::shared_ptr<engine::Texture> NftTexture;
    std::optional<std::vector<NftAttributes>> Attributes;

    // A metadata document read into a record: keys matched to the fields in any letter case,
    // unknown keys ignored, missing ones left at their defaults; "null" gives no record. None,
    // with the reason, for a document that is no object or whose value does not fit its field.
    static std::optional<std::shared_ptr<NftData>> FromMetadata(std::string_view document,
                                                                std::string& error);

    bool Rewardable() const { return _rewardable.load(); }
    int RemainingRewardWindow() const { return _remainingRewardWindow.load(); }
    std::string NftBalance() const;
    void SetRewardable(bool rewardable) { _rewardable.store(rewardable); }
    void SetRemainingRewardWindow(int minutes) { _remainingRewardWindow.store(minutes); }
    void SetNftBalance(std::string balance);

private:
    std::atomic<bool> _rewardable{false};
    std::atomic<int> _remainingRewardWindow{0};
    mutable std::mutex _balanceMutex;
    std::string _nftBalance = "0";
};

// The contract's items record of one NFT; only DOB (a decimal 64-bit number) is used.
struct NftItemData {
    std::string DOB;
    std::string SummonCount;
    std::string LastSummoned;
    std::string SummonedFrom;
    std::string Summoned;

    // The gateway's answer object, keys in any letter case, numbers taken as their text.
    static std::optional<NftItemData> FromJson(std::string_view document, std::string& error);
};

}  // namespace omnara
