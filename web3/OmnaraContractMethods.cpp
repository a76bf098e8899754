/*
 * Reads the NFT contract through the device's gateway and retries on another endpoint when an
 * answer contains one of the known error words. Simple reads go through StartRead and Attempt,
 * while the age check chains two calls of its own in CheckAge and ends in Decide. Both use
 * AnyError, which decides on a retry, counts it and moves the endpoint index. That index is shared
 * by all reads, so a switch made by one also changes where the others go next. Results come back
 * as PendingResult handles whose copies share one outcome.
 */
#include "web3/OmnaraContractMethods.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <memory>
#include <utility>

#include "device/evm_gateway/EvmGateway.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/time/DeviceClock.h"
#include "web3/NftData.h"
#include "web3/OmnaraContractSettings.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

// Atomic because reads may move it from different threads; it persists between reads, so a new
// read starts at the endpoint last switched to.
std::atomic<int> RpcIndexSlot{0};

const OmnaraContractSettings& Contract() {
    return engine::Settings::Current<OmnaraContractSettings>();
}

// Builds a JSON array of strings, numbers included: an address and index 3 become
// ["<address>","3"].
std::string ArgumentsText(const std::vector<std::string>& arguments) {
    engine::JsonValue texts = engine::JsonValue::array();
    for (const std::string& argument : arguments) {
        texts.push_back(argument);
    }
    return engine::Json::Dump(texts);
}

// The serialised empty text: a read without inputs.
std::string NoArguments() {
    return engine::Json::Dump(engine::JsonValue(""));
}

// An index outside the list, as with no endpoints configured, gives an empty text, which
// CallGateway answers as refused.
std::string CurrentEndpoint() {
    const std::vector<std::string>& rpcs = Contract().RPCS;
    const int index = RpcIndexSlot.load();
    return index >= 0 && index < static_cast<int>(rpcs.size()) ? rpcs[static_cast<std::size_t>(index)] : "";
}

// One gateway call with the SDK's fixed names and the endpoint in use at this moment. A call
// that cannot be made answers as refused.
void CallGateway(const char* function, std::string arguments, device::EvmGateway::Answer answer) {
    device::EvmGateway* gateway = device::EvmGateway::Current();
    const std::string endpoint = CurrentEndpoint();
    if (gateway == nullptr || endpoint.empty()) {
        answer(
            {.refused = true,
             .text = gateway == nullptr ? "no contract-read gateway is running" : "no RPC endpoint is set"});
        return;
    }
    gateway->Call({OmnaraContractMethods::CHAIN, OmnaraContractMethods::NETWORK, Contract().NFT_TOKEN_ADDRESS,
                   OmnaraContractMethods::NftTokenAbi(), function, std::move(arguments), endpoint},
                  std::move(answer));
}

// A read with its own attempt count; an error answer tries it again on the next endpoint.
struct Read {
    // Only the pointer is kept, so the name must outlive the read; the callers pass the class's
    // constants.
    const char* function;
    std::string arguments;
    bool logsEndpoint;
    PendingResult<std::string> result;
    // Starts at 1 because the first call counts as an attempt.
    int tryCount = 1;
};

// Each retry is a new call that captures the same Read, which keeps the arguments, the counter and
// the caller's result alive until an answer settles it.
void Attempt(const std::shared_ptr<Read>& read) {
    if (read->logsEndpoint) {
        OvoLogger::Log("Trying rpc:" + CurrentEndpoint());
    }
    CallGateway(read->function, read->arguments, [read](device::ContractAnswer answer) {
        if (answer.refused) {
            // A refusal is final: it is not retried and does not move the endpoint.
            read->result.Fail(std::move(answer.text));
        } else if (OmnaraContractMethods::AnyError(answer.text, read->tryCount)) {
            // AnyError has already raised the counter and switched the endpoint, so this attempt
            // goes to the new one.
            Attempt(read);
        } else if (OmnaraContractMethods::HasErrorWord(answer.text)) {
            // Reached only when the attempts are used up; the last error text becomes the failure.
            read->result.Fail(std::move(answer.text));
        } else {
            read->result.Complete(std::move(answer.text));
        }
    });
}

