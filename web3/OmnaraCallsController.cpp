/*
 * Runs a wallet refresh as a chain of callbacks: RefreshNftDatas queues the body on the
 * main-thread dispatcher, CountRead turns the contract's answer into a number, FetchAll starts one
 * fetch per index, and PublishFetched hands out the list after the last fetch has answered. The
 * callbacks share one Refresh record and keep it alive through their captures. State carries the
 * busy flag, the token source and the downloads between controller and refresh. EndStep clears the
 * busy flag, and until it has run, further triggers are dropped.
 */
#include "web3/OmnaraCallsController.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/NftDownloads.h"
#include "web3/OmnaraContractMethods.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraDataController.h"
#include "web3/OmnaraRequestTask.h"
#include "web3/OvoLogger.h"

namespace omnara {

using State = OmnaraCallsController::State;
using NftList = OmnaraCallsController::NftList;

namespace {

// One refresh: its wallet, its token, its stopwatch and its fetches' results by index.
struct Refresh {
    // Held as a shared record rather than through the controller, so the last steps can still
    // clear the flag after the controller is gone.
    std::shared_ptr<State> state;
    std::string walletAddress;
    CancellationToken token;
    // Starts when the record is made, so the logged time includes the wait for the dispatcher's
    // pass.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::unique_ptr<OmnaraRequestTask> task;
    // A null slot is an index whose fetch succeeded without giving an NFT; publishing leaves it
    // out.
    std::vector<std::shared_ptr<NftData>> results;
    int pending = 0;
    bool anyCancelled = false;
};

// Gives the shortest decimal text: 1500 becomes "1.5" and 2000 becomes "2". to_chars writes no
// terminator, so the string is built from its end pointer.
std::string SecondsText(std::int64_t milliseconds) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(milliseconds) / 1000.0).ptr;
    return std::string(text, end);
}

// Must run once per refresh: a later call would clear the flag and the token source of whichever
// refresh had started since.
void EndStep(const std::shared_ptr<Refresh>& refresh) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - refresh->started);
    OvoLogger::Log("WATCH", "All Processes Took:" + SecondsText(elapsed.count()));
    OvoLogger::Log("Cancellation disposed");
    refresh->state->_tasksInProgress = false;
    refresh->state->_cancellationTokenSource.reset();
    refresh->task.reset();
}

// Error is raised before EndStep, so a listener that asks for a new refresh from inside the event
// still finds the busy flag set and is dropped.
void EndWithError(const std::shared_ptr<Refresh>& refresh, const std::exception& error) {
    // No stack trace in this build: the error's kind stands for it.
    const std::string trace = ",stacktrace:" + std::string(typeid(error).name());
    if (dynamic_cast<const OperationCanceledException*>(&error) != nullptr) {
        OvoLogger::LogWarning("OperationCanceledException:" + std::string(error.what()) + trace);
    } else {
        OvoLogger::LogError("EVM Error:" + std::string(error.what()) + trace);
        OmnaraCallsController::Error.Invoke();
    }
    EndStep(refresh);
}

// Turns an exception from a step into the refresh's end. Left uncaught in a callback, it would
// leave the busy flag set and block later refreshes.
void Guarded(const std::shared_ptr<Refresh>& refresh, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        EndWithError(refresh, error);
    }
}

void PublishFetched(const std::shared_ptr<Refresh>& refresh) {
    Guarded(refresh, [&] {
        // One unsuccessful fetch drops the whole list and is reported as a cancellation: a
        // warning, without the Error event.
        if (refresh->anyCancelled) {
            throw OperationCanceledException();
        }
        OmnaraCallsController::HandleCancellation(refresh->token);
        NftList fetched;
        // Walks the slots rather than the order of arrival: with slot 1 of three null, the list
        // holds slots 0 and 2.
        for (const std::shared_ptr<NftData>& nft : refresh->results) {
            if (nft != nullptr) {
                fetched.push_back(nft);
            }
        }
        OmnaraCallsController::NftDatasRefreshed.Invoke(fetched);
        EndStep(refresh);
    });
}

void FetchAll(const std::shared_ptr<Refresh>& refresh, int count) {
    refresh->task = std::make_unique<OmnaraRequestTask>(refresh->state->downloads);
    // The slots and the counter are set before the first request, so a fetch answering at once
    // finds its slot and cannot bring the counter to zero early.
    refresh->results.resize(static_cast<std::size_t>(count));
    refresh->pending = count;
    for (int index = 0; index < count; ++index) {
        refresh->task->ExecuteRequests(index, refresh->walletAddress, refresh->token)
            .OnCompleted([refresh, index](const PendingResult<std::shared_ptr<NftData>>& fetch) {
                if (fetch.Succeeded()) {
                    refresh->results[static_cast<std::size_t>(index)] = fetch.Value();
                } else {
                    refresh->anyCancelled = true;
                }
                // Failures count down too, so the refresh ends only when no fetch is outstanding.
                if (--refresh->pending == 0) {
                    PublishFetched(refresh);
                }
            });
    }
}

