/*
 * Runs the whole framework with the real UI module and checks consent pop-ups, their counting and
 * reporting, failures and layout. Each test plays one or more runs through the fixture's Run,
 * which builds an engine, boots the scene, hands over the host and UI manager and shuts down.
 * Preferences live in the fixture and outlast a run, so a second run behaves like a restart of the
 * same install. The last test needs no engine and checks only how context names parse.
 */
#include "framework/economy_ui/ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/ads/modelling/MachineLearningInstaller.h"
#include "framework/consent/ConsentManagementUI.h"
#include "framework/consent/NewConsentPopUp.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/GameEventManager.h"
#include "framework/core/ModuleBindingFixture.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/economy_ui/EconomyInstaller.h"
#include "framework/economy_ui/ui/UIInstaller.h"
#include "framework/host_modules/HostModules.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

// The game-event module, noting the payloads of the consent pop-up's openings from the first
// frame on.
class NotingGameEvents final : public GameEventManager {
public:
    // Notes the opening before passing it on, so the base class still serves the other listeners.
    // A missing or empty payload is noted as "", which keeps the number of openings right.
    void DispatchGameEvent(GameEventType type, const GameEventData* data) override {
        if (type == GameEventType::OnNorvoConsentPopupOpened) {
            openings.push_back(data != nullptr && !data->empty() ? data->front() : "");
        }
        GameEventManager::DispatchGameEvent(type, data);
    }
    std::vector<std::string> openings;
};

// Whole runs of the framework with the UI module against the publisher peer, one engine a run
// over one preferences store.
class UIManagerRunTest : public testing::FrameworkFixture {
protected:
    // The store and settings are put in place before any engine exists, since the framework reads
    // them while it boots.
    UIManagerRunTest() {
        CopyShippedAssets();
        engine::Preferences::SetCurrent(&store);
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
    }
    // The store is a member of this fixture, so the global pointer to it must be cleared before
    // the member is destroyed.
    ~UIManagerRunTest() override { engine::Preferences::SetCurrent(nullptr); }

    // Plays one complete session. The callback gets a booted engine, but the host may not have
    // started yet; tests that need it started wait for that themselves.
    template <class Play>
    void Run(Play play) {
        engine::Engine run(TenMillisecondFrames());
        run.Scenes().Register("Framework", [this](engine::World& world) {
            NorvoSceneOptions options;
            options.extraInstallers = HostModuleInstallers();
            options.extraInstallers.push_back(std::make_shared<AdsInstaller>());
            options.extraInstallers.push_back(std::make_shared<EconomyInstaller>());
            options.extraInstallers.push_back(std::make_shared<UIInstaller>());
            options.extraInstallers.push_back(std::make_shared<MachineLearningInstaller>());
            options.extraInstallers.push_back(
                std::make_shared<testing::BindInstance<IAnalyticsManager>>(analytics));
            // A new recorder for each run, so openings lists only what this run announced. The
            // analytics double above is shared by all runs of a test.
            events = std::make_shared<NotingGameEvents>();
            options.extraInstallers.push_back(
                std::make_shared<testing::BindInstance<IGameEventManager>>(events));
            NorvoFrameworkScene::Build(world, options);
        });
        run.Boot("Framework");
        // Made after boot and released below before the local engine goes out of scope, as it is
        // built on that engine.
        pointer = std::make_unique<engine::UiSystem>(run);
        NorvoGameManager& host = *NorvoGameManager::Instance();
        // The cast is dereferenced unchecked: it relies on UIInstaller having bound UIManager
        // above.
        play(run, host, *dynamic_cast<UIManager*>(host.UIManager()));
        run.Shutdown();
        pointer.reset();
    }
    static bool Until(engine::Engine& run, const std::function<bool()>& done) {
        return testing::StepUntil(run, done);
    }
    static engine::GameObject* Find(engine::Engine& run, const std::string& path) {
        return engine::WidgetTree::Find(run.GetWorld(), path);
    }

