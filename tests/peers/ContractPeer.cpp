/*
 * Answers eth_call requests as a small NFT contract would, from tables the test fills. The
 * constructor gives each endpoint path a handler on the HTTPS server; a request then passes
 * through Reply, which checks the JSON-RPC envelope and records the call, and Evaluate, which
 * picks the function by selector and builds the result from 64-digit hex words. Handlers run on
 * server threads while the test changes tokens, associations and URIs, so both sides take _mutex.
 * Script swaps an endpoint's handler for a fixed reply, and Answer puts the computed one back.
 */
#include "tests/peers/ContractPeer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "engine/json/Json.h"

namespace peers {
namespace {

// The published selectors of the functions the contract answers.
const std::map<std::string, std::string>& Functions() {
    // These names only label recorded calls. Evaluate compares selectors itself, so a new function
    // needs an entry here and a branch there.
    static const std::map<std::string, std::string> functions{
        {"d23ff963", "getAssociationCount"},
        {"5b452c96", "getAssociationByAddressIndex"},
        {"0d0fd208", "getAddressAssociations"},
        {"c87b56dd", "tokenURI"},
        {"6352211e", "ownerOf"},
        {"f19f8d5a", "gameplayLock"},
        {"bfb231d2", "items"},
    };
    return functions;
}

// One 32-byte ABI word: 48 zeros, then the value's 16 digits, so 12 ends in "000c". The 17th char
// of the buffer is the terminator.
std::string Word(std::uint64_t value) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
    return std::string(48, '0') + hex;
}

// Expects "0x" and 40 digits: the first two characters are dropped unchecked, and any other length
// would give a word that is not 64 digits long.
std::string AddressWord(const std::string& address) {
    std::string lower = address.substr(2);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return std::string(24, '0') + lower;
}

// ABI data for a single string: the offset 32 of its length word, the length in bytes, then the
// bytes themselves.
std::string StringWords(const std::string& text) {
    std::string hex = Word(32) + Word(text.size());
    for (const unsigned char c : text) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", c);
        hex += pair;
    }
    // Pads the last word on the right: 5 bytes of text make 128 + 10 = 138 digits, 10 past a word
    // boundary, so 54 zeros follow. The outer modulo adds nothing when the digits already end on a
    // boundary, as with empty text.
    hex.append((64 - hex.size() % 64) % 64, '0');
    return hex;
}

// The argument word at the index: its last 16 digits as a number when the rest is zero.
bool NumberArgument(const std::string& arguments, std::size_t index, std::uint64_t& value) {
    if (arguments.size() < (index + 1) * 64) {
        return false;
    }
    const std::string word = arguments.substr(index * 64, 64);
    // An all-zero word gives npos, which is not below 48, so zero is accepted. A number that needs
    // more than 64 bits is refused instead of being cut.
    if (word.find_first_not_of('0') < 48) {
        return false;
    }
    value = std::stoull(word.substr(48), nullptr, 16);
    return true;
}

bool AddressArgument(const std::string& arguments, std::size_t index, std::string& address) {
    if (arguments.size() < (index + 1) * 64) {
        return false;
    }
    // Skips the 24 padding digits without checking them. Reply has lowered the data, so the result
    // matches the lower-case keys SetAssociations writes.
    address = "0x" + arguments.substr(index * 64 + 24, 40);
    return true;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

// Only the body is set, so the error travels under ScriptedReply's default status and the client
// must find it in the JSON.
ScriptedReply RpcError(const engine::JsonValue& id, int code, const std::string& message) {
    return {.body = engine::Json::Dump(
                {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}})};
}

}  // namespace

