/*
 * Provides a popup class that writes its callbacks to a journal and a gtest fixture that builds a
 * working PopupController around it. The fixture constructor registers the template, creates the
 * controller with its canvas, safe area and backdrop, and points the popups' static journal at its
 * own vector. Tests then request popups through the helpers, step time, and read back the journal,
 * the active popup and the backdrop. Popups are created by template builders out of the test's
 * reach, which is why the journal is shared through a static pointer that lives only as long as
 * the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/tween/TweenDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/popups/PopupController.h"

namespace quendle::testing {

// A popup that records what the controller and its animations do to it, in one shared journal.
class JournalPopup final : public Popup {
public:
    static inline std::vector<std::string>* Journal = nullptr;

    // Empty until ArrangePopup copies the text from the record, so an "awake:" line has nothing
    // after the colon.
    std::string Message;

    void Awake() override { Note("awake:" + Message); }
    void Start() override { Note("start:" + Message); }
    // Only a message record carries text; a popup arranged with any other record keeps an empty
    // Message and still writes its line.
    void ArrangePopup(PopupArgs& popupArgs) override {
        if (auto* message = dynamic_cast<MessagePopupArgs*>(&popupArgs)) {
            Message = message->Message;
        }
        Note("arrange:" + Message);
        // Runs after the arrange line is written, so whatever the callback requests is journaled
        // after it.
        if (OnArrange) {
            OnArrange();
        }
    }
    void OnPopupScaleCompleted() override { Note("scaled:" + Message); }
    // Written by the animated close only; a popup closed at once goes straight to its destroyed
    // line.
    void OnPopupHideStarted() override { Note("hiding:" + Message); }
    void OnDestroy() override { Note("destroyed:" + Message); }

    // The -1 lies outside the range of a real alpha, so a popup without a canvas group cannot pass
    // for a fully faded one.
    float Alpha() const { return _canvasGroup ? _canvasGroup->Alpha() : -1.0f; }

    // Optional, and set from a template builder, because the controller arranges the popup before
    // the test can get hold of it.
    std::function<void()> OnArrange;

private:
    static void Note(std::string line) {
        // Popups can still be destroyed after the fixture has let go of its journal; their last
        // lines are then dropped.
        if (Journal != nullptr) {
            Journal->push_back(std::move(line));
        }
    }
};

// The engine harness (10 ms frames, tweens) with a locator holding a popup controller with its
// safe area and backdrop, and one popup template "JournalPopup" that any kind can point at.
class PopupFixture : public ::testing::Test, public engine::EngineHarness {
protected:
    static constexpr const char* TemplateName = "JournalPopup";

    PopupFixture() {
        // Comes first so that no popup can be created without a journal to write to.
        JournalPopup::Journal = &journal;
        engine::World& world = engine.GetWorld();
        world.Templates().Register(TemplateName, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<JournalPopup>();
        });
        engine::GameObject& root = world.CreateObject("ControllerManager");
        locator = &root.AddComponent<ControllerManager>();
        world.DontDestroyOnLoad(root);
        engine::GameObject& canvas = world.CreateObject("PopupCanvas", &root);
        controller = &canvas.AddComponent<PopupController>();
        controller->PopupCanvas = canvas.AddComponent<engine::Canvas>();
        controller->SafeArea = world.CreateObject("SafeArea", &canvas).AddComponent<engine::RectTransform>();
        engine::GameObject& dark = world.CreateObject("DarkImage", &canvas);
        controller->DarkImage = dark.AddComponent<engine::Image>();
        // The backdrop starts off, so finding it on later means that the controller turned it on.
        dark.SetActive(false);
        locator->PopupController = *controller;
        engine.Step();
    }
    // The destructor body runs before the journal member and the harness base are destroyed.
    // Clearing the pointer here keeps popups that die with the engine from writing to a vector
    // that no longer exists.
    ~PopupFixture() override { JournalPopup::Journal = nullptr; }

    // Rounds to whole 10 ms frames: 0.12 gives 12. A quotient of decimal fractions can land just
    // under a whole number, and a plain cast would then step one frame too few.
    void StepSeconds(double seconds) { engine.StepFrames(static_cast<int>(std::lround(seconds / 0.01))); }

    // Gives every kind a journal-popup template of its own, named after its field, whose builder
    // notes that name in `built`; so a Show operation that reaches for another kind's field is
    // seen. Nothing may build the StorePopup template: both store operations show StorePage.
    void GiveEveryKindItsOwnTemplate() {
        // Pairs each field with its own name, so one loop can fill and register them all. A kind
        // added to the controller needs a row here, or its template name stays empty and its popup
        // cannot open.
        const std::pair<std::string*, const char*> fields[] = {
            {&controller->RateUsPopup, "RateUsPopup"},
            {&controller->SuggestionPopup, "SuggestionPopup"},
            {&controller->NicknamePopup, "NicknamePopup"},
            {&controller->NoConnectionPopup, "NoConnectionPopup"},
            {&controller->SettingsPopup, "SettingsPopup"},
            {&controller->LeaderboardPopup, "LeaderboardPopup"},
            {&controller->TournamentPopup, "TournamentPopup"},
            {&controller->GuildPopup, "GuildPopup"},
            {&controller->RankInfoPopup, "RankInfoPopup"},
            {&controller->SocialPopup, "SocialPopup"},
            {&controller->FacebookAlertPopup, "FacebookAlertPopup"},
            {&controller->GDPRPopup, "GDPRPopup"},
            {&controller->NoGoldWarningPopup, "NoGoldWarningPopup"},
            {&controller->PurchaseValidatingPopup, "PurchaseValidatingPopup"},
            {&controller->PurchaseResponsePopup, "PurchaseResponsePopup"},
            {&controller->BrickPopup, "BrickPopup"},
            {&controller->LevelFailedPopup, "LevelFailedPopup"},
            {&controller->LevelSuccessPopup, "LevelSuccessPopup"},
            {&controller->NewLevelsComingSoonPopup, "NewLevelsComingSoonPopup"},
            {&controller->PauseGamePopup, "PauseGamePopup"},
            {&controller->MessagePopup, "MessagePopup"},
            {&controller->RewardedPopup, "RewardedPopup"},
            {&controller->InfinityLevelEndPopup, "InfinityLevelEndPopup"},
            {&controller->StorePopup, "StorePopup"},
            {&controller->StorePage, "StorePage"},
            {&controller->BuyPowerUpPopup, "BuyPowerUpPopup"},
            {&controller->LifePopup, "LifePopup"},
            {&controller->QuestRewardPopup, "QuestRewardPopup"},
            {&controller->SubscriptionRewardPopup, "SubscriptionRewardPopup"},
            {&controller->SubscriptionBasicOfferPopup, "SubscriptionBasicOfferPopup"},
            {&controller->SubscriptionAdvancedOfferPopup, "SubscriptionAdvancedOfferPopup"},
            {&controller->LaserRushProgressPopup, "LaserRushProgressPopup"},
            {&controller->LaserRushLevelEndPopup, "LaserRushLevelEndPopup"},
        };
        for (const auto& [field, name] : fields) {
            *field = name;
            // The builder runs later, when a popup is shown, so it keeps its own copy of the name
            // and reaches `built` through the fixture.
            engine.GetWorld().Templates().Register(
                name, [this, kind = std::string(name)](engine::GameObject& root) {
                    // ADD_FAILURE marks the test as failed but lets it go on, so the popup is
                    // still built and the remaining kinds are still checked.
                    if (kind == "StorePopup") {
                        ADD_FAILURE() << "the StorePopup template was built; the store shows StorePage";
                    }
                    built.push_back(kind);
                    root.AddComponent<engine::RectTransform>();
                    root.AddComponent<engine::CanvasGroup>();
                    // The same popup class for each kind, so that Active() and the journal work
                    // whichever operation is tested.
                    root.AddComponent<JournalPopup>();
                });
        }
    }

    // Goes through the controller's public operation, so it writes a breadcrumb and queues behind
    // an active popup like any other request.
    void ShowMessage(const std::string& text, std::function<void()> onClose = nullptr) {
        controller->ShowMessagePopup(std::make_shared<MessagePopupArgs>(text, nullptr, std::move(onClose)));
    }

    // Still returns the popup while it is hiding, and null once none is active. The pointer is
    // good only until that popup is destroyed.
    JournalPopup* Active() const { return dynamic_cast<JournalPopup*>(controller->GetCurrentActivePopup()); }
    std::string ActiveMessage() const { return Active() != nullptr ? Active()->Message : "(none)"; }
    bool DarkOn() const { return controller->DarkImage->GetGameObject().ActiveSelf(); }
    // Counts popup objects in the world, not requests: one that waits in the queue has no object
    // yet.
    int PopupCount() { return static_cast<int>(engine.GetWorld().FindObjectsOfType<JournalPopup>().size()); }

    // In the order the callbacks ran, across all popups of the test; JournalPopup::Journal points
    // here.
    std::vector<std::string> journal;
    // The own-template kinds built, in order.
    std::vector<std::string> built;
    engine::TweenDriver& tweens = services.Tweens();
    ControllerManager* locator = nullptr;
    // Set in the constructor and not owned: the controller belongs to its game object in the
    // harness's world.
    PopupController* controller = nullptr;
};

}  // namespace quendle::testing
