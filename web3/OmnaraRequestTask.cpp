/*
 * Fetches one NFT of a wallet as a chain of steps: token id, age check, document address,
 * document, picture and owner. Each step starts when the one before completes, and a shared Fetch
 * carries the collected values along. A semaphore limits how many fetches run at once, and each
 * fetch holds its permit until it ends. An NFT that is skipped, fails or is cancelled after
 * getting its permit completes with null, so a caller handling many can go on with the others.
 */
#include "web3/OmnaraRequestTask.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/image/PictureDecode.h"
#include "engine/log/Log.h"
#include "web3/NftDownloads.h"
#include "web3/OmnaraContractMethods.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

constexpr const char* Tag = "OmnaraRequestTask";

using NftResult = PendingResult<std::shared_ptr<NftData>>;

// One NFT's fetch while it holds its permit: the steps run one after the other on the main
// thread, each behind a cancellation point, and the permit goes back whatever the outcome.
struct Fetch {
    std::string walletAddress;
    std::string index;
    CancellationToken token;
    std::shared_ptr<AsyncSemaphore> batcher;
    std::shared_ptr<NftDownloads> downloads;
    NftResult result;
    std::string tokenId;
    std::shared_ptr<NftData> record;

    // Ends a fetch and must run exactly once for it: a second call would give back a permit that
    // it does not hold. The permit goes back first, so a completion handler that starts another
    // fetch can find it free.
    void Finish(std::shared_ptr<NftData> nft) {
        batcher->Release();
        result.Complete(std::move(nft));
    }
    // Turns the error into a null record instead of a failed result, so the caller sees a skipped
    // NFT and the reason is only in the log.
    void Fail(const std::exception& error) {
        // No stack trace in this build: the error's kind stands for it.
        OvoLogger::LogError(Tag, "Error while performing the request tasks, e:" + std::string(error.what()) +
                                     ",stacktrace:" + typeid(error).name());
        Finish(nullptr);
    }
};

// Waits for the step's result, passes the cancellation point and goes on with its value; a
// failed step or a cancellation ends the fetch as an error.
template <class T>
void Then(const std::shared_ptr<Fetch>& fetch, const PendingResult<T>& step,
          std::function<void(const T&)> next) {
    // The callback holds the shared pointer, which keeps the fetch alive between steps when
    // nothing else refers to it.
    step.OnCompleted([fetch, next = std::move(next)](const PendingResult<T>& done) {
        try {
            if (!done.Succeeded()) {
                throw std::runtime_error(done.Error());
            }
            // Checked after the step's result arrives, so a cancelled fetch drops that value and
            // does not start the next step.
            OmnaraRequestTask::HandleCancellation(fetch->token);
            // Runs inside the try, so an exception thrown while starting the next step also ends
            // the fetch and returns the permit.
            next(done.Value());
        } catch (const std::exception& error) {
            fetch->Fail(error);
        }
    });
}

// The last step: the record is handed out only here, with picture and owner both filled in.
void ReadOwner(const std::shared_ptr<Fetch>& fetch) {
    Then<std::string>(fetch, OmnaraContractMethods::GetOwnerOfNft(fetch->record->NftId),
                      [fetch](const std::string& owner) {
                          fetch->record->OwnerAddress = owner;
                          OvoLogger::Log("ownerOfNftId:" + fetch->tokenId + " is " + owner);
                          fetch->Finish(fetch->record);
                      });
}

void ReadPicture(const std::shared_ptr<Fetch>& fetch) {
    // The id comes from the contract, replacing whatever the document may have put in the record,
    // and the owner lookup then uses it.
    fetch->record->NftId = fetch->tokenId;
    OvoLogger::Log("Getting Textures From Remote, Texture URL:" + fetch->record->Image);
    Then<std::shared_ptr<engine::Texture>>(
        fetch, OmnaraRequestTask::GetRemoteTexture(*fetch->downloads, fetch->record->Image),
        [fetch](const std::shared_ptr<engine::Texture>& texture) {
            // A null texture means that the download failed and the NFT is skipped with a warning.
            // A picture that arrives but cannot be decoded goes through Fail instead; both end in
            // a null record.
            if (texture == nullptr) {
                OvoLogger::LogWarning("Error while getting the nft texture from:" + fetch->record->Image +
                                      ", skipping.");
                fetch->Finish(nullptr);
                return;
            }
            fetch->record->NftTexture = texture;
            ReadOwner(fetch);
        });
}

void ReadDocument(const std::shared_ptr<Fetch>& fetch, const std::string& uri) {
    OvoLogger::Log("Starting nftData request with tokenUri:" + uri);
    Then<std::shared_ptr<NftData>>(
        fetch, OmnaraRequestTask::GetRequest(*fetch->downloads, uri),
        [fetch](const std::shared_ptr<NftData>& record) {
            if (record == nullptr) {
                OvoLogger::LogWarning("Error while getting the associated nft id:" + fetch->tokenId +
                                      ", skipping.");
                fetch->Finish(nullptr);
                return;
            }
            fetch->record = record;
            ReadPicture(fetch);
        });
}

