/*
 * Runs the purchase controller against a local store and a test server, counting time in frames,
 * and compares the failures and successes it reports with the store's ledger, the user's gold and
 * the requests sent. Purchases made before SignIn stay queued, because nothing is verified without
 * a token, so tests that inspect the queue buy first and sign in afterwards. The store's ledger
 * and the server's request count carry over from one Launch to the next, which lets a test play
 * several runs of the game.
 */
#include "game/purchases/StorePurchaseController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "device/platform_info/DevicePlatform.h"
#include "device/store/LocalPlatformStore.h"
#include "engine/crypto/Base64.h"
#include "engine/time/Time.h"
#include "game/meta/quests/RewardController.h"
#include "game/purchases/PurchasesFixture.h"
#include "game/purchases/StoreSubscriptionController.h"
#include "plugins/VeltoLogController.h"

namespace quendle {
namespace {

using device::StoreFailureReason;
using testing::Listed;
using testing::Token;
using testing::UserId;

using StorePurchaseControllerTest = testing::PurchasesFixture;

TEST_F(StorePurchaseControllerTest, RegistersTheCatalogueInTableOrderWithKinds) {
    Launch();
    ASSERT_TRUE(purchases->IsInitialized());
    const auto calls = phoneStore->Record().Calls();
    ASSERT_FALSE(calls.empty());
    const auto& products = calls.front()["products"];
    const auto catalogue = MakeStoreProducts();
    // The loop below indexes the recorded products by the catalogue's length, so a wrong count has
    // to stop the test here. Adding or removing a catalogue row changes this number.
    ASSERT_EQ(products.size(), 23U);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(products[i]["id"], catalogue[i].second.ProductIdGoogle);
        EXPECT_EQ(products[i]["kind"], std::string(ToString(catalogue[i].second.StoreProductType)));
    }
    // The loop compares the store's list with the same catalogue it was built from, so a kind
    // changed in the table would pass there. These two rows are pinned by position and must move
    // with any reordering.
    EXPECT_EQ(products[10]["kind"], "NonConsumable");
    EXPECT_EQ(products[11]["kind"], "Consumable") << "the beginner bundle is consumable";
    EXPECT_EQ(purchases->FindStoreProductFromProductId("quendle.gold150")->ProductType,
              ProductTypes::Gold150);
    // This id is a prefix of quendle.gold150, so a lookup that matched less than the whole id
    // would find a row.
    EXPECT_EQ(purchases->FindStoreProductFromProductId("quendle.gold15"), nullptr);
    EXPECT_EQ(purchases->FindStoreProductFromProductId(""), nullptr);
    EXPECT_EQ(purchases->GetProductPriceString("quendle.gold5"), "€1.99");
}

TEST_F(StorePurchaseControllerTest, AFailedInitialisationRefusesEverythingAndSendsNothing) {
    device::StoreSettings failing = Listed();
    failing.initialize.failFirst = 1;
    Launch(failing);
    // Signing in supplies the token, so that its absence cannot be the reason why no request is
    // sent below.
    SignIn();
    EXPECT_FALSE(purchases->IsInitialized());
    EXPECT_FALSE(purchases->IsSubscriptionProduct(ProductTypes::SubscriptionPackWeekly1));
    EXPECT_EQ(purchases->GetProductPriceString("quendle.gold5"), "");
    Buy(ProductTypes::Gold5);
    Buy(ProductTypes::SubscriptionPackWeekly1);
    EXPECT_EQ(failures, (std::vector{StoreFailureReason::PurchasingUnavailable,
                                     StoreFailureReason::PurchasingUnavailable}));
    // Starts as true so that the check for false also proves the callback ran, and ran before
    // RestorePurchases returned.
    bool restored = true;
    purchases->RestorePurchases([&](bool r) { restored = r; });
    EXPECT_FALSE(restored);
    Frames(20);
    EXPECT_EQ(Requests(), 0U);
    // The exact list shows that neither the two buys nor the restore reached the store.
    EXPECT_EQ(phoneStore->Record().CallNames(), (std::vector<std::string>{"Initialize", "InitializeFailed"}));
}

TEST_F(StorePurchaseControllerTest, TheBuyChecksRefuseInTheirOrder) {
    Launch();
    // Step 2: offline.
    online = false;
    EXPECT_FALSE(purchases->CheckBuyRequirements(ProductTypes::Gold5));
    online = true;
    // Step 4: not in the catalogue.
    EXPECT_FALSE(purchases->CheckBuyRequirements(static_cast<ProductTypes>(42)));
    // Step 5: not a membership.
    EXPECT_TRUE(purchases->CheckBuyRequirements(ProductTypes::Gold5));
    // Step 3: a purchase with the store.
    purchases->BuyProduct(ProductTypes::Gold5);
    // No frame has passed since BuyProduct, so the Gold5 purchase is still open with the store.
    // The frames that follow let it finish before the next step.
    EXPECT_FALSE(purchases->CheckBuyRequirements(ProductTypes::Gold10));
    Frames(8);
    // Step 7: a membership waits for verification (no token, so it stays queued); gold still goes.
    purchases->BuyProduct(ProductTypes::SubscriptionPackMonthly1);
    Frames(8);
    // A waiting membership blocks another membership but not gold: the yearly pack is refused here
    // while Gold10 passes on the next line.
    EXPECT_FALSE(purchases->CheckBuyRequirements(ProductTypes::SubscriptionPackYearly1));
    EXPECT_TRUE(purchases->CheckBuyRequirements(ProductTypes::Gold10));
    // Step 6: the store holds a receipt for this very pack.
    EXPECT_FALSE(purchases->CheckBuyRequirements(ProductTypes::SubscriptionPackMonthly1));
    // Each refusal reports one reason and each passed check reports none, so the list follows the
    // calls above. The last two refusals share a reason, so the list alone cannot tell step 7 from
    // step 6.
    EXPECT_EQ(failures,
              (std::vector{StoreFailureReason::PurchasingUnavailable, StoreFailureReason::ProductUnavailable,
                           StoreFailureReason::ExistingPurchasePending,
                           StoreFailureReason::ProductUnavailable, StoreFailureReason::ProductUnavailable}));
    EXPECT_EQ(Requests(), 0U) << "nothing is verified without a token";
}

TEST_F(StorePurchaseControllerTest, AVerifiedPurchaseIsAskedOnceThenConfirmedGrantedAndAnnounced) {
    Launch();
    // The delay holds the answer back long enough to observe the state in which the request is out
    // but nothing is confirmed or granted.
    Answer(0, std::chrono::milliseconds(300));
    const int gold = user->GetGold();
    Buy(ProductTypes::Gold150);
    Frames(10);
    EXPECT_EQ(Requests(), 0U) << "asked before there was a token";
    ASSERT_EQ(purchases->WaitingProducts().size(), 1U);
    // Copied by value, since the queue drops its entry once the purchase is granted and the
    // receipt is still needed for the checks below.
    const device::StoreItem bought = purchases->WaitingProducts().front();
    SignIn();
    ASSERT_TRUE(FramesUntil([&] { return Requests() == 1; }));
    EXPECT_EQ(user->GetGold(), gold) << "granted before the answer";
    EXPECT_EQ(phoneStore->Ledger().pending.size(), 1U) << "confirmed before the answer";
    EXPECT_TRUE(successes.empty());
    ASSERT_TRUE(FramesUntil([&] { return !successes.empty(); }));
    Frames(10);
    ASSERT_EQ(Requests(), 1U);
    const auto request = server.Requests().back();
    // The whole body is compared as text, field order included. The salt is taken from the request
    // itself because it is not known beforehand.
    const std::string expected =
        R"({"salt":")" + SaltOf(request.body) +
        R"(","gameId":"quendle","productType":"Gold150","productId":"quendle.gold150","currencyCode":"EUR",)"
        R"("paymentAmount":"1.99","receiptData":")" +
        engine::Base64::Encode(engine::AsBytes(bought.receipt)) +
        R"(","userAdId":"","isTestPurchase":false})";
    EXPECT_EQ(request.body, expected);
    EXPECT_EQ(request.Header("hash"), Digest(SaltOf(request.body) + UserId, request.body));
    EXPECT_EQ(user->GetGold(), gold + 150);
    EXPECT_EQ(successes, std::vector<bool>{false});
    EXPECT_EQ(user->GetLastPurchaseTimestamp(), time->GetClientUTCTimestamp());
    EXPECT_TRUE(phoneStore->Ledger().pending.empty()) << "not confirmed";
    EXPECT_TRUE(purchases->WaitingProducts().empty());
    // The receipt is looked for in its Base64 form too, as that is how it travels and a search for
    // the raw text would not find it.
    for (const std::string& secret :
         {bought.receipt, bought.transactionId, std::string(Token), std::string(UserId),
          engine::Base64::Encode(engine::AsBytes(bought.receipt))}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
    // Also proves that the log was being captured, without which the searches above would pass on
    // an empty log.
    EXPECT_TRUE(log.Contains("[PurchaseController] -> Claiming -> Gold150"));
}

