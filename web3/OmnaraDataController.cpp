/*
 * Keeps the wallet session in the preferences, fills in the balance and rewarding window of a list
 * of NFTs, and works out what a completed level earned. A balance pass takes one NFT at a time:
 * the balance answer asks for the rewarding window, and that result sets _requestCompleted, which
 * WaitForAnswer polls for before AskNext moves on. The level path shares RequestBalance but
 * compares the answer with the selected NFT's old balance on the main thread. Init needs the
 * platform client to exist already, or later requests end in a logged error.
 */
#include "web3/OmnaraDataController.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/prefs/Preferences.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "web3/ClickEventBehaviours.h"
#include "web3/Extensions.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OmnaraCallsController.h"
#include "web3/OmnaraController.h"
#include "web3/OmnaraEvent.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"
#include "web3/WalletData.h"

namespace omnara {
namespace {

engine::Preferences& Store() {
    return engine::Preferences::Current();
}

// The client re-sends these itself: a later result for the same request follows.
bool IsFinal(platform_clients::RequestStatus status) {
    return status == platform_clients::RequestStatus::SuccessCompleted ||
           status == platform_clients::RequestStatus::FailedInvalidData;
}

std::string StatusName(platform_clients::RequestStatus status) {
    return std::string(platform_clients::ToString(status));
}

// The whole text has to be one number: "12.5" reads, while "" and "12.5x" fail. On false the value
// may still have been written, so callers must not use it.
bool ReadFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// Fixed point with two decimals and "." whatever the locale.
std::string TwoDecimals(float value) {
    // The longest float in this form takes 43 characters, a sign, 39 digits, the point and two
    // decimals, so to_chars cannot run out of room.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

}  // namespace

// One balance pass: its list, the NFT it asks about and the try count of the whole pass.
struct OmnaraDataController::Pass {
    NftList nftDatas;
    std::size_t next = 0;
    int tryCount = 0;
};

OmnaraDataController::~OmnaraDataController() {
    Dispose();
}

void OmnaraDataController::Init() {
    OmnaraController::WalletConnectedToPolygon.Add(this, &OmnaraDataController::OnWalletConnectedToPolygon);
    OmnaraController::WalletDisconnected.Add(this, &OmnaraDataController::OnWalletDisconnected);
    OmnaraController::WalletData().PropertyChanged.Add(this, &OmnaraDataController::OnWalletDataChanged);
    OmnaraCallsController::NftDatasRefreshed.Add(this, &OmnaraDataController::OnNftDatasRefreshed);
    NftSelectionPanelBehaviour::NftSelectionPanelClicked.Add(
        this, &OmnaraDataController::OnNftSelectionPanelClicked);
    OmnaraEvent::LevelCompleted.Add(this, &OmnaraDataController::OnLevelCompleted);
    OvoPlatformController::ClientDisposing.Add(this, &OmnaraDataController::ReleaseClient);
    {
        std::lock_guard lock(_clientMutex);
        _client = OvoPlatformController::Client();
        if (_client != nullptr) {
            _client->RewardingWindowRequestResulted.Add(
                this, &OmnaraDataController::OnRewardingWindowRequestResulted);
        }
    }
    _alive->store(true);
    _isInitialized = true;
    Initialized.Invoke();
}

void OmnaraDataController::Dispose() {
    // Cleared first, so that a main-thread callback already queued does nothing when its time
    // comes.
    _alive->store(false);
    OmnaraController::WalletConnectedToPolygon.RemoveAll(this);
    OmnaraController::WalletDisconnected.RemoveAll(this);
    OmnaraController::WalletData().PropertyChanged.RemoveAll(this);
    OmnaraCallsController::NftDatasRefreshed.RemoveAll(this);
    NftSelectionPanelBehaviour::NftSelectionPanelClicked.RemoveAll(this);
    OmnaraEvent::LevelCompleted.RemoveAll(this);
    OvoPlatformController::ClientDisposing.RemoveAll(this);
    ReleaseClient();
}

void OmnaraDataController::ReleaseClient() {
    // Lock order is _clientMutex, then the registrations' mutex, as in RequestBalance; the reverse
    // could deadlock.
    std::lock_guard lock(_clientMutex);
    if (_client != nullptr) {
        _client->RewardingWindowRequestResulted.RemoveAll(this);
        // The tokens are moved out under the lock but removed after it is released, because a
        // listener ending itself takes the same mutex.
        std::vector<engine::EventToken> registrations;
        {
            std::lock_guard held(_balanceRegistrations->mutex);
            registrations.swap(_balanceRegistrations->tokens);
        }
        for (const engine::EventToken& registration : registrations) {
            _client->TokenBalanceRequestResulted.Remove(registration);
        }
        _client = nullptr;
    }
}

std::optional<OmnaraDataController::NftList> OmnaraDataController::NftDatas() {
    std::lock_guard lock(_nftDatasMutex);
    return _nftDatas;
}

void OmnaraDataController::SetNftDatas(NftList nftDatas) {
    std::lock_guard lock(_nftDatasMutex);
    _nftDatas = std::move(nftDatas);
}

// Null when no list is stored or the id is not in it, which is how a late result for an NFT of an
// earlier list gets dropped.
std::shared_ptr<NftData> OmnaraDataController::FindNft(const std::string& nftId) {
    std::lock_guard lock(_nftDatasMutex);
    if (!_nftDatas) {
        return nullptr;
    }
    for (const std::shared_ptr<NftData>& nft : *_nftDatas) {
        if (nft->NftId == nftId) {
            return nft;
        }
    }
    return nullptr;
}

bool OmnaraDataController::HasWalletAddress() {
    return Store().HasKey(KEY_WALLET_ADDRESS);
}
std::string OmnaraDataController::GetWalletAddress() {
    return Store().GetString(KEY_WALLET_ADDRESS);
}
void OmnaraDataController::SaveWalletAddress(const std::string& address) {
    Store().SetString(KEY_WALLET_ADDRESS, address);
}
bool OmnaraDataController::HasSelectedNft() {
    return Store().HasKey(KEY_SELECTED_NFT_ID);
}
std::string OmnaraDataController::GetSelectedNftId() {
    return Store().GetString(KEY_SELECTED_NFT_ID);
}
void OmnaraDataController::SaveNftId(const std::string& nftId) {
    Store().SetString(KEY_SELECTED_NFT_ID, nftId);
}
bool OmnaraDataController::HasOwnerAddress() {
    return Store().HasKey(KEY_OWNER_ADDRESS);
}
std::string OmnaraDataController::GetOwnerAddress() {
    return Store().GetString(KEY_OWNER_ADDRESS);
}
void OmnaraDataController::SaveOwnerAddress(const std::string& ownerAddress) {
    Store().SetString(KEY_OWNER_ADDRESS, ownerAddress);
}

void OmnaraDataController::OnWalletConnectedToPolygon(const std::string& walletAddress) {
    SaveWalletAddress(walletAddress);
}

void OmnaraDataController::OnWalletDisconnected(const std::string&) {
    Store().DeleteKey(KEY_WALLET_ADDRESS);
    Store().DeleteKey(KEY_SELECTED_NFT_ID);
}

void OmnaraDataController::OnWalletDataChanged(const WalletData& sender, const std::string& propertyName) {
    // The names must be spelled as WalletData raises them; others are ignored. Both branches read
    // the selected record, so the sender must have one by then.
    if (propertyName == "NftId") {
        SaveNftId(sender.SelectedNftData()->NftId);
    } else if (propertyName == "OwnerAddress") {
        SaveOwnerAddress(sender.SelectedNftData()->OwnerAddress);
    }
}

void OmnaraDataController::OnNftDatasRefreshed(const NftList& nftDatas) {
    RunBalancePass(nftDatas);
}

void OmnaraDataController::OnNftSelectionPanelClicked() {
    const auto current = NftDatas();
    // Without a list, or with an empty one, no pass starts and no completion event follows,
    // whereas a refresh with an empty list completes at once.
    if (current && !current->empty()) {
        RunBalancePass(*current);
    }
}

void OmnaraDataController::RunBalancePass(const NftList& nftDatas) {
    auto pass = std::make_shared<Pass>();
    pass->nftDatas = nftDatas;
    // Stored before the first request, since answers look their NFT up here; a quick one would
    // otherwise find no record.
    SetNftDatas(nftDatas);
    AskNext(pass);
}

void OmnaraDataController::AskNext(const std::shared_ptr<Pass>& pass) {
    if (pass->next >= pass->nftDatas.size()) {
        FinishPass(pass);
        return;
    }
    // Cleared before asking, because the answer comes on a worker and could set the flag before
    // RequestBalance returns. Clearing it afterwards would wipe that out.
    _requestCompleted.store(false);
    const std::string nftId = pass->nftDatas[pass->next]->NftId;
    RequestBalance(nftId, [this, alive = _alive](ostra::OstraPlatformClient& client, const std::string& id,
                                                 const std::string& balance) {
        if (alive->load()) {
            OnTokenBalanceRequestResulted(client, id, balance);
        }
    });
    WaitForAnswer(pass);
}

void OmnaraDataController::WaitForAnswer(const std::shared_ptr<Pass>& pass) {
    if (_requestCompleted.load() || pass->tryCount >= MaxBalanceChecks) {
        _requestCompleted.store(true);
        ++pass->next;
        AskNext(pass);
        return;
    }
    ++pass->tryCount;
    MainThreadDispatcher::AddMainThreadCallback(
        [this, alive = _alive, pass] {
            if (alive->load()) {
                WaitForAnswer(pass);
            }
        },
        BalanceCheckSeconds, false);
}

void OmnaraDataController::FinishPass(const std::shared_ptr<Pass>& pass) {
    // With "99" stored and a list of "7", "12" and "21", SelectedNftGone fires ahead of the
    // completion event. An empty list has the same effect.
    if (HasSelectedNft()) {
        const std::string selected = GetSelectedNftId();
        bool listed = false;
        for (const std::shared_ptr<NftData>& nft : pass->nftDatas) {
            listed = listed || nft->NftId == selected;
        }
        if (!listed) {
            SelectedNftGone.Invoke();
        }
    }
    const auto current = NftDatas();
    AllNftDatasUpdateCompleted.Invoke(current ? *current : NftList{});
}

void OmnaraDataController::RequestBalance(const std::string& nftId, BalanceAnswer answer) {
    std::lock_guard clientLock(_clientMutex);
    ostra::OstraPlatformClient* client = _client;
    if (client == nullptr) {
        OvoLogger::LogError("Token Balance Request Failed With Status:" +
                            StatusName(platform_clients::RequestStatus::ReadyToSend) +
                            " (no web3 platform client)");
        // The answer is not called here, so a pass without a client waits out its budget.
        return;
    }
    // The listener has to remove itself, but its token exists only once Add has returned, hence a
    // shared slot filled in afterwards.
    auto registration = std::make_shared<std::optional<engine::EventToken>>();
    // Lets one result through if two final ones arrive at the same time on different workers.
    auto used = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<Registrations> waiting = _balanceRegistrations;
    // Held until the token is stored: a result for the same NFT may come for an earlier request.
    std::unique_lock lock(waiting->mutex);
    *registration = client->TokenBalanceRequestResulted.Add(
        [waiting, client, nftId, registration, used, answer = std::move(answer)](
            const std::string& id, const std::string& kroBalance, RequestStatus status) {
            // A result for another NFT, or one the client sends again, leaves this registration.
            if (id != nftId || !IsFinal(status) || used->exchange(true)) {
                if (id == nftId && !IsFinal(status)) {
                    OvoLogger::LogError("Token Balance Request Failed With Status:" + StatusName(status));
                }
                return;
            }
            {
                // Waits until RequestBalance has filled the slot and listed the token. Erasing
                // does nothing if ReleaseClient has already taken the list.
                std::lock_guard held(waiting->mutex);
                std::erase(waiting->tokens, **registration);
            }
            client->TokenBalanceRequestResulted.Remove(**registration);
            if (status != platform_clients::RequestStatus::SuccessCompleted) {
                OvoLogger::LogError("Token Balance Request Failed With Status:" + StatusName(status));
                return;
            }
            OvoLogger::Log("Token Balance Request Succeeded. kroBalance:" + kroBalance + ", nftId:" + id);
            // The client is passed along because RequestBalance may still hold _clientMutex; a
            // handler locking it to reach _client could block.
            answer(*client, id, kroBalance);
        });
    waiting->tokens.push_back(**registration);
    // Released before the request goes out, as the listener needs this mutex. Registering came
    // first so that a fast result is not missed.
    lock.unlock();
    client->GetTokenBalances(OmnaraController::WalletData().WalletAddress, nftId);
}

void OmnaraDataController::OnTokenBalanceRequestResulted(ostra::OstraPlatformClient& client,
                                                         const std::string& nftId,
                                                         const std::string& kroBalance) {
    const std::shared_ptr<NftData> nft = FindNft(nftId);
    if (nft == nullptr) {
        return;
    }
    nft->SetNftBalance(Extensions::ZeroIfEmptyOrNull(kroBalance));
    OvoLogger::Log("GetRewardingWindow With Nft Id:" + nft->NftId);
    // The second half of the question: the window's result, not the balance, lets the pass move
    // on.
    client.GetRewardingWindow(nft->NftId);
}

void OmnaraDataController::OnRewardingWindowRequestResulted(const std::string& nftId,
                                                            std::int64_t rewardingWindow,
                                                            RequestStatus status) {
    const std::shared_ptr<NftData> nft = FindNft(nftId);
    if (nft == nullptr) {
        return;
    }
    OvoLogger::Log("RewardingWindowRequestResulted with status:" + StatusName(status) +
                   ", window:" + std::to_string(rewardingWindow) + ", nftId:" + nftId);
    if (status == platform_clients::RequestStatus::SuccessCompleted) {
        // Whole minutes, rounded down: 3600 gives 60, while 59 gives 0 and so is not rewardable.
        const std::int64_t minutes = rewardingWindow / 60;
        nft->SetRemainingRewardWindow(static_cast<int>(minutes));
        nft->SetRewardable(minutes > 0);
    }
    // Set whatever the status, so a failed window does not hold up the pass; the record then keeps
    // its old window. On success the setters have already run.
    _requestCompleted.store(true);
    MainThreadDispatcher::AddMainThreadCallback([nft] { NftDataUpdated.Invoke(nft); }, 0.0f, false);
}

void OmnaraDataController::OnLevelCompleted(int) {
    MainThreadDispatcher::AddMainThreadCallback(
        [this, alive = _alive] {
            if (alive->load()) {
                GetTokenBalancesForReward();
            }
        },
        RewardCheckDelaySeconds, false);
}

void OmnaraDataController::GetTokenBalancesForReward() {
    // The result is weighed on the main thread, where the selection is written.
    RequestBalance(OmnaraController::WalletData().SelectedNftData()->NftId,
                   [this, alive = _alive](ostra::OstraPlatformClient&, const std::string& id,
                                          const std::string& balance) {
                       MainThreadDispatcher::AddMainThreadCallback(
                           [this, alive, id, balance] {
                               // Checked on the main thread rather than on the worker, since the
                               // controller may be disposed while this callback is queued.
                               if (alive->load()) {
                                   OnTokenBalanceRequestForRewardResulted(id, balance);
                               }
                           },
                           0.0f, false);
                   });
}

void OmnaraDataController::OnTokenBalanceRequestForRewardResulted(const std::string& nftId,
                                                                  const std::string& kroBalance) {
    const std::shared_ptr<NftData> selected = OmnaraController::WalletData().SelectedNftData();
    const std::string oldBalance = selected->NftBalance();
    // The selection may have changed since the request was made. Balances are compared as text, so
    // "12.5" and "12.50" differ and lead to an event with 0.00 earned.
    if (selected->NftId != nftId || oldBalance == kroBalance) {
        return;
    }
    float before = 0.0f;
    float after = 0.0f;
    if (!ReadFloat(oldBalance, before) || !ReadFloat(kroBalance, after)) {
        OvoLogger::LogError("Token balance is no number: " + oldBalance + " -> " + kroBalance);
        return;
    }
    const float earned = after - before;
    // Written before the event, so its listeners can read the new balance from the record. The
    // record keeps the text as received; a change from 10 to 12.5 sends "12.50" and "2.50", and a
    // drop gives a negative second value.
    selected->SetNftBalance(kroBalance);
    RewardsForLevelReceived.Invoke(TwoDecimals(after), TwoDecimals(earned));
}

}  // namespace omnara