void ReadToken(const std::shared_ptr<Fetch>& fetch) {
    Then<std::string>(
        fetch, OmnaraContractMethods::GetAssociationByAddressIndex(fetch->walletAddress, fetch->index),
        [fetch](const std::string& tokenId) {
            fetch->tokenId = tokenId;
            Then<bool>(
                fetch, OmnaraContractMethods::IsEnoughTimePassedAfterNftBorned(tokenId),
                [fetch](const bool oldEnough) {
                    // Checked before the document and picture are requested, so a token that is
                    // too young costs no download.
                    if (!oldEnough) {
                        OvoLogger::Log("Not Enough Time Has Passed Since Nft Born. Nft Id:" + fetch->tokenId);
                        fetch->Finish(nullptr);
                        return;
                    }
                    Then<std::string>(fetch, OmnaraContractMethods::GetTokenURI(fetch->tokenId),
                                      [fetch](const std::string& uri) { ReadDocument(fetch, uri); });
                });
        });
}

}  // namespace

// The semaphore starts with all its permits free. It is shared with the fetches, so those still
// running can return their permits after this object is gone.
OmnaraRequestTask::OmnaraRequestTask(std::shared_ptr<NftDownloads> downloads)
    : _downloads(std::move(downloads)),
      _batcher(std::make_shared<AsyncSemaphore>(MaxConcurrentFetches, MaxConcurrentFetches)) {}

// Leaves by exception so that Then can handle a cancellation in the same place as a failed step.
void OmnaraRequestTask::HandleCancellation(const CancellationToken& token) {
    if (token.IsCancellationRequested()) {
        OvoLogger::Log("Cancellation requested");
        throw OperationCanceledException();
    }
}

// Returns at once, while the fetch may still be waiting for a permit. Copies of a PendingResult
// share one outcome, so the returned copy completes when the fetch finishes.
NftResult OmnaraRequestTask::ExecuteRequests(int index, const std::string& walletAddress,
                                             const CancellationToken& token) {
    auto fetch = std::make_shared<Fetch>(
        Fetch{walletAddress, std::to_string(index), token, _batcher, _downloads, NftResult{}, {}, nullptr});
    _batcher->WaitAsync(token).OnCompleted([fetch](const PendingResult<bool>& permit) {
        // No permit was obtained, so none is released. This is the one case where the caller gets
        // a failed result rather than null, for instance when the wait is cancelled.
        if (!permit.Succeeded()) {
            fetch->result.Fail(permit.Error());
            return;
        }
        // The permit is held from here on, so an error in starting the first call must go through
        // Fail to give it back.
        try {
            ReadToken(fetch);
        } catch (const std::exception& error) {
            fetch->Fail(error);
        }
    });
    return fetch->result;
}

// Separates two kinds of trouble: a failed download completes with null, which skips the NFT,
// while a document that arrives but is no valid record fails the result with the parser's reason.
NftResult OmnaraRequestTask::GetRequest(NftDownloads& downloads, const std::string& uri) {
    NftResult result;
    downloads.GetDocument(uri, [result, uri](engine::HttpResponse response) {
        const std::string error = NftDownloads::ErrorText(response);
        if (!error.empty()) {
            engine::Log::Error(error + ", URL:" + uri);
            result.Complete(nullptr);
            return;
        }
        std::string reason;
        auto record = NftData::FromMetadata(response.body, reason);
        if (!record) {
            result.Fail("the metadata document is no NFT record: " + reason);
            return;
        }
        result.Complete(std::move(*record));
    });
    return result;
}

PendingResult<std::shared_ptr<engine::Texture>> OmnaraRequestTask::GetRemoteTexture(NftDownloads& downloads,
                                                                                    const std::string& url) {
    PendingResult<std::shared_ptr<engine::Texture>> result;
    downloads.GetPicture(url, [result, url](engine::HttpResponse response) {
        const std::string error = NftDownloads::ErrorText(response);
        if (!error.empty()) {
            // Logged as information only, whereas a failed document is logged as an error.
            engine::Log::Info(error + ", URL:" + url);
            result.Complete(nullptr);
            return;
        }
        // The response body is text, while the decoder takes unsigned bytes, so the contents are
        // copied over unchanged.
        const std::vector<std::uint8_t> bytes(response.body.begin(), response.body.end());
        std::string reason;
        auto texture = engine::PictureDecode::Decode(bytes, url, reason);
        if (!texture) {
            result.Fail("the picture cannot be decoded: " + reason);
            return;
        }
        // The decoded texture is moved into shared ownership, which lets the record keep it after
        // this callback ends.
        result.Complete(std::make_shared<engine::Texture>(std::move(*texture)));
    });
    return result;
}

}  // namespace omnara