    engine::Preferences store;
    testing::PublisherPeer publisher;
    std::shared_ptr<testing::SwitchableAnalytics> analytics =
        std::make_shared<testing::SwitchableAnalytics>();
    std::shared_ptr<NotingGameEvents> events;
    std::unique_ptr<engine::UiSystem> pointer;
};

// Follows a new player through the question, the answer and a restart. The first run leaves the
// count at 2: one opening by the framework and one by the test itself.
TEST_F(UIManagerRunTest, AFreshInstallShowsTheConsentPopUpCountsItAndStartsOnYesTheNextRunAsksNoMore) {
    Run([&](engine::Engine& run, NorvoGameManager& host, UIManager& ui) {
        ASSERT_TRUE(Until(run, [&] { return log.Contains("[CONSENT] Waiting for the player's answer"); }));
        engine::GameObject* popup = Find(run, "NewConsentCanvas/NewConsentPopUp");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->ActiveInHierarchy());
        EXPECT_EQ(store.GetInt(UIManager::PopUpOpenCountKey), 1);
        EXPECT_EQ(events->openings, (std::vector<std::string>{"1"}));
        // Thirty more frames without an answer show that the host really waits for the player and
        // isn't merely slow.
        run.StepFrames(30);
        EXPECT_FALSE(host.Started());

        ASSERT_EQ(pointer->Click("NewConsentCanvas/NewConsentPopUp/YesButton"), engine::InputResult::Handled);
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        EXPECT_FALSE(popup->ActiveSelf());
        EXPECT_TRUE(host.Platform()->ConsentData()._ATTPermittedForNorvo);

        // A second opening reuses the instance; the native form takes the remote description.
        ui.OpenNewConsentPopUp(true);
        // The same object under a canvas with one child proves that the cached pop-up was reused
        // and not built twice.
        EXPECT_EQ(Find(run, "NewConsentCanvas/NewConsentPopUp"), popup);
        EXPECT_EQ(Find(run, "NewConsentCanvas")->GetTransform().Children().size(), 1u);
        const NewConsentPopUp* texts = popup->GetComponent<NewConsentPopUp>();
        EXPECT_EQ(texts->_yesButtonText->GetText(), "Next");
        EXPECT_EQ(texts->_noButtonText->GetText(), "Later");
        EXPECT_EQ(texts->_description->GetText(),
                  host.ABTestingManager()->GetString("norvoConsentPopupContent"));
        EXPECT_FALSE(texts->_description->GetText().empty());
        EXPECT_EQ(store.GetInt(UIManager::PopUpOpenCountKey), 2);
        EXPECT_EQ(events->openings, (std::vector<std::string>{"1", "2"}));
    });
    // The same store is used again, so the earlier answer is known. No canvas is made, nothing is
    // announced and the count stays at 2.
    Run([&](engine::Engine& run, NorvoGameManager& host, UIManager&) {
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        EXPECT_EQ(Find(run, "NewConsentCanvas"), nullptr);
        EXPECT_TRUE(events->openings.empty());
        EXPECT_EQ(store.GetInt(UIManager::PopUpOpenCountKey), 2);
    });
}