TEST_F(StorePurchaseControllerTest, RejectedAndUndecidedAnswersAsTheCodeSays) {
    struct Case {
        int code;
        std::size_t pendingAfter;
        int goldAdded;
        std::vector<StoreFailureReason> failures;
        std::vector<bool> successes;
    };
    // Code 111 clears the store's pending entry although nothing is granted, while code 7 leaves
    // it pending. Code 113 grants the gold like code 0 but reports true to the success listener,
    // where 0 reports false.
    for (const Case& c :
         {Case{111, 0, 0, {StoreFailureReason::PaymentDeclined}, {}}, Case{113, 0, 150, {}, {true}},
          Case{7, 1, 0, {StoreFailureReason::SignatureInvalid}, {}}}) {
        SCOPED_TRACE(c.code);
        failures.clear();
        successes.clear();
        Launch();
        SignIn();
        Answer(c.code);
        const int gold = user->GetGold();
        Buy(ProductTypes::Gold150);
        ASSERT_TRUE(FramesUntil([&] { return !failures.empty() || !successes.empty(); }));
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(phoneStore->Ledger().pending.size(), c.pendingAfter);
        EXPECT_EQ(user->GetGold(), gold + c.goldAdded);
        // Read right after the first answer: one failure doubles 0.25 to 0.5. Running more frames
        // with code 7 would bring further attempts and a longer wait.
        EXPECT_EQ(purchases->VerificationWaitSeconds(), c.code == 113 ? 0.25F : 0.5F);
        ShutDown();
        // The ledger outlives ShutDown, so a purchase still pending, as after code 7, would be
        // delivered to a case placed after it.
        std::filesystem::remove(device::LocalPlatformStore::LedgerFile());
    }
}