ContractPeer::ContractPeer() {
    for (int endpoint = 0; endpoint < EndpointCount; ++endpoint) {
        Answer(endpoint);
    }
    SetToken({.id = 7, .owner = DefaultWallet, .dob = 1'600'000'000'000, .summonCount = 1});
    // Associated with the default wallet below but owned by another address, so ownerOf and the
    // association functions give different answers for this token.
    SetToken({.id = 12, .owner = "0x00000000000000000000000000000000000beef1", .dob = 1'650'000'000'000});
    SetAssociations(DefaultWallet, {7, 12});
}

std::string ContractPeer::EndpointUrl(int endpoint) const {
    return _server.Url("/rpc/" + std::to_string(endpoint));
}

std::vector<std::string> ContractPeer::EndpointUrls() const {
    std::vector<std::string> urls;
    for (int endpoint = 0; endpoint < EndpointCount; ++endpoint) {
        urls.push_back(EndpointUrl(endpoint));
    }
    return urls;
}

std::string ContractPeer::MetadataUrl(std::uint64_t tokenId) const {
    return _server.Url("/nft/" + std::to_string(tokenId) + ".json");
}

// Replaces the wallet's whole list. Its order is the one getAssociationByAddressIndex counts in.
void ContractPeer::SetAssociations(const std::string& wallet, std::vector<std::uint64_t> tokenIds) {
    std::lock_guard lock(_mutex);
    _associations[Lower(wallet)] = std::move(tokenIds);
}

void ContractPeer::SetToken(Token token) {
    const std::string id = std::to_string(token.id);
    // The document is in place before the token is known to Evaluate, and the server's own lock is
    // released before _mutex is taken.
    _server.Script(
        "/nft/" + id + ".json",
        {.body = engine::Json::Dump({{"name", "Quendle Striker #" + id},
                                     {"description", "A striker of the Quendle collection"},
                                     {"attributes", {{{"trait_type", "Power"}, {"value", "3"}}}}})});
    std::lock_guard lock(_mutex);
    _tokens[token.id] = std::move(token);
}

void ContractPeer::NameDocumentsAt(std::string baseUrl) {
    std::lock_guard lock(_mutex);
    _documentsBase = std::move(baseUrl);
}

void ContractPeer::SetTokenUri(std::uint64_t tokenId, std::string uri) {
    std::lock_guard lock(_mutex);
    _tokenUris[tokenId] = std::move(uri);
}

// A URI set for the token wins over the base, and the base over this server's own document. It
// must not lock: Reply already holds the mutex, which is not recursive.
std::string ContractPeer::TokenUri(std::uint64_t tokenId) const {
    if (const auto set = _tokenUris.find(tokenId); set != _tokenUris.end()) {
        return set->second;
    }
    return _documentsBase.empty() ? MetadataUrl(tokenId)
                                  : _documentsBase + "/nft/" + std::to_string(tokenId) + ".json";
}

void ContractPeer::SetGameplayLock(std::uint32_t seconds) {
    std::lock_guard lock(_mutex);
    _gameplayLock = seconds;
}

void ContractPeer::Script(int endpoint, ScriptedReply reply) {
    _server.Handle("/rpc/" + std::to_string(endpoint), [this, endpoint, reply](const RecordedRequest&) {
        std::lock_guard lock(_mutex);
        // Scripted calls are counted too, but the request is not parsed, so there is no function
        // name or data.
        _calls.push_back({endpoint, "a scripted reply", ""});
        return reply;
    });
}

void ContractPeer::Answer(int endpoint) {
    _server.Handle("/rpc/" + std::to_string(endpoint),
                   [this, endpoint](const RecordedRequest& request) { return Reply(endpoint, request); });
}

std::vector<ContractPeer::Call> ContractPeer::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

