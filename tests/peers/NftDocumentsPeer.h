#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/peers/HttpsServer.h"
#include "tests/peers/ScriptedReply.h"

namespace peers {

// The NFTs' metadata documents and pictures on one HTTPS server, where the contract peer's token
// URIs point (ContractPeer::NameDocumentsAt(BaseUrl())): "/nft/<id>.json" names the token's
// "/nft/<id>.png". Either can be scripted to answer otherwise (a status, a redirect, other bytes,
// silence). Every answer can be held back a while, and the most requests in progress at once is
// kept, so tests see how many downloads overlap.
class NftDocumentsPeer final {
public:
    NftDocumentsPeer();

    std::string BaseUrl() const { return _server.Url(""); }
    std::string DocumentUrl(std::uint64_t tokenId) const;
    std::string PictureUrl(std::uint64_t tokenId) const;
    HttpsServer& Server() { return _server; }

    // Serves the token's document, named after it, and a picture of the size.
    void AddToken(std::uint64_t tokenId, int pictureSide = 64);
    void ScriptDocument(std::uint64_t tokenId, ScriptedReply reply);
    void ScriptPicture(std::uint64_t tokenId, ScriptedReply reply);
    // Every answer waits this long first, on its own server thread.
    void SetAnswerDelay(std::chrono::milliseconds delay) { _delayMs.store(delay.count()); }

    int MostAtOnce() const { return _mostAtOnce.load(); }
    std::vector<RecordedRequest> Requests() const { return _server.Requests(); }

    // A PNG of one colour, written here rather than by the game's decoder's library.
    static std::string PngBytes(int width, int height);

private:
    void Serve(const std::string& path, ScriptedReply reply);

    HttpsServer _server;
    std::atomic<std::int64_t> _delayMs{0};
    std::atomic<int> _atOnce{0};
    std::atomic<int> _mostAtOnce{0};
};

}  // namespace peers