class StorePurchaseWaitsTest : public testing::PurchasesFixture,
                               public ::testing::WithParamInterface<double> {};

TEST_P(StorePurchaseWaitsTest, FailuresDoubleTheRealTimeWaitAndASuccessResetsIt) {
    // At scale 0 a wait on game time would never end, and at 4 the 2 s wait would pass in 5 frames
    // instead of 20. The bounds below therefore hold at every scale only for real time.
    engine::Time::SetTimeScale(GetParam());
    Launch();
    SignIn();
    std::vector<int> askedAt;
    std::atomic<int> answered{0};
    server.Handle("/app/purchaseProduct", [&](const peers::RecordedRequest&) {
        askedAt.push_back(frame.load());
        // The first three requests get -5 and the fourth gets 0, which gives three doublings and
        // then a reset.
        const int code = ++answered <= 3 ? -5 : 0;
        return Signed(
            R"({"salt":"2","serverReturnCode":)" + std::to_string(code) + R"(,"serverTimestamp":1})", UserId);
    });
    const int boughtAt = frame;
    Buy(ProductTypes::Gold150);
    ASSERT_TRUE(FramesUntil([&] { return !successes.empty(); }));
    // The handler refers to this test's local variables, so it is removed before they go out of
    // scope.
    server.Unhandle("/app/purchaseProduct");
    EXPECT_EQ(failures, std::vector<StoreFailureReason>(3, StoreFailureReason::SignatureInvalid));
    ASSERT_EQ(askedAt.size(), 4U);
    // Frames are 0.1 s of real time; each wait is followed by a loopback round trip of some frames.
    const std::vector<double> waits{0.25, 0.5, 1.0, 2.0};
    // The gap before request i follows i failures: for i = 3 the wait is 2.0 s, so 20 to 50
    // frames. The lower bounds prove the doubling; the upper ones only allow for the round trip.
    for (std::size_t i = 1; i < askedAt.size(); ++i) {
        const int gap = askedAt[i] - askedAt[i - 1];
        EXPECT_GE(gap, static_cast<int>(waits[i] * 10)) << i;
        EXPECT_LE(gap, static_cast<int>(waits[i] * 10) + 30) << i;
    }
    // The first wait of 0.25 s is 2.5 frames, rounded down to 2.
    EXPECT_GE(askedAt[0] - boughtAt, 2);
    EXPECT_EQ(purchases->VerificationWaitSeconds(), 0.25F);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, StorePurchaseWaitsTest, ::testing::Values(0.0, 1.0, 4.0));

TEST_F(StorePurchaseControllerTest, AnUndecidedHeadGoesToTheBackOfTheQueue) {
    Launch();
    Buy(ProductTypes::Gold150);
    Buy(ProductTypes::Gold500);
    ASSERT_EQ(purchases->WaitingProducts().size(), 2U);
    Answer(-10);
    SignIn();
    // Stops at the first failure, when the head has moved back once. A second undecided answer
    // would swap the two purchases again and hide the move.
    ASSERT_TRUE(FramesUntil([&] { return !failures.empty(); }));
    ASSERT_EQ(purchases->WaitingProducts().size(), 2U);
    EXPECT_EQ(purchases->WaitingProducts().front().id, "quendle.gold500");
    EXPECT_EQ(purchases->WaitingProducts().back().id, "quendle.gold150");
}

