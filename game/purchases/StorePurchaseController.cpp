/*
 * Takes purchases from the platform store through server verification to the reward. BuyProduct
 * starts a purchase, and the store answers through OnPurchaseFailed or ProcessPurchase, which
 * queues the item and leaves it pending at the store. A routine started by OnInitialized takes the
 * head of the queue, one item at a time, waits for network and sign-in, and sends it to the
 * server. Only the server's answer decides whether the item is confirmed and granted, confirmed
 * without a grant, or queued again. The flags _isInitializing, _isPurchasing and _isVerifying keep
 * these stages from overlapping.
 */
#include "game/purchases/StorePurchaseController.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "device/platform_info/DevicePlatform.h"
#include "engine/routine/Waits.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/core/NorvoGameManager.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/RewardController.h"
#include "game/records/ReturnCodes.h"
#include "game/store/SubscriptionController.h"
#include "game/store/UniversalDateText.h"

namespace quendle {
namespace {

using velto::VeltoLogLevels;

// As the wait is written in the log: "0.25", "0.5", "1", "2".
std::string WaitText(float seconds) {
    // Stream output drops trailing zeros, whereas std::to_string would write 0.25 as "0.250000".
    std::ostringstream text;
    text << seconds;
    return text.str();
}

const char* FlagName(device::StoreFlag flag) {
    switch (flag) {
        case device::StoreFlag::True:
            return "True";
        case device::StoreFlag::False:
            return "False";
        case device::StoreFlag::Unsupported:
            return "Unsupported";
    }
    // Reached only by a value outside the three named ones. The switch has no default label, so a
    // compiler can warn when a new flag is added but not handled.
    return "?";
}

}  // namespace

StorePurchaseController::StorePurchaseController() : _storeProducts(MakeStoreProducts()) {}

void StorePurchaseController::Start() {
    // Without a locator the references stay as they are and the set-up still goes on. An unset
    // network reference is later treated as no connection, so purchases are refused and the queue
    // waits.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _networkController = locator->NetworkController;
        _userController = locator->UserController;
        _advertisementController = locator->AdvertisementController;
        _subscriptionController = locator->SubscriptionController;
        _timeController = locator->TimeController;
        _rewardController = locator->RewardController;
    }
    // The state is reset before InitializePurchasing, because the store's callbacks change these
    // same fields and a later reset would undo them.
    _isInitializing = false;
    _isPurchasing = false;
    _isVerifying = false;
    _currentProduct.reset();
    _verificationProductsQueueWaitTime = InitialWaitSeconds;
    _waitingVerificationProductsQueue.clear();
    InitializePurchasing();
}

void StorePurchaseController::OnDestroy() {
    // The store is compared by address first, so one that has been replaced or cleared is not
    // called.
    if (_store != nullptr && device::PlatformStore::Current() == _store) {
        _store->RemoveListener(*this);
    }
}

void StorePurchaseController::InitializePurchasing() {
    // Makes repeated calls harmless: nothing happens once the store is ready or while an answer is
    // still awaited.
    if (IsInitialized() || _isInitializing) {
        return;
    }
    // Set before the store is asked, since both OnInitialized and OnInitializeFailed clear it.
    // Setting it after the call could leave it on for good if the answer came at once.
    _isInitializing = true;
    _store = device::PlatformStore::Current();
    if (_store == nullptr) {
        OnInitializeFailed(device::StoreInitializationFailure::PurchasingUnavailable);
        return;
    }
    const device::DevicePlatform& platform = device::DevicePlatform::Current();
    // Platform and configured store must both match, so the two flags are never true together for
    // one configured store. RestorePurchases chooses its path by them.
    _isAppleStore = platform.IsIOS() && _store->ConfiguredStore() == device::StoreName::AppleAppStore;
    _isGooglePlayStore = platform.IsAndroid() && _store->ConfiguredStore() == device::StoreName::GooglePlay;
    std::vector<std::pair<std::string, StoreProductKind>> products;
    for (const auto& [type, row] : _storeProducts) {
        // The whole table is announced in one call, with the kind of each product, so a product
        // missing from the table cannot be bought later.
        products.emplace_back(row.GetAppropriateProductId(), row.StoreProductType);
    }
    _store->Initialize(products, *this);
}