PendingResult<std::string> StartRead(const char* function, std::vector<std::string> arguments,
                                     bool logsEndpoint) {
    // The attempt works on the shared Read, and the handle returned below is settled through it
    // later.
    auto read = std::make_shared<Read>(Read{function, ArgumentsText(arguments), logsEndpoint, {}});
    Attempt(read);
    return read->result;
}

template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// The age check: the lock, then the NFT's items, one attempt budget for both and every restart.
struct AgeCheck {
    std::string nftId;
    PendingResult<bool> result;
    int tryCount = 1;
};

// Passes when the birth lies at or before now minus the lock. With now at 1,700,000,000 s and a
// lock of 86,400 s, the limit is 1,699,913,600,000 ms, so a birth at 1,600,000,000,000 passes.
void Decide(const std::shared_ptr<AgeCheck>& check, std::int64_t lockSeconds, const std::string& itemsText) {
    std::string error;
    const auto item = NftItemData::FromJson(itemsText, error);
    std::int64_t dob = 0;
    if (!item) {
        check->result.Fail("the items answer is unreadable: " + error);
        return;
    }
    if (!ParseWhole(item->DOB, dob)) {
        check->result.Fail("the items answer's DOB is no whole number: " + item->DOB);
        return;
    }
    // The lock counts seconds and DOB milliseconds, as the contract keeps them. A lock text far
    // out of range lies wholly before or after any birth.
    const std::int64_t nowSeconds = engine::DeviceClock::Current().UtcNowSeconds().value;
    std::int64_t unlockedSeconds = 0;
    std::int64_t unlockedSince = 0;
    // With a present-day clock the subtraction overflows only for a hugely negative lock, which
    // means unlocked, hence true.
    if (__builtin_sub_overflow(nowSeconds, lockSeconds, &unlockedSeconds)) {
        check->result.Complete(lockSeconds < 0);
    } else if (__builtin_mul_overflow(unlockedSeconds, std::int64_t{1000}, &unlockedSince)) {
        check->result.Complete(unlockedSeconds > 0);
    } else {
        check->result.Complete(unlockedSince >= dob);
    }
}

void CheckAge(const std::shared_ptr<AgeCheck>& check) {
    CallGateway(OmnaraContractMethods::GAME_LOCK_METHOD, NoArguments(), [check](device::ContractAnswer lock) {
        if (lock.refused) {
            check->result.Fail(std::move(lock.text));
            return;
        }
        if (OmnaraContractMethods::AnyError(lock.text, check->tryCount)) {
            // The counter lives in the shared check, so starting over does not renew the budget.
            CheckAge(check);
            return;
        }
        std::int64_t lockSeconds = 0;
        // Tested before the parse, so an endpoint's error text is reported as it is and not as a
        // malformed number.
        if (OmnaraContractMethods::HasErrorWord(lock.text)) {
            check->result.Fail(std::move(lock.text));
            return;
        }
        if (!ParseWhole(lock.text, lockSeconds)) {
            check->result.Fail("the gameplay lock is no whole number: " + lock.text);
            return;
        }
        CallGateway(OmnaraContractMethods::NFT_ITEM_METHOD, ArgumentsText({check->nftId}),
                    [check, lockSeconds](device::ContractAnswer items) {
                        if (items.refused) {
                            check->result.Fail(std::move(items.text));
                        } else if (OmnaraContractMethods::AnyError(items.text, check->tryCount)) {
                            // Goes back to the lock instead of repeating only this call, so lock
                            // and items are both read again after the switch.
                            CheckAge(check);
                        } else if (OmnaraContractMethods::HasErrorWord(items.text)) {
                            check->result.Fail(std::move(items.text));
                        } else {
                            Decide(check, lockSeconds, items.text);
                        }
                    });
    });
}

}  // namespace

PendingResult<std::string> OmnaraContractMethods::GetAssociationCount(const std::string& walletAddress) {
    return StartRead(ADDRESS_ASSOCIATION_COUNT_METHOD, {walletAddress}, true);
}

PendingResult<std::string> OmnaraContractMethods::GetAssociationByAddressIndex(
    const std::string& walletAddress, const std::string& index) {
    return StartRead(GET_ADDRESS_ASSOCIATION_BY_INDEX_METHOD, {walletAddress, index}, true);
}