ScriptedReply ContractPeer::Reply(int endpoint, const RecordedRequest& request) {
    const auto body = engine::Json::Parse(request.body);
    if (!body || !body->is_object() || engine::Json::Get<std::string>(*body, "method", "") != "eth_call") {
        return RpcError(nullptr, -32600, "invalid request");
    }
    const engine::JsonValue id = body->value("id", engine::JsonValue());
    const engine::JsonValue params = body->value("params", engine::JsonValue::array());
    const engine::JsonValue call = params.is_array() && !params.empty() ? params[0] : engine::JsonValue();
    const std::string data = Lower(engine::Json::Get<std::string>(call, "data", ""));
    const bool toContract = Lower(engine::Json::Get<std::string>(call, "to", "")) == Lower(DefaultContract);
    // Ten characters are "0x" and the 8 selector digits; a call with exactly that many has no
    // arguments, which is enough for gameplayLock.
    if (!toContract || data.size() < 10 || !data.starts_with("0x")) {
        return RpcError(id, -32602, "invalid argument 0: call to no known contract");
    }
    const std::string selector = data.substr(2, 8);
    const auto named = Functions().find(selector);
    std::string hex;
    std::string reason;
    // Held until the result is built, so one answer never mixes the state before and after a
    // test's change.
    std::lock_guard lock(_mutex);
    // Recorded before evaluation, so reverted calls and unknown selectors appear in Calls, while
    // requests refused above do not.
    _calls.push_back({endpoint, named != Functions().end() ? named->second : "0x" + selector, data});
    if (!Evaluate(selector, data.substr(10), hex, reason)) {
        return RpcError(id, 3, "execution reverted" + (reason.empty() ? "" : ": " + reason));
    }
    return {.body = engine::Json::Dump({{"jsonrpc", "2.0"}, {"id", id}, {"result", "0x" + hex}})};
}

bool ContractPeer::Evaluate(const std::string& selector, const std::string& arguments, std::string& hex,
                            std::string& reason) const {
    std::string wallet;
    std::uint64_t number = 0;
    // Both lambdas read wallet and number when called, so the arguments must be decoded first. An
    // unknown wallet counts as one with no tokens.
    const auto associations = [&]() -> const std::vector<std::uint64_t>& {
        static const std::vector<std::uint64_t> none;
        const auto found = _associations.find(wallet);
        return found != _associations.end() ? found->second : none;
    };
    const auto token = [&]() -> const Token* {
        const auto found = _tokens.find(number);
        return found != _tokens.end() ? &found->second : nullptr;
    };
    if (selector == "f19f8d5a") {
        hex = Word(_gameplayLock);
    } else if (selector == "d23ff963") {
        if (!AddressArgument(arguments, 0, wallet)) {
            return false;
        }
        hex = Word(associations().size());
    } else if (selector == "5b452c96") {
        // The order matters: the index is compared with the list only once both arguments are
        // decoded, and the lookup below relies on that check.
        if (!AddressArgument(arguments, 0, wallet) || !NumberArgument(arguments, 1, number) ||
            number >= associations().size()) {
            reason = "index out of bounds";
            return false;
        }
        hex = Word(associations()[number]);
    } else if (selector == "0d0fd208") {
        if (!AddressArgument(arguments, 0, wallet)) {
            return false;
        }
        // A dynamic array: offset, count, then one word per id. The default wallet gives 32, 2, 7,
        // 12.
        hex = Word(32) + Word(associations().size());
        for (const std::uint64_t id : associations()) {
            hex += Word(id);
        }
    } else if (selector == "c87b56dd" || selector == "6352211e" || selector == "bfb231d2") {
        if (!NumberArgument(arguments, 0, number) || token() == nullptr) {
            reason = "ERC721: invalid token ID";
            return false;
        }
        const Token& found = *token();
        if (selector == "c87b56dd") {
            hex = StringWords(TokenUri(found.id));
        } else if (selector == "6352211e") {
            hex = AddressWord(found.owner);
        } else {
            // Five static words in a row with no offset in front; a client reads them by position,
            // so their order is part of the answer.
            hex = Word(found.dob) + Word(found.summonCount) + Word(found.lastSummoned) +
                  Word(found.summonedFrom) + Word(found.summoned ? 1 : 0);
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace peers