void StorePurchaseController::OnInitialized() {
    _logController.Log("Initialized successfully");
    // The flags are settled before the event, so a listener may already ask for prices or start a
    // purchase.
    _initialized = true;
    _isInitializing = false;
    OnPurchaseInitialized.Invoke();
    // The routine loops for as long as it is allowed to run, so it is started here, once for a
    // successful initialization, and not for each purchase.
    StartRoutine(CheckWaitingVerificationProductsQueue(), "CheckWaitingVerificationProductsQueue");
}

void StorePurchaseController::OnInitializeFailed(device::StoreInitializationFailure reason) {
    _logController.Log(VeltoLogLevels::Error, "OnInitializeFailed InitializationFailureReason:" +
                                                  std::to_string(static_cast<int>(reason)));
    // With the flag cleared and _initialized untouched, InitializePurchasing can be called again
    // to retry.
    _isInitializing = false;
    OnPurchaseInitializeFailed.Invoke();
}

const StoreProduct* StorePurchaseController::FindRow(ProductTypes product) const {
    // The result points into _storeProducts, so callers must not keep it beyond a change to that
    // table. Null means that the type has no row.
    const auto found = std::find_if(_storeProducts.begin(), _storeProducts.end(),
                                    [product](const auto& entry) { return entry.first == product; });
    return found == _storeProducts.end() ? nullptr : &found->second;
}

const StoreProduct* StorePurchaseController::FindStoreProductFromProductId(
    const std::string& productId) const {
    // Ids coming from the store are matched here. ProcessPurchase refuses items without a row, so
    // what is in the queue can be looked up again later.
    const auto found = std::find_if(_storeProducts.begin(), _storeProducts.end(), [&](const auto& entry) {
        return entry.second.ProductIdGoogle == productId;
    });
    return found == _storeProducts.end() ? nullptr : &found->second;
}

const StoreProduct* StorePurchaseController::FindStoreProductFromCurrentProduct() const {
    return _currentProduct ? FindStoreProductFromProductId(_currentProduct->id) : nullptr;
}

bool StorePurchaseController::IsSubscriptionProduct(ProductTypes product) const {
    const StoreProduct* row = FindRow(product);
    // Before initialization this is false even for a product whose row is a subscription, so a
    // false answer does not by itself mean a one-time product.
    return IsInitialized() && row != nullptr && row->StoreProductType == StoreProductKind::Subscription;
}

std::string StorePurchaseController::GetProductPriceString(const std::string& productId) const {
    if (!IsInitialized()) {
        return {};
    }
    const auto product = _store->FindProduct(productId);
    // Both an uninitialized store and an unknown product give an empty text, which the caller has
    // to be ready to show.
    return product ? product->localizedPriceString : std::string();
}

void StorePurchaseController::Fail(StoreFailureReason reason) {
    OnPurchaseItemFailed.Invoke(reason);
}