PendingResult<std::vector<std::string>> OmnaraContractMethods::GetAddressAssociations(
    const std::string& walletAddress) {
    PendingResult<std::vector<std::string>> ids;
    StartRead(ADDRESS_ASSOCIATIONS_METHOD, {walletAddress}, true)
        .OnCompleted([ids](const PendingResult<std::string>& read) {
            if (!read.Succeeded()) {
                ids.Fail(read.Error());
                return;
            }
            std::string stripped = read.Value();
            // Works on the text instead of parsing JSON: ["12","7"] becomes 12,7 and is then split
            // at the comma into "12" and "7".
            std::erase_if(stripped, [](char c) { return c == '"' || c == '[' || c == ']'; });
            std::vector<std::string> pieces;
            std::size_t start = 0;
            for (std::size_t comma; (comma = stripped.find(',', start)) != std::string::npos;
                 start = comma + 1) {
                pieces.push_back(stripped.substr(start, comma - start));
            }
            // The last piece has no comma after it, so the loop leaves it for this line.
            pieces.push_back(stripped.substr(start));
            ids.Complete(std::move(pieces));
        });
    return ids;
}

PendingResult<bool> OmnaraContractMethods::HasNft(const std::string& walletAddress,
                                                  const std::string& nftId) {
    PendingResult<bool> has;
    GetAddressAssociations(walletAddress)
        .OnCompleted([has, nftId](const PendingResult<std::vector<std::string>>& ids) {
            if (!ids.Succeeded()) {
                has.Fail(ids.Error());
                return;
            }
            // Compares whole id texts, so "7" matches neither "17" nor "07".
            has.Complete(std::find(ids.Value().begin(), ids.Value().end(), nftId) != ids.Value().end());
        });
    return has;
}

PendingResult<std::string> OmnaraContractMethods::GetTokenURI(const std::string& nftId) {
    return StartRead(TOKEN_URI_METHOD, {nftId}, false);
}

PendingResult<std::string> OmnaraContractMethods::GetOwnerOfNft(const std::string& nftId) {
    return StartRead(OWNER_OF_METHOD, {nftId}, false);
}

// Settles to true or false only when both answers could be read; otherwise the result fails, so
// callers must check for success before using the value.
PendingResult<bool> OmnaraContractMethods::IsEnoughTimePassedAfterNftBorned(const std::string& nftId) {
    auto check = std::make_shared<AgeCheck>(AgeCheck{nftId, {}});
    CheckAge(check);
    return check->result;
}

// A case-sensitive substring search: a word anywhere in the answer marks it as an error, even
// inside otherwise valid text.
bool OmnaraContractMethods::HasErrorWord(std::string_view answer) {
    return std::any_of(ERROR_LOGS.begin(), ERROR_LOGS.end(), [answer](std::string_view word) {
        return answer.find(word) != std::string_view::npos;
    });
}

// True means "try again", with the counter raised and the endpoint already moved. False means
// either a good answer or a spent budget, so callers must ask HasErrorWord next. With a limit of
// 3, errors take the counter from 1 to 2 to 3, and the third error returns false.
bool OmnaraContractMethods::AnyError(std::string_view answer, int& tryCount) {
    if (!HasErrorWord(answer) || tryCount >= MAX_TRY_COUNT) {
        return false;
    }
    ++tryCount;
    SetRPCIndexToNext();
    return true;
}

void OmnaraContractMethods::SetRPCIndexToNext() {
    const int count = static_cast<int>(Contract().RPCS.size());
    int index = RpcIndexSlot.load();
    int next = 0;
    // If another thread moved the index meanwhile, the exchange fails and reloads it, and the next
    // value is worked out again, so no step is lost. With six endpoints, 5 wraps to 0; an empty
    // list also gives 0.
    do {
        next = index + 1 >= count ? 0 : index + 1;
    } while (!RpcIndexSlot.compare_exchange_weak(index, next));
    OvoLogger::Log("RPC Set To Index:" + std::to_string(next) + ", RPC:" + CurrentEndpoint());
}

int OmnaraContractMethods::RpcIndex() {
    return RpcIndexSlot.load();
}

const std::string& OmnaraContractMethods::NftTokenAbi() {
    // Loaded on the first call and kept for the program's life, so the returned reference stays
    // valid and later calls do not load the resource again.
    static const std::string abi = engine::Resources::LoadText("Omnara/NftTokenAbi");
    return abi;
}

}  // namespace omnara
