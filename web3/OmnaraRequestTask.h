#pragma once

#include <memory>
#include <string>

#include "engine/sprite/Texture.h"
#include "web3/AsyncSemaphore.h"
#include "web3/Cancellation.h"
#include "web3/NftData.h"
#include "web3/PendingResult.h"

namespace omnara {

class NftDownloads;

// The fetches of one refresh: each NFT's contract reads and downloads, at most five holding a
// permit at once, the others waiting in index order.
class OmnaraRequestTask final {
public:
    static constexpr int MaxConcurrentFetches = 5;

    explicit OmnaraRequestTask(std::shared_ptr<NftDownloads> downloads);

    // The wallet's index-th NFT in full, or a null record when it is skipped; fails only as
    // cancelled, when cancellation came while it waited for its permit.
    PendingResult<std::shared_ptr<NftData>> ExecuteRequests(int index, const std::string& walletAddress,
                                                            const CancellationToken& token);

    // The metadata document at the address read into a record; null for a document that is
    // null or cannot be fetched. Fails for a document that is no NFT record.
    static PendingResult<std::shared_ptr<NftData>> GetRequest(NftDownloads& downloads,
                                                              const std::string& uri);
    // The picture at the address, decoded; null when it cannot be fetched. Fails for a picture
    // that cannot be decoded.
    static PendingResult<std::shared_ptr<engine::Texture>> GetRemoteTexture(NftDownloads& downloads,
                                                                            const std::string& url);

    static void HandleCancellation(const CancellationToken& token);

private:
    std::shared_ptr<NftDownloads> _downloads;
    std::shared_ptr<AsyncSemaphore> _batcher;
};

}  // namespace omnara
