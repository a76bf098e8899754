/*
 * Sets up the purchase, membership and reward controllers on a local store and a scripted server,
 * so that tests can follow a purchase from BuyProduct to its verification. Launch builds
 * everything, SignIn supplies the token that verification waits for, Answer fixes the server's
 * reply, and Buy or Frames moves the engine on. Outcomes collect in failures and successes through
 * the purchase events. ShutDown followed by Launch plays a restart within one test.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/store/LocalPlatformStore.h"
#include "engine/time/Time.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/meta/quests/RewardController.h"
#include "game/purchases/StorePurchaseController.h"
#include "game/purchases/StoreSubscriptionController.h"
#include "plugins/VeltoLogController.h"

namespace quendle::testing {

using device::StoreFailureReason;

inline constexpr const char* UserId = "uid-7";
inline constexpr const char* Token = "token-abc";

inline device::StoreSettings Listed() {
    device::StoreSettings settings;
    for (const auto& [type, row] : MakeStoreProducts()) {
        // The store lists the same ids by which the purchase controller looks up its rows, so a
        // purchase made here can be matched to a product.
        settings.products.push_back({row.ProductIdGoogle, 1.99, "EUR", "€1.99"});
    }
    settings.memberships = {{"quendle.subscriptionweekly1", 0, 1, 1, 1800000000}};
    return settings;
}

class PurchasesFixture : public MetaFixture {
protected:
    ~PurchasesFixture() override {
        // This body runs before phoneStore is destroyed. A purchase controller that goes later
        // finds that its store is no longer current and does not call RemoveListener on it.
        device::PlatformStore::SetCurrent(nullptr);
        // The time scale is global, so a test that changed it must not slow or stop the next one.
        engine::Time::SetTimeScale(1.0);
    }

    // The profile's controllers, the rewards, memberships and purchases over a fresh store stand-in.
    void Launch(device::StoreSettings settings = Listed()) {
        phoneStore = std::make_unique<device::LocalPlatformStore>(std::move(settings));
        // The store has to be current before the first frame, because the purchase controller
        // looks it up from Start.
        device::PlatformStore::SetCurrent(phoneStore.get());
        StartUp();
        // The start-up switches the studio logger off; a player's run may switch it on.
        velto::VeltoLogController::IsLoggingEnabled = true;
        engine::GameObject& object = engine.GetWorld().CreateObject("Store");
        rewards = &object.AddComponent<RewardController>();
        memberships = &object.AddComponent<StoreSubscriptionController>();
        purchases = &object.AddComponent<StorePurchaseController>();
        // The locator is filled before the frames below, in which the controllers' Start methods
        // read their references from it.
        locator->RewardController = rewards;
        locator->SubscriptionController = memberships;
        locator->PurchaseController = purchases;
        purchases->OnPurchaseItemFailed.Add([this](StoreFailureReason r) { failures.push_back(r); });
        // Only the last argument is kept: true when the server answered that the purchase was
        // already known, false for a fresh one.
        purchases->OnPurchaseItemSucceed.Add([this](ProductTypes, const std::string&, const std::string&,
                                                    const std::string&, const std::string&, double,
                                                    bool already) { successes.push_back(already); });
        Frames(5);
    }
    // Everything Launch made goes, as at the end of a run; the store's kept file stays.
    void ShutDown() {
        // The controllers go first, with a step for their destruction, so that OnDestroy still
        // finds its store current and can remove its listener.
        DestroyControllers();
        engine.GetWorld().Destroy(*engine.GetWorld().Find("Store"));
        engine.Step();
        device::PlatformStore::SetCurrent(nullptr);
        phoneStore.reset();
    }
    // The profile the next start finds stored (the profile file a run writes beside it removed).
    void StoreProfile(const std::function<void(User&)>& change) {
        std::filesystem::remove(DataFolder() / UserController::CurrentUserFileName);
        User profile(UserController::ApplicationVersion());
        change(profile);
        const std::string text = engine::RecordJson::ToText(profile);
        // The hash is made from the very text that is stored, so the two belong together and must
        // be written as a pair.
        store->SetString(UserController::CurrentUserKey, text);
        store->SetString(UserController::CurrentUserHashKey, UserController::ProfileHash(text));
    }
    // Without a token the verification routine holds the queue, so leaving this call out tests a
    // purchase made while signed out.
    void SignIn() {
        user->SetSignedInUserId(UserId);
        user->SetToken(Token);
    }
    // Every verification gets this code, after the delay.
    void Answer(int code, std::chrono::milliseconds delay = {}) {
        // The code is spliced into the reply body, so 5 gives "serverReturnCode":5. The reply is
        // signed for the same user id that SignIn sets.
        peers::ScriptedReply reply = Signed(
            R"({"salt":"2","serverReturnCode":)" + std::to_string(code) + R"(,"serverTimestamp":1})", UserId);
        reply.delay = delay;
        server.Script("/app/purchaseProduct", std::move(reply));
    }
    // Steps frames, giving the loopback peer a moment between them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step();
            ++frame;
            // The condition never becomes true, so Pump uses up its 2 milliseconds; five frames
            // thus give the server about 10.
            Pump([] { return false; }, std::chrono::milliseconds(2));
        }
    }
    // The condition is tested before each frame and once more at the end, so it must be repeatable
    // without side effects. A limit of 400 frames allows roughly 0.8 seconds of pumping.
    bool FramesUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1);
        }
        return done();
    }
    // Other requests to the same server are left out, so this is the number of verification
    // attempts.
    std::size_t Requests() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == "/app/purchaseProduct" ? 1 : 0;
        }
        return count;
    }
    void Buy(ProductTypes product) {
        purchases->BuyProduct(product);
        Frames(8);
    }

    std::unique_ptr<device::LocalPlatformStore> phoneStore;
    // The world owns these three; the pointers hold from Launch until ShutDown.
    RewardController* rewards = nullptr;
    StoreSubscriptionController* memberships = nullptr;
    StorePurchaseController* purchases = nullptr;
    std::vector<StoreFailureReason> failures;
    std::vector<bool> successes;
    std::atomic<int> frame{0};
};

}  // namespace quendle::testing