TEST_F(UIManagerRunTest, ConsentManagementOpeningsBeforeAnalyticsIsReadyReportTheFirstReasonOnce) {
    // With consent already stored, the host starts without a click on the first pop-up.
    testing::PublisherPeer::StoreAcceptance(store);
    Run([&](engine::Engine& run, NorvoGameManager& host, UIManager& ui) {
        std::vector<std::string> reported;
        struct Listener {
            std::vector<std::string>* reported;
            void On(const UIEventData& data) { reported->push_back(data.empty() ? "" : data[0]); }
        } listener{&reported};
        ui.SubscribeUIEvent(UIEventType::OnConsentPopupOpened, OnEventSent::Of(&listener, &Listener::On));
        // Two openings before anything is ready: the second changes the stored reason but must not
        // add a second report.
        ui.OpenConsentManagementPopup(ConsentChangeReason::Auto);
        ui.OpenConsentManagementPopup(ConsentChangeReason::UserInitiated);
        EXPECT_EQ(ConsentManagementUI::PopupOpenReason, ConsentChangeReason::UserInitiated);
        engine::GameObject* popup = Find(run, "ConsentCanvas/ConsentManagementPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->ActiveInHierarchy());
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        run.StepFrames(10);
        // The host has started, yet analytics isn't ready, so the event must still be held back.
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(log.Count("[CONSENT EVENT] Waiting UI Module init to dispatch Consent Popup Open event."),
                  1);

        analytics->ready = true;
        // The waiting condition is checked as frames pass, so a few steps are enough to deliver
        // the event.
        run.StepFrames(2);
        EXPECT_EQ(reported, (std::vector<std::string>{"Auto"}));
        EXPECT_EQ(log.Count("[CONSENT EVENT] Consent Popup Open event dispatched."), 1);

        // Idle again: the next opening waits and reports afresh.
        ui.OpenConsentManagementPopup(ConsentChangeReason::Skip);
        // Analytics is ready by now, so this report needs no further change. The single child
        // checked below shows that all three openings shared one pop-up.
        run.StepFrames(2);
        EXPECT_EQ(reported, (std::vector<std::string>{"Auto", "Skip"}));
        EXPECT_EQ(Find(run, "ConsentCanvas")->GetTransform().Children().size(), 1u);
    });
}

// Covers two failures: a name with no template, and a template whose builder throws. Both must
// leave the run going.
TEST_F(UIManagerRunTest, AMissingOrBrokenTemplateIsLoggedAndOpensAndCountsNothing) {
    testing::PublisherPeer::StoreAcceptance(store);
    Run([&](engine::Engine& run, NorvoGameManager& host, UIManager& ui) {
        ASSERT_TRUE(Until(run, [&] { return host.Started(); }));
        ui.OpenConsentPopupPageByName("NoSuchPopup");
        EXPECT_TRUE(log.Contains("[UI] The pop-up template 'NoSuchPopup' is missing; nothing is opened"));
        // The template is looked up before the canvas is created, so not even an empty canvas may
        // appear.
        EXPECT_EQ(Find(run, "ConsentCanvas"), nullptr);

        // Replaces the shipped layout under the same name, so the lookup succeeds and the failure
        // comes from building it.
        run.GetWorld().Templates().Register(NewConsentPopUp::TemplateName, [](engine::GameObject&) {
            throw std::runtime_error("no layout");
        });
        ui.OpenNewConsentPopUp(false);
        EXPECT_TRUE(log.Contains("Building template 'NewConsentPopUp' failed"));
        // Merely reading the count would create the key with 0. Its absence shows that the opening
        // stopped before the count was touched.
        EXPECT_FALSE(store.HasKey(UIManager::PopUpOpenCountKey));
        EXPECT_TRUE(events->openings.empty());
    });
}

// Shared edges count as inside, so a rectangle holds itself.
bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.xMin() <= inner.xMin() && inner.xMax() <= outer.xMax() && outer.yMin() <= inner.yMin() &&
           inner.yMax() <= outer.yMax();
}