TEST_F(StorePurchaseControllerTest, ADeliveryTwiceInOneRunIsQueuedAndGrantedOnce) {
    Launch();
    Buy(ProductTypes::RemoveAds);
    ASSERT_EQ(purchases->WaitingProducts().size(), 1U);
    bool restored = false;
    // The restore delivers the owned product again while its first delivery is still queued, which
    // is the duplicate under test.
    purchases->RestorePurchases([&](bool r) { restored = r; });
    Frames(10);
    EXPECT_TRUE(restored);
    EXPECT_EQ(purchases->WaitingProducts().size(), 1U) << "queued twice";
    EXPECT_EQ(log.Count("Already waiting for verification"), 1);
    Answer(113);
    SignIn();
    ASSERT_TRUE(FramesUntil([&] { return !successes.empty(); }));
    // Twenty frames are 2 s, well past the 0.25 s wait, so a second queue entry would have been
    // asked about by now.
    Frames(20);
    EXPECT_EQ(successes, std::vector<bool>{true});
    EXPECT_EQ(Requests(), 1U);
    EXPECT_TRUE(user->IsAdsRemoved());
}

TEST_F(StorePurchaseControllerTest, APurchaseLeftByAnEarlierRunIsDeliveredVerifiedAndGrantedOnce) {
    Launch();
    Buy(ProductTypes::Gold150);
    ASSERT_EQ(phoneStore->Ledger().pending.size(), 1U);
    // This run never signed in, so the purchase was not verified and its pending entry stays in
    // the ledger for the next Launch to deliver.
    ShutDown();
    Answer(0);
    online = false;
    Launch();
    const int gold = user->GetGold();
    SignIn();
    Frames(20);
    EXPECT_EQ(Requests(), 0U) << "asked while offline";
    EXPECT_EQ(purchases->WaitingProducts().size(), 1U);
    online = true;
    ASSERT_TRUE(FramesUntil([&] { return !successes.empty(); }));
    EXPECT_EQ(user->GetGold(), gold + 150);
    EXPECT_TRUE(phoneStore->Ledger().pending.empty());
    ShutDown();
    successes.clear();
    // A third run checks that the confirmed purchase is not delivered again. The request count
    // still includes the one from the second run.
    Launch();
    SignIn();
    Frames(30);
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(Requests(), 1U) << "asked again after the grant";
}

TEST_F(StorePurchaseControllerTest, ADeliveryWithoutReceiptOrUnknownStaysPendingWithItsReason) {
    Launch();
    device::StoreItem item;
    item.id = "quendle.gold5";
    item.availableToPurchase = true;
    // Deliveries are made directly, as the store would make them. Each step repairs the defect of
    // the one before and leaves another: no receipt, then not available, then an id outside the
    // catalogue. The result is Pending each time, so the reasons tell the cases apart.
    auto& listener = static_cast<device::StoreListener&>(*purchases);
    EXPECT_EQ(listener.ProcessPurchase(item), device::PurchaseProcessingResult::Pending);
    item.hasReceipt = true;
    item.receipt = "{}";
    item.availableToPurchase = false;
    EXPECT_EQ(listener.ProcessPurchase(item), device::PurchaseProcessingResult::Pending);
    item.availableToPurchase = true;
    item.id = "other.gold5";
    EXPECT_EQ(listener.ProcessPurchase(item), device::PurchaseProcessingResult::Pending);
    EXPECT_EQ(failures, (std::vector{StoreFailureReason::Unknown, StoreFailureReason::PurchasingUnavailable,
                                     StoreFailureReason::ProductUnavailable}));
    EXPECT_TRUE(purchases->WaitingProducts().empty());
}

TEST_F(StorePurchaseControllerTest, ARestoreAsksTheStoreInUseAndAnswersFalseAtOnceOnAnyOther) {
    struct Case {
        const char* platform;
        const char* store;
        bool asked;
    };
    for (const Case& c : {Case{"Android", "GooglePlay", true}, Case{"IOS", "AppleAppStore", true},
                          Case{"IOS", "GooglePlay", false}, Case{"Android", "AppleAppStore", false}}) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.store);
        device::DevicePlatform platform;
        platform.platform = c.platform;
        device::DevicePlatform::SetCurrent(platform);
        device::StoreSettings settings = Listed();
        settings.store = c.store;
        Launch(settings);
        std::vector<bool> answers;
        purchases->RestorePurchases([&](bool restored) { answers.push_back(restored); });
        // Checked before any frame runs: a store that does not belong to the platform is answered
        // false within the call, while a matching one answers in a later frame.
        EXPECT_EQ(answers, c.asked ? std::vector<bool>{} : std::vector<bool>{false});
        Frames(10);
        EXPECT_EQ(answers, std::vector<bool>{c.asked});
        const auto calls = phoneStore->Record().CallNames();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Restore"), c.asked ? 1 : 0);
        ShutDown();
        // The current platform is shared by the whole process, so it is put back to the default
        // for the next case and for later tests.
        device::DevicePlatform::SetCurrent({});
    }
}

}  // namespace
}  // namespace quendle
