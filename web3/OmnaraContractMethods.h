#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "web3/PendingResult.h"

namespace omnara {

// The SDK's read-only calls to the platform's NFT contract, through the EVM contract-read
// gateway. An answer that holds one of the error words moves every later call to the next of
// the six endpoints and tries the read again, at most six attempts per read; a read whose sixth
// answer is an error fails with it. A call the gateway refuses (a malformed address or token id)
// fails at once, without reaching an endpoint. Start reads on the main thread; they finish there.
class OmnaraContractMethods final {
public:
    static constexpr const char* CHAIN = "polygon";
    static constexpr const char* NETWORK = "mainnet";
    static constexpr int MAX_TRY_COUNT = 6;
    static constexpr std::array<std::string_view, 5> ERROR_LOGS{"Error", "Timeout", "Invalid", "Fatal",
                                                                "RPC Error"};
    static constexpr const char* GAME_LOCK_METHOD = "gameplayLock";
    static constexpr const char* NFT_ITEM_METHOD = "items";
    static constexpr const char* ADDRESS_ASSOCIATIONS_METHOD = "getAddressAssociations";
    static constexpr const char* ADDRESS_ASSOCIATION_COUNT_METHOD = "getAssociationCount";
    static constexpr const char* GET_ADDRESS_ASSOCIATION_BY_INDEX_METHOD = "getAssociationByAddressIndex";
    static constexpr const char* TOKEN_URI_METHOD = "tokenURI";
    static constexpr const char* OWNER_OF_METHOD = "ownerOf";

    // The count of NFTs associated with the wallet, in decimal.
    static PendingResult<std::string> GetAssociationCount(const std::string& walletAddress);
    // The token id at the index (decimal) of the wallet's associations, in decimal.
    static PendingResult<std::string> GetAssociationByAddressIndex(const std::string& walletAddress,
                                                                   const std::string& index);
    // The wallet's associated token ids; an empty list answers one empty text.
    static PendingResult<std::vector<std::string>> GetAddressAssociations(const std::string& walletAddress);
    // Whether the id is among the wallet's associated ids, compared as texts.
    static PendingResult<bool> HasNft(const std::string& walletAddress, const std::string& nftId);
    static PendingResult<std::string> GetTokenURI(const std::string& nftId);
    static PendingResult<std::string> GetOwnerOfNft(const std::string& nftId);
    // Whether the contract's gameplay lock (seconds) has passed since the NFT's date of birth,
    // which the contract keeps in Unix milliseconds. Its two reads share one budget of six
    // attempts, so failing items reads end it.
    static PendingResult<bool> IsEnoughTimePassedAfterNftBorned(const std::string& nftId);

    // Whether the answer holds an error word (as written, letter case counts).
    static bool HasErrorWord(std::string_view answer);
    // Whether the answer is an error to try again: it holds an error word and the read has
    // attempts left. Then counts the attempt and moves to the next endpoint.
    static bool AnyError(std::string_view answer, int& tryCount);
    // The next endpoint for every later call, wrapping after the last.
    static void SetRPCIndexToNext();
    static int RpcIndex();
    // The contract's ABI, passed unchanged with every call (the content "Omnara/NftTokenAbi").
    static const std::string& NftTokenAbi();
};

}  // namespace omnara