// Checks the layout by measured rectangles rather than fixed positions, so the pop-up may be
// rearranged as long as it stays readable and its buttons stay apart.
TEST_F(UIManagerRunTest, TheConsentPopUpIsACardWithReadableTextsAndButtonsThatShowOnThePhonesScreen) {
    Run([&](engine::Engine& run, NorvoGameManager&, UIManager& ui) {
        ASSERT_TRUE(Until(run, [&] { return log.Contains("[CONSENT] Waiting for the player's answer"); }));
        engine::GameObject& popup = *Find(run, "NewConsentCanvas/NewConsentPopUp");
        const NewConsentPopUp& texts = *popup.GetComponent<NewConsentPopUp>();
        // Converts canvas units to screen pixels. Font sizes and preferred heights are in canvas
        // units, while world bounds are compared with the screen in pixels.
        const float scale = Find(run, "NewConsentCanvas")->GetComponent<engine::Canvas>()->ScaleFactor();
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(run.GetScreen().width),
                                  static_cast<float>(run.GetScreen().height)};
        const auto bounds = [](const engine::Component& widget) {
            return widget.GetComponent<engine::RectTransform>()->WorldBounds();
        };
        const auto opaque = [](const engine::Image& image) { return image.GetColor().a == 1.0f; };
        const auto expectReadable = [&] {
            const engine::Image* card = nullptr;
            // The card is found by its role: an opaque image that isn't a button and encloses the
            // description. If several qualify, the last one is used.
            for (const engine::Image* image : popup.GetComponentsInChildren<engine::Image>()) {
                if (opaque(*image) && image->GetComponent<engine::Button>() == nullptr &&
                    Holds(bounds(*image), bounds(*texts._description))) {
                    card = image;
                }
            }
            ASSERT_NE(card, nullptr) << "no card behind the description";
            EXPECT_TRUE(Holds(screen, bounds(*card)));
            for (const engine::Text* text : popup.GetComponentsInChildren<engine::Text>()) {
                SCOPED_TRACE(text->GetText());
                // At a scale of 0.5, a font size of 80 gives 40 pixels and just passes.
                EXPECT_GE(text->FontSize() * scale, 40.0f) << "pixels high on the phone";
                // The bounds are divided by the scale to compare like with like: 120 pixels at a
                // scale of 0.5 are 240 canvas units of room.
                EXPECT_LE(text->PreferredHeight(), bounds(*text).height / scale) << "the text overflows";
                EXPECT_TRUE(Holds(bounds(*card), bounds(*text)));
            }
            std::vector<engine::Rect> shapes;
            for (const engine::Text* caption : {texts._yesButtonText, texts._noButtonText}) {
                const engine::Button* button = caption->GetComponentInParent<engine::Button>();
                ASSERT_NE(button, nullptr);
                const engine::Image* shape = button->GetComponent<engine::Image>();
                ASSERT_NE(shape, nullptr) << caption->GetText();
                EXPECT_TRUE(opaque(*shape));
                // A button in the card's own colour would be invisible as a shape, even though it
                // is opaque.
                EXPECT_NE(shape->GetColor(), card->GetColor());
                EXPECT_GE(bounds(*shape).width, 400.0f);
                EXPECT_GE(bounds(*shape).height, 100.0f);
                EXPECT_TRUE(Holds(bounds(*card), bounds(*shape)));
                EXPECT_FALSE(bounds(*shape).Overlaps(bounds(*texts._description)));
                shapes.push_back(bounds(*shape));
            }
            EXPECT_FALSE(shapes[0].Overlaps(shapes[1]));
        };
        // Checked first with the texts the pop-up opens with, then again with the longer ones.
        expectReadable();
        // The native form's remote description is the longest text the pop-up shows.
        ui.OpenNewConsentPopUp(true);
        expectReadable();
    });
}

// Valid and current are separate questions: "42" parses as a context but isn't the current one.
// Names are case-sensitive, and a number must fill the whole string, so "3x" is refused.
TEST(UIModuleContextTest, NamesAndIntegersParseAndOnlyAndroidDefaultIsCurrentOnAndroid) {
    EXPECT_TRUE(UIModule::IsValidContext("AndroidDefault"));
    EXPECT_TRUE(UIModule::IsValidContext("3"));
    EXPECT_TRUE(UIModule::IsValidContext("42"));
    EXPECT_FALSE(UIModule::IsValidContext("androiddefault"));
    EXPECT_FALSE(UIModule::IsValidContext(""));
    EXPECT_FALSE(UIModule::IsValidContext("3x"));
    EXPECT_TRUE(UIModule::IsCurrentContext("AndroidDefault"));
    // The integer form is equal to the name: "0" is current just as "AndroidDefault" is.
    EXPECT_TRUE(UIModule::IsCurrentContext("0"));
    EXPECT_FALSE(UIModule::IsCurrentContext("IOS_X"));
    EXPECT_FALSE(UIModule::IsCurrentContext("Galaxy_S10"));
    EXPECT_FALSE(UIModule::IsCurrentContext("42"));
    EXPECT_FALSE(UIModule::IsCurrentContext("androiddefault"));
}

}  // namespace
}  // namespace norvo