// Runs the checks in order and stops at the first that fails. Each refusal logs one line and
// raises one failure event, so the caller must return without reporting again.
bool StorePurchaseController::CheckBuyRequirements(ProductTypes product) {
    const auto refuse = [this](VeltoLogLevels level, const char* line, StoreFailureReason reason) {
        _logController.Log(level, line);
        Fail(reason);
        return false;
    };
    if (!IsInitialized()) {
        return refuse(VeltoLogLevels::Error, "CheckBuyRequirements -> Not initialized!",
                      StoreFailureReason::PurchasingUnavailable);
    }
    // A missing network controller is treated like a lost connection. The check comes before the
    // payment because the purchase has to be verified by the server afterwards.
    const NetworkController* network = _networkController.Get();
    if (network == nullptr || !network->IsNetworkConnected()) {
        return refuse(VeltoLogLevels::Log, "CheckBuyRequirements -> No Internet Connection!",
                      StoreFailureReason::PurchasingUnavailable);
    }
    if (_isPurchasing) {
        return refuse(VeltoLogLevels::Warning, "CheckBuyRequirements -> Other Product Buying!",
                      StoreFailureReason::ExistingPurchasePending);
    }
    if (FindRow(product) == nullptr) {
        return refuse(VeltoLogLevels::Warning, "CheckBuyRequirements -> Invalid Product Type!",
                      StoreFailureReason::ProductUnavailable);
    }
    // One-time products are done here; what follows concerns subscriptions alone.
    if (!IsSubscriptionProduct(product)) {
        return true;
    }
    // A membership that is paid for but not yet verified blocks every other membership too: with a
    // weekly one in the queue, a different subscription is refused as well. Otherwise the player
    // could pay twice before the first is granted.
    const bool membershipQueued =
        std::any_of(_waitingVerificationProductsQueue.begin(), _waitingVerificationProductsQueue.end(),
                    [this](const device::StoreItem& queued) {
                        const StoreProduct* row = FindStoreProductFromProductId(queued.id);
                        return row != nullptr && IsSubscriptionProduct(row->ProductType);
                    });
    if (GetSubscriptionInfo(product) || membershipQueued) {
        return refuse(VeltoLogLevels::Warning, "CheckBuyRequirements -> Already Have Subscription!",
                      StoreFailureReason::ProductUnavailable);
    }
    return true;
}

void StorePurchaseController::BuyProduct(ProductTypes product) {
    if (!CheckBuyRequirements(product)) {
        return;
    }
    // The requirements include an existing row, so the pointer needs no test here.
    const std::string& id = FindRow(product)->GetAppropriateProductId();
    const auto item = _store->FindProduct(id);
    if (item && item->availableToPurchase) {
        OnPurchaseItemStarted.Invoke(product);
        _logController.Log(VeltoLogLevels::Warning, "Purchasing product asychronously: '" + id + "'");
        // Set before the store is called, because ProcessPurchase and OnPurchaseFailed clear it.
        // If the store answered within the call and the flag were set afterwards, later purchases
        // would be refused as already pending.
        _isPurchasing = true;
        _store->InitiatePurchase(id);
        return;
    }
    _logController.Log(VeltoLogLevels::Error,
                       "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
                       "for purchase");
    Fail(StoreFailureReason::ProductUnavailable);
}

