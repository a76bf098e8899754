/*
 * Starts a test world with the store screens in it and gives tests helpers to drive them through
 * widget paths. LaunchScreens has to run first, because it sets the popup and free gold pointers
 * that the other helpers and the tests use. The path helpers resolve a relative path below
 * whichever popup is active at the moment of the call, so a popup must be open when they run.
 * Backend answers are scripted, and requests counted, on the server inherited from the base
 * fixture.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/scenes/MetaSceneContent.h"
#include "game/meta/shared_popups/SharedPopupsContent.h"
#include "game/purchases/PurchasesFixture.h"
#include "game/store/screens/BackendFreeGoldController.h"
#include "game/store/screens/StorePage.h"
#include "game/store/screens/StoreScreensContent.h"

namespace quendle::testing {

// The store stand-in listing every product at a price of its own ("€1.<index>"), in the
// catalogue's order.
inline device::StoreSettings PricedStore() {
    device::StoreSettings settings = Listed();
    // The index makes each price text unique: products 1 and 10 get "€1.1" and "€1.10", which
    // differ as strings. A label showing another product's price can therefore be told apart.
    for (std::size_t i = 0; i < settings.products.size(); ++i) {
        settings.products[i].priceText = "€1." + std::to_string(i);
    }
    return settings;
}

// The profile, purchase and membership controllers over the store stand-in and the loopback
// backend, with the popup controller (its message popup and the store screens' templates) and
// free gold, as the starter scene makes them; clicks go through the widget tree.
class StoreScreensFixture : public PurchasesFixture {
protected:
    // The time scale is global to the process, so a test that stopped it would otherwise leave the
    // next one at 0.
    ~StoreScreensFixture() override { engine::Time::SetTimeScale(1.0); }

    // Launch comes first because the world and the locator are used right after it. The templates
    // are added before any popup is shown, and the two frames at the end let the new components
    // start.
    void LaunchScreens(device::StoreSettings settings = PricedStore()) {
        Launch(std::move(settings));
        engine::World& world = engine.GetWorld();
        engine::GameObject& root = locator->GetGameObject();
        popups = &MetaSceneContent::AddPopupController(world, root);
        locator->PopupController = *popups;
        SharedPopupsContent::Register(*popups);
        StoreScreensContent::AddTemplates(*popups);
        freeGold = &world.CreateObject("FreeGoldController", &root).AddComponent<BackendFreeGoldController>();
        locator->FreeGoldController = *freeGold;
        Frames(2);
    }

    // Gives the page three frames to appear, then returns it, or null if the active popup is not a
    // store page.
    StorePage* OpenPage(ShowStoreLocations location, std::function<void()> onClose = nullptr) {
        popups->ShowStorePage(
            std::make_shared<StorePopupArgs>(location, nullptr, nullptr, std::move(onClose)));
        Frames(3);
        return Page();
    }
    StorePage* Page() const { return dynamic_cast<StorePage*>(popups->GetCurrentActivePopup()); }
    template <class T>
    T* Active() const {
        return dynamic_cast<T*>(popups->GetCurrentActivePopup());
    }
    // Dereferences the active popup, so one must be open.
    std::string PathBelowPopup(const std::string& path) const {
        return engine::WidgetTree::PathOf(popups->GetCurrentActivePopup()->GetGameObject()) + "/" + path;
    }
    engine::InputResult Press(const std::string& pathBelowPopup) {
        return ui.Click(PathBelowPopup(pathBelowPopup));
    }
    engine::GameObject* Widget(const std::string& pathBelowPopup) {
        return engine::WidgetTree::Find(engine.GetWorld(), PathBelowPopup(pathBelowPopup));
    }
    // A path that finds nothing counts as not shown, just like an object that is inactive itself
    // or below an inactive parent.
    bool Shown(const std::string& pathBelowPopup) {
        const engine::GameObject* object = Widget(pathBelowPopup);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The fallback text stands for a missing object as well as for one without a text, so a wrong
    // path shows up in the failed comparison.
    std::string TextOf(const std::string& pathBelowPopup) {
        const engine::GameObject* object = Widget(pathBelowPopup);
        const engine::Text* text =
            object != nullptr ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text != nullptr ? text->GetText() : "(no text)";
    }
    // The counter's texts while frames pass, each new one once.
    std::vector<std::string> CounterWhile(int frames) {
        // The first entry is the text before any frame has run. Later texts are compared with the
        // last entry only, so a value that comes back is listed again.
        std::vector<std::string> seen{TextOf("Body/GoldText")};
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (TextOf("Body/GoldText") != seen.back()) {
                seen.push_back(TextOf("Body/GoldText"));
            }
        }
        return seen;
    }
    // Counts from the start of the server's request list, so a test with several claims compares
    // against an earlier count.
    int Count(const std::string& path) const {
        int count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
    // A claim answer of the loopback backend.
    void AnswerClaim(int code, int remaining = 0) {
        server.Script("/app/claimFreeGold",
                      Signed(R"({"salt":"4","serverReturnCode":)" + std::to_string(code) +
                                 R"(,"serverTimestamp":1,"freeGoldNextClaimTimestamp":0,)"
                                 R"("freeGoldRemainingClaimTimestamp":)" +
                                 std::to_string(remaining) + "}",
                             UserId));
    }

    engine::UiSystem ui{engine};
    // Points to a component that the world holds; null until LaunchScreens has run.
    PopupController* popups = nullptr;
    BackendFreeGoldController* freeGold = nullptr;
};

}  // namespace quendle::testing
