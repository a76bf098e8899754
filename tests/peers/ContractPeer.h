#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/peers/HttpsServer.h"
#include "tests/peers/ScriptedReply.h"

namespace peers {

// The platform's NFT contract behind six JSON-RPC endpoints of one HTTPS server: each endpoint
// decodes an eth_call by its selector and answers the scripted contract's value as ABI hex,
// written out word by word here rather than by the game's encoder. An unknown selector or token
// answers a JSON-RPC error, as a node does for a reverted call. Token URIs name the token's
// metadata document, which the same server serves. Any endpoint can be scripted to answer
// otherwise (an error, a failed status, silence) and set back.
class ContractPeer final {
public:
    static constexpr int EndpointCount = 6;
    static constexpr const char* DefaultContract = "0x5a1f0e2d3c4b5a69788796a5b4c3d2e1f0a1b2c3";
    static constexpr const char* DefaultWallet = "0x00000000000000000000000000000000000c0ffe";

    struct Token {
        std::uint64_t id = 0;
        std::string owner;
        std::uint64_t dob = 0;
        std::uint64_t summonCount = 0;
        std::uint64_t lastSummoned = 0;
        std::uint64_t summonedFrom = 0;
        bool summoned = false;
    };
    // One eth_call as an endpoint received it.
    struct Call {
        int endpoint = 0;
        // The function the selector names; the selector's hex when it names none.
        std::string function;
        std::string data;
    };

    // Two tokens associated with DefaultWallet, born in the past, and a gameplay lock of an hour.
    ContractPeer();

    std::string ContractAddress() const { return DefaultContract; }
    std::string EndpointUrl(int endpoint) const;
    std::vector<std::string> EndpointUrls() const;
    std::string MetadataUrl(std::uint64_t tokenId) const;
    HttpsServer& Server() { return _server; }

    void SetAssociations(const std::string& wallet, std::vector<std::uint64_t> tokenIds);
    // Adds or replaces the token and serves its metadata document.
    void SetToken(Token token);
    void SetGameplayLock(std::uint32_t seconds);
    // Token URIs name "<baseUrl>/nft/<id>.json" from then on (the NFT documents' server) instead
    // of this server's documents; one token's URI may be set outright.
    void NameDocumentsAt(std::string baseUrl);
    void SetTokenUri(std::uint64_t tokenId, std::string uri);
    // Every later request to the endpoint gets this reply, until Answer sets it back.
    void Script(int endpoint, ScriptedReply reply);
    void Answer(int endpoint);

    std::vector<Call> Calls() const;

private:
    ScriptedReply Reply(int endpoint, const RecordedRequest& request);
    // The call's ABI hex, or the revert reason.
    bool Evaluate(const std::string& selector, const std::string& arguments, std::string& hex,
                  std::string& reason) const;
    // Under the lock.
    std::string TokenUri(std::uint64_t tokenId) const;

    HttpsServer _server;
    mutable std::mutex _mutex;
    std::map<std::string, std::vector<std::uint64_t>> _associations;
    std::map<std::uint64_t, Token> _tokens;
    std::uint32_t _gameplayLock = 3600;
    std::string _documentsBase;
    std::map<std::uint64_t, std::string> _tokenUris;
    std::vector<Call> _calls;
};

}  // namespace peers