void CountRead(const std::shared_ptr<Refresh>& refresh, const PendingResult<std::string>& read) {
    Guarded(refresh, [&] {
        if (!read.Succeeded()) {
            throw std::runtime_error(read.Error());
        }
        OmnaraCallsController::HandleCancellation(refresh->token);
        const std::string& text = read.Value();
        int count = 0;
        // The number must fill the whole text: "7" is read as 7, "7x" stops after one character
        // and is refused, and "3000000000" does not fit an int.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            throw std::invalid_argument("The association count is no 32-bit decimal integer: " + text);
        }
        OmnaraCallsController::WalletNftCountReceived.Invoke(count);
        if (count < 1) {
            OvoLogger::Log("Wallet:" + refresh->walletAddress + " Has 0 Amount Of NFTs");
            // Cancels before EndStep, which drops the source.
            if (refresh->state->_cancellationTokenSource) {
                refresh->state->_cancellationTokenSource->Cancel();
            }
            EndStep(refresh);
            return;
        }
        OvoLogger::Log("Wallet:" + refresh->walletAddress + " Has " + text + " Amount Of NFTs");
        FetchAll(refresh, count);
    });
}

}  // namespace

OmnaraCallsController::OmnaraCallsController() = default;

OmnaraCallsController::~OmnaraCallsController() {
    // The events are static and outlive this object, so its handlers must be taken out here.
    OmnaraDataController::RewardsForLevelReceived.RemoveAll(this);
    OmnaraController::WalletConnectedToPolygon.RemoveAll(this);
    OmnaraController::WalletDisconnected.RemoveAll(this);
}

void OmnaraCallsController::Init() {
    OmnaraDataController::RewardsForLevelReceived.Add(this,
                                                      &OmnaraCallsController::OnRewardsForLevelReceived);
    OmnaraController::WalletConnectedToPolygon.Add(this, &OmnaraCallsController::OnWalletConnectedToPolygon);
    OmnaraController::WalletDisconnected.Add(this, &OmnaraCallsController::OnWalletDisconnected);
    if (engine::Engine* running = engine::Engine::Current();
        running != nullptr && _state->downloads == nullptr) {
        _state->downloads = std::make_shared<NftDownloads>(
            running->MainThread(), engine::Settings::Current<OmnaraDownloadSettings>());
    }
    // Set before the event, so listeners already see the controller as initialized.
    _isInitialized = true;
    Initialized.Invoke();
}

void OmnaraCallsController::Dispose() {
    CancelProcess();
}

void OmnaraCallsController::RefreshNftDatas(const std::string& walletAddress) {
    if (_state->_tasksInProgress) {
        return;
    }
    // Set in the call itself, not in the queued body, so a second call before the next pass is
    // dropped.
    _state->_tasksInProgress = true;
    // A new source for each refresh keeps an earlier cancellation from stopping this one.
    _state->_cancellationTokenSource.emplace();
    auto refresh = std::make_shared<Refresh>();
    refresh->state = _state;
    refresh->walletAddress = walletAddress;
    refresh->token = _state->_cancellationTokenSource->Token();
    // The body starts at the dispatcher's next pass, never inside this call, and runs even when
    // cancelled by then, so that its end step always runs.
    MainThreadDispatcher::AddMainThreadCallback(
        [refresh] {
            if (refresh->state->downloads == nullptr) {
                EndWithError(refresh, std::runtime_error("The NFT downloads have no engine to answer on"));
                return;
            }
            OmnaraContractMethods::GetAssociationCount(refresh->walletAddress)
                .OnCompleted([refresh](const PendingResult<std::string>& read) { CountRead(refresh, read); });
        },
        0.0f, false);
}

void OmnaraCallsController::CancelProcess() {
    // Only requests the end: the flag stays set until the refresh reaches EndStep, so a refresh
    // asked for straight after this is dropped.
    if (_state->_tasksInProgress) {
        ActivateCancellationToken();
    }
}

void OmnaraCallsController::ActivateCancellationToken() {
    if (_state->_cancellationTokenSource) {
        _state->_cancellationTokenSource->Cancel();
    }
}

void OmnaraCallsController::HandleCancellation(const CancellationToken& token) {
    OmnaraRequestTask::HandleCancellation(token);
}

void OmnaraCallsController::OnWalletConnectedToPolygon(const std::string& walletAddress) {
    RefreshNftDatas(walletAddress);
}

void OmnaraCallsController::OnRewardsForLevelReceived(const std::string&, const std::string&) {
    RefreshNftDatas(OmnaraController::WalletData().WalletAddress);
}

void OmnaraCallsController::OnWalletDisconnected(const std::string&) {
    CancelProcess();
}

}  // namespace omnara