void StorePurchaseController::OnPurchaseFailed(const device::StoreItem& product, StoreFailureReason reason) {
    // Cleared before the event is raised, so a listener can start another purchase from its
    // handler. The verification queue is not touched, as an item gets there only through
    // ProcessPurchase.
    _isPurchasing = false;
    _logController.Log(VeltoLogLevels::Error,
                       "OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                           "', PurchaseFailureReason: " + std::string(ToString(reason)));
    Fail(reason);
}

bool StorePurchaseController::IsQueued(const std::string& transactionId) const {
    // Compared by transaction and not by product, so two separate purchases of the same product
    // can both wait, while a repeated delivery of one of them is recognised.
    return std::any_of(
        _waitingVerificationProductsQueue.begin(), _waitingVerificationProductsQueue.end(),
        [&](const device::StoreItem& queued) { return queued.transactionId == transactionId; });
}

// Answers Pending on every path, so returning from here never finishes a purchase at the store.
// That is left to ConfirmPendingPurchase once the server has decided, and a purchase interrupted
// before then stays open there.
device::PurchaseProcessingResult StorePurchaseController::ProcessPurchase(
    const device::StoreItem& purchased) {
    // The store has answered, so buying is possible again even if the item is refused below or its
    // verification takes long.
    _isPurchasing = false;
    _logController.Log(VeltoLogLevels::Warning, "OnProcessPurchase -> Definition ID: " + purchased.id);
    if (!purchased.hasReceipt) {
        _logController.Log(VeltoLogLevels::Error, "No Receipt");
        Fail(StoreFailureReason::Unknown);
        return device::PurchaseProcessingResult::Pending;
    }
    if (!purchased.availableToPurchase) {
        _logController.Log(VeltoLogLevels::Error, "Not Available To Purchase");
        Fail(StoreFailureReason::PurchasingUnavailable);
        return device::PurchaseProcessingResult::Pending;
    }
    const StoreProduct* row = FindStoreProductFromProductId(purchased.id);
    if (row == nullptr) {
        _logController.Log(VeltoLogLevels::Error, "Invalid Store Product");
        Fail(StoreFailureReason::ProductUnavailable);
        return device::PurchaseProcessingResult::Pending;
    }
    // The head stays queued while it is verified, so this also covers the one under verification.
    if (IsQueued(purchased.transactionId)) {
        // A repeated delivery is only logged. No failure event is raised, because the queued copy
        // will still produce an outcome of its own.
        _logController.Log(VeltoLogLevels::Warning,
                           "OnProcessPurchase -> Already waiting for verification: " + purchased.id);
        return device::PurchaseProcessingResult::Pending;
    }
    const std::string productType(ToString(row->StoreProductType));
    const auto amount = static_cast<float>(purchased.localizedPrice);
    // Reporting is optional: without a host or its event manager the purchase is queued all the
    // same. It comes after the duplicate check, so a repeated delivery of a waiting item is not
    // reported twice.
    if (norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
        host != nullptr && host->GameEventManager() != nullptr) {
        auto& events = host->GameEventManager()->IntegrationEvents();
        if (row->StoreProductType == StoreProductKind::Subscription) {
            events.SubscriptionRequest(purchased.isoCurrencyCode, amount, productType, purchased.id);
        } else {
            events.IAPRequest(purchased.isoCurrencyCode, amount, productType, purchased.id, "Shop");
        }
    }
    // The queue keeps its own copy at the back; verification takes from the front, so items are
    // first tried in the order of arrival.
    _waitingVerificationProductsQueue.push_back(purchased);
    return device::PurchaseProcessingResult::Pending;
}

// The conditions are awaited one after another, and an earlier one is not tested again while a
// later one holds things up. VerifyHead therefore checks the queue and the network controller once
// more. After a request the loop comes back to the _isVerifying wait, which keeps a second request
// from starting before the first is answered.
engine::Routine StorePurchaseController::CheckWaitingVerificationProductsQueue() {
    while (true) {
        co_await engine::WaitWhile([this] { return _isInitializing; });
        co_await engine::WaitWhile([this] { return _isPurchasing; });
        co_await engine::WaitWhile([this] { return _isVerifying; });
        co_await engine::WaitWhile([this] { return _waitingVerificationProductsQueue.empty(); });
        co_await engine::WaitWhile([this] {
            const NetworkController* network = _networkController.Get();
            return network == nullptr || !network->IsNetworkConnected();
        });
        // The request needs a signed-in user, so a purchase made while signed out stays queued
        // until a token appears.
        co_await engine::WaitWhile([this] {
            const UserController* user = _userController.Get();
            return user == nullptr || user->Token().empty();
        });
        // The pause comes before every request, the first included. It grows after failures and
        // returns to its initial length after a success.
        co_await engine::WaitForSecondsRealtime(_verificationProductsQueueWaitTime);
        VerifyHead();
    }
}

void StorePurchaseController::VerifyHead() {
    NetworkController* network = _networkController.Get();
    if (_waitingVerificationProductsQueue.empty() || network == nullptr) {
        return;
    }
    _isVerifying = true;
    // A copy of the head is kept and the head itself stays in the queue, where IsQueued can still
    // find it if the store delivers the same transaction again.
    _currentProduct = _waitingVerificationProductsQueue.front();
    const StoreProduct* row = FindStoreProductFromCurrentProduct();
    const engine::ObjectRef<StorePurchaseController> self(*this);
    // The row exists, since ProcessPurchase queues only items for which it found one.
    network->PurchaseRequest(row->ProductType, _currentProduct->id, _currentProduct->isoCurrencyCode,
                             static_cast<float>(_currentProduct->localizedPrice), _currentProduct->receipt,
                             [self](const PurchaseResponseDTO& answer) {
                                 if (StorePurchaseController* controller = self.Get()) {
                                     controller->OnVerifyPaymentRequestFinished(answer);
                                 }
                             });
}

void StorePurchaseController::OnVerifyPaymentRequestFinished(const PurchaseResponseDTO& answer) {
    // Without a current product there is nothing the answer could belong to, for instance when
    // Start has reset the state in the meantime.
    if (!_currentProduct) {
        return;
    }
    const int code = answer.serverReturnCode;
    // Copied because both the queue entry and _currentProduct are removed below, while the item is
    // still needed for the confirmation and the event. The row points into the product table and
    // stays valid.
    const device::StoreItem current = *_currentProduct;
    const StoreProduct* row = FindStoreProductFromCurrentProduct();
    // An already recorded purchase is treated as a success too, so a purchase whose earlier answer
    // was lost still gets its reward. The event's last argument lets listeners tell the two apart.
    if (code == static_cast<int>(ReturnCodes::OK) ||
        code == static_cast<int>(ReturnCodes::AlreadyPurchased)) {
        _logController.Log("Verification Success! Code: " + std::to_string(code) +
                           " - Waiting Time: " + WaitText(_verificationProductsQueueWaitTime));
        _verificationProductsQueueWaitTime = InitialWaitSeconds;
        // The front is still the verified item, because ProcessPurchase only adds at the back and
        // a single verification runs at a time.
        _waitingVerificationProductsQueue.pop_front();
        ConfirmPendingPurchase(current);
        ClaimPurchasedProducts(row->ProductType);
        if (UserController* user = _userController.Get(); user != nullptr) {
            // The timestamp is skipped when there is no time controller, but the save below
            // happens regardless.
            if (_timeController) {
                user->SetLastPurchaseTimestamp(_timeController->GetClientUTCTimestamp());
            }
            // The store has been told the purchase is done: its grant must be on disk before the
            // run goes on, as no store delivers it again.
            user->FlushSaves();
        }
        // Both fields are cleared before the event, so listeners find the controller ready and the
        // routine can go on to the next item.
        _isVerifying = false;
        _currentProduct.reset();
        OnPurchaseItemSucceed.Invoke(row->ProductType, current.id, current.transactionId, current.receipt,
                                     current.isoCurrencyCode, current.localizedPrice,
                                     code == static_cast<int>(ReturnCodes::AlreadyPurchased));
        return;
    }
    _logController.Log(VeltoLogLevels::Error,
                       "Verification Fail! Waiting Time: " + WaitText(_verificationProductsQueueWaitTime));
    // Doubles on every failed answer, so waits starting at 0.25 seconds run 0.25, 0.5, 1, 2. The
    // wait belongs to the whole queue: after one item fails, the next one waits the longer time
    // too.
    _verificationProductsQueueWaitTime *= 2;
    _waitingVerificationProductsQueue.pop_front();
    _isVerifying = false;
    _currentProduct.reset();
    // A final refusal: the item is confirmed so that the store stops holding it open, but no
    // reward is claimed and it does not return to the queue.
    if (code == static_cast<int>(ReturnCodes::PaymentValidationFailed)) {
        ConfirmPendingPurchase(current);
        Fail(StoreFailureReason::PaymentDeclined);
        return;
    }
    // Other codes may be temporary, so the item is tried again later. It goes to the back so that
    // it does not hold up the others: with A and B waiting, a failure of A leaves B, A. The
    // failure event is raised for each such attempt, although the purchase may still succeed
    // afterwards.
    _waitingVerificationProductsQueue.push_back(current);
    Fail(StoreFailureReason::SignatureInvalid);
}

void StorePurchaseController::ClaimPurchasedProducts(ProductTypes product) {
    _logController.Log(VeltoLogLevels::Warning, "Claiming -> " + std::string(ToString(product)));
    if (RewardController* rewards = _rewardController.Get()) {
        // The reward is worked out from the product type alone, not from the price or the receipt.
        rewards->ClaimPurchaseReward(RewardController::CalculatePurchaseReward(product));
    }
}

void StorePurchaseController::ConfirmPendingPurchase(const device::StoreItem& product) {
    // An item without a receipt is not confirmed, in line with ProcessPurchase, which does not
    // queue one.
    if (!IsInitialized() || !product.hasReceipt) {
        return;
    }
    _logController.Log(VeltoLogLevels::Warning, "ConfirmPendingPurchase -> " + product.id);
    // The store is told by product id, not by transaction id.
    _store->ConfirmPendingPurchase(product.id);
}

// Gives a value only if the product is a subscription, the store lists it as available with a
// receipt, and the store can read its details. CheckBuyRequirements takes the mere presence of a
// value as owning the membership.
std::optional<device::SubscriptionInfo> StorePurchaseController::GetSubscriptionInfo(ProductTypes product) {
    if (!IsSubscriptionProduct(product)) {
        return std::nullopt;
    }
    const std::string& id = FindRow(product)->GetAppropriateProductId();
    const auto item = _store->FindProduct(id);
    if (!item || !item->availableToPurchase || !item->hasReceipt) {
        return std::nullopt;
    }
    // A receipt does not guarantee readable details, so this case has its own log line, while the
    // earlier exits are silent.
    const auto info = _store->GetSubscriptionInfo(id);
    if (!info) {
        _logController.Log("The subscription information of this product could not be retrieved.");
        return std::nullopt;
    }
    _logController.Log(VeltoLogLevels::Warning,
                       std::string("Is Subscribed -> ") + FlagName(info->subscribed) + " - Is Expired -> " +
                           FlagName(info->expired) + " - Is Cancelled -> " + FlagName(info->cancelled) +
                           " - Remaining Time -> " + std::to_string(info->remainingSeconds) +
                           " - Expire Date -> " +
                           UniversalFullDateTime(engine::UnixSeconds{info->expireDate}));
    return info;
}

void StorePurchaseController::RestorePurchases(std::function<void(bool restored)> onComplete) {
    // Handed to the store to be called when it has finished. The caller's callback is copied into
    // it and may be empty.
    const auto done = [this, onComplete](bool success) {
        _logController.Log("RestorePurchases continuing: " + std::string(success ? "True" : "False") +
                           ". If no further messages, no purchases available to restore.");
        if (onComplete) {
            onComplete(success);
        }
    };
    if (!IsInitialized()) {
        _logController.Log(VeltoLogLevels::Error, "RestorePurchases FAIL. Not initialized.");
        // On the paths that never reach the store, the callback is answered here with false, so a
        // caller waiting for the result is not left hanging.
        if (onComplete) {
            onComplete(false);
        }
        return;
    }
    if (_isAppleStore) {
        _logController.Log("RestorePurchases started ...");
        _store->RestoreTransactions(done);
        return;
    }
    if (_isGooglePlayStore) {
        _store->RestoreTransactions(done);
        return;
    }
    // Neither flag is set, for example on a desktop or when the configured store does not match
    // the platform, so the request ends with an error naming the platform.
    _logController.Log(VeltoLogLevels::Error,
                       "RestorePurchases FAIL. Not supported on this platform. Current = " +
                           device::DevicePlatform::Current().platform);
    if (onComplete) {
        onComplete(false);
    }
}

}  // namespace quendle
