/*
 * Sends events and record changes to UI widgets on a started host, then checks what they leave on
 * screen: sprites, texts, spacing, alpha, anchors and scale. A test calls Start first, builds its
 * objects with Object, and raises events through UI(), Dispatch or the host's managers. Widgets
 * whose fields must be filled before they wake are added inside a CreationBatch, which holds Awake
 * back until the block closes. The checks follow straight after a dispatch, as the widgets answer
 * before it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite/Sprite.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "framework/content/ContentItemUtility.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/UISettingsButton.h"
#include "framework/economy_ui/ui/UIButtonNotification.h"
#include "framework/economy_ui/ui/UICurrencyEntry.h"
#include "framework/economy_ui/ui/UIEventDispatcher.h"
#include "framework/economy_ui/ui/UILevelProgress.h"
#include "framework/economy_ui/ui/UINavigationTarget.h"
#include "framework/economy_ui/ui/UIPopup.h"
#include "framework/economy_ui/ui/UIRateUsButton.h"
#include "framework/economy_ui/ui/UIScreensFixture.h"
#include "framework/economy_ui/ui/UISubSettingsButton.h"
#include "framework/economy_ui/ui/UIToggleButton.h"

namespace norvo {
namespace {

struct Listener {
    std::vector<std::string> heard;
    // Keeps the first item only, or an empty string for a dispatch without data, so an entry in
    // heard still marks that the event came.
    void On(const UIEventData& data) { heard.push_back(data.empty() ? "" : data[0]); }
};

class UIWidgetsTest : public testing::UIScreensFixture {
protected:
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine.GetWorld().CreateObject(name, parent);
        // The object gets a RectTransform and no other component, so a CanvasGroup, Image or Text
        // read later was added by the test or by the widget itself.
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    void Dispatch(GameEventType type) {
        // Listeners get a pointer to an empty list here, not a null pointer.
        const GameEventData none;
        NorvoGameManager::Instance()->GameEventManager()->DispatchGameEvent(type, &none);
    }
};

TEST_F(UIWidgetsTest, TheDispatcherRaisesItsEventAndBadgesFollowTheirEventsUntilDestroyed) {
    Start();
    Listener analytics;
    UI().SubscribeUIEvent(UIEventType::OnSoundButtonClicked, OnEventSent::Of(&analytics, &Listener::On));
    UIEventDispatcher& sound = Object("SoundButton").AddComponent<UIEventDispatcher>();
    sound.eventType = UIEventType::OnSoundButtonClicked;
    sound.eventData = {"False"};
    // The dispatcher reads eventType and eventData when it dispatches, so it needs no batch:
    // values set after AddComponent still count.
    sound.DispatchUIEvent();
    EXPECT_EQ(analytics.heard, (std::vector<std::string>{"False"}));

    engine::GameObject& badgeObject = Object("ShopButton");
    engine::GameObject& icon = Object("Badge", &badgeObject);
    engine::GameObject& quietObject = Object("QuietButton");
    engine::GameObject& quietIcon = Object("Badge", &quietObject);
    {
        // Both badges wake at the closing brace with their containers set, and their icons must be
        // hidden from then on, before any event.
        const engine::World::CreationBatch batch(engine.GetWorld());
        UIButtonNotification& badge = badgeObject.AddComponent<UIButtonNotification>();
        badge.notificationIconContainer = &icon;
        badge.showOnUIEvent = UIEventType::OnShopButtonClicked;
        badge.hideOnGameEvent = GameEventType::OnShopUpdated;
        // No show or hide event is chosen for this badge, so its icon must stay hidden when the
        // shop event turns the other one on.
        quietObject.AddComponent<UIButtonNotification>().notificationIconContainer = &quietIcon;
    }
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_FALSE(quietIcon.ActiveSelf());
    UI().DispatchUIEvent(UIEventType::OnShopButtonClicked, {});
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_FALSE(quietIcon.ActiveSelf());
    Dispatch(GameEventType::OnShopUpdated);
    EXPECT_FALSE(icon.ActiveSelf());

    // A destroyed badge and rate-us listener are off the host's events.
    Object("RateUs").AddComponent<UIRateUsButton>();
    engine.GetWorld().Destroy(badgeObject);
    engine.GetWorld().Destroy(*engine.GetWorld().Find("RateUs"));
    engine.Step();
    // These three dispatches carry no expectation of their own; a handler left subscribed would
    // run on a destroyed component here.
    UI().DispatchUIEvent(UIEventType::OnShopButtonClicked, {});
    UI().DispatchUIEvent(UIEventType::OnRateUsButtonClicked, {});
    Dispatch(GameEventType::OnShopUpdated);
}

TEST_F(UIWidgetsTest, TheDrawerFoldsBehindTheSettingsButtonOnlyWhenTheSceneHasOne) {
    Start();
    // The drawer looks for a settings button when it wakes, so this one is built before the scene
    // has any. It keeps a null canvasGroup and leaves the bar's spacing at 12 when the button's
    // event comes.
    engine::GameObject& lonelyBar = Object("LonelyBar");
    lonelyBar.AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(12.0f);
    UISubSettingsButton& lonely = Object("Drawer", &lonelyBar).AddComponent<UISubSettingsButton>();
    EXPECT_EQ(lonely.canvasGroup, nullptr);
    UI().DispatchUIEvent(UIEventType::OnSettingsButtonClicked, {});
    EXPECT_EQ(lonelyBar.GetComponent<engine::HorizontalLayoutGroup>()->Spacing(), 12.0f);

    engine::GameObject& settings = Object("SettingsButton");
    // The folded spacing is the button's height negated: 140 gives -140, while the width of 120
    // plays no part. Unequal sides make a mix-up of the two show.
    settings.GetComponent<engine::RectTransform>()->SetSizeDelta({120.0f, 140.0f});
    settings.AddComponent<UISettingsButton>();
    engine::GameObject& bar = Object("Bar");
    auto& group = bar.AddComponent<engine::HorizontalLayoutGroup>();
    UISubSettingsButton& drawer = Object("Drawer", &bar).AddComponent<UISubSettingsButton>();
    // The test adds no CanvasGroup, so this one comes from the drawer. It is an ASSERT because the
    // lines below dereference the pointer.
    ASSERT_NE(drawer.canvasGroup, nullptr);
    EXPECT_EQ(drawer.settingsButton, &settings);
    EXPECT_EQ(drawer.canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(drawer.canvasGroup->BlocksRaycasts());
    EXPECT_EQ(group.Spacing(), -140.0f);
    // The same event opens and closes the drawer: the spacing goes from -140 to 30 and, on the
    // second click, back to -140.
    UI().DispatchUIEvent(UIEventType::OnSettingsButtonClicked, {});
    EXPECT_EQ(drawer.canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(drawer.canvasGroup->Interactable());
    EXPECT_EQ(group.Spacing(), 30.0f);
    UI().DispatchUIEvent(UIEventType::OnSettingsButtonClicked, {});
    EXPECT_FALSE(drawer.canvasGroup->Interactable());
    EXPECT_EQ(group.Spacing(), -140.0f);
}

TEST_F(UIWidgetsTest, TheToggleShowsItsStateAndTheLevelBarTheRecordAndTheReportedProgress) {
    NorvoGameManager& host = Start();
    const auto on = engine::Sprite::FromAsset("ui/on.png", 4, 4);
    const auto off = engine::Sprite::FromAsset("ui/off.png", 4, 4);
    engine::GameObject& toggleObject = Object("Toggle");
    engine::Image& icon = Object("Icon", &toggleObject).AddComponent<engine::Image>();
    UIToggleButton* toggle = nullptr;
    {
        // ShowState does nothing while icon is null, so a toggle that woke at AddComponent would
        // leave the image without a sprite. Inside the batch Awake runs after the three fields are
        // set and shows offSprite, isOn being false by default.
        const engine::World::CreationBatch batch(engine.GetWorld());
        toggle = &toggleObject.AddComponent<UIToggleButton>();
        toggle->onSprite = on;
        toggle->offSprite = off;
        toggle->icon = &icon;
    }
    EXPECT_EQ(icon.GetSprite(), off);
    toggle->OnToggle();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(icon.GetSprite(), on);

    engine::GameObject& barObject = Object("LevelBar");
    engine::Image& fill = Object("Fill", &barObject).AddComponent<engine::Image>();
    engine::Text& current = Object("Current", &barObject).AddComponent<engine::Text>();
    engine::Text& next = Object("Next", &barObject).AddComponent<engine::Text>();
    {
        const engine::World::CreationBatch batch(engine.GetWorld());
        UILevelProgress& bar = barObject.AddComponent<UILevelProgress>();
        bar.levelProgressFG = &fill;
        bar.currentLevelText = &current;
        bar.nextLevelText = &next;
    }
    // Waking fills the texts with the record's level and the one after it, here 1 and 2, before
    // any progress event.
    EXPECT_EQ(current.GetText(), "1");
    EXPECT_EQ(next.GetText(), "2");
    const GameEventData progress{"1", "0.4"};
    host.GameEventManager()->DispatchGameEvent(GameEventType::OnLevelProgress, &progress);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);
    // The second item is the fraction, so "0.4" filled the bar to 0.4. Text that is not a number
    // must leave the bar where it was rather than empty it.
    const GameEventData unreadable{"1", "forty"};
    host.GameEventManager()->DispatchGameEvent(GameEventType::OnLevelProgress, &unreadable);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);
}

TEST_F(UIWidgetsTest, TheCurrencyEntryFollowsTheRecordAndThePopupShowsItsItem) {
    NorvoGameManager& host = Start();
    engine::GameObject& entryObject = Object("Coins");
    engine::Text& amount = Object("Amount", &entryObject).AddComponent<engine::Text>();
    engine::Image& coin = Object("Icon", &entryObject).AddComponent<engine::Image>();
    {
        const engine::World::CreationBatch batch(engine.GetWorld());
        UICurrencyEntry& entry = entryObject.AddComponent<UICurrencyEntry>();
        entry.currencyID = 1;
        entry.currencyAmount = &amount;
        entry.currencyIcon = &coin;
    }
    const auto currencies = host.DataManager()->GetCurrency();
    EXPECT_EQ(amount.GetText(), std::to_string(currencies->Data()->GetCurrencyByID(1).amount));
    ASSERT_NE(coin.GetSprite(), nullptr);
    currencies->Data()->AddCurrency(1, 7);
    currencies->RequestData();
    // The expected text is read from the record after the addition, so a starting amount of 100
    // would need "107" here and a text still showing the old amount fails.
    EXPECT_EQ(amount.GetText(), std::to_string(currencies->Data()->GetCurrencyByID(1).amount));
    // An id the record lacks shows 0.
    {
        engine::GameObject& other = Object("Other");
        engine::Text& otherAmount = Object("Amount", &other).AddComponent<engine::Text>();
        const engine::World::CreationBatch batch(engine.GetWorld());
        UICurrencyEntry& entry = other.AddComponent<UICurrencyEntry>();
        entry.currencyID = 77;
        entry.currencyAmount = &otherAmount;
        (void)entry;
    }
    // otherAmount went out of scope with the block, so the text is found by its path. The parent's
    // name is needed because Coins has a child called Amount too.
    EXPECT_EQ(engine.GetWorld().Find("Other/Amount")->GetComponent<engine::Text>()->GetText(), "0");

    engine::GameObject& popupObject = Object("Popup");
    UIPopup& popup = popupObject.AddComponent<UIPopup>();
    popup.titleText = &Object("Title", &popupObject).AddComponent<engine::Text>();
    popup.messageText = &Object("Message", &popupObject).AddComponent<engine::Text>();
    // Hidden first, so that the ActiveSelf check below proves that Show turns the popup on.
    popupObject.SetActive(false);
    NorvoContentItem page = ContentItemUtility::CreateContentItem(90, "Rate");
    UIPopupDetail& detail = ContentItemUtility::AddDetail<UIPopupDetail>(page);
    detail.title = "Rate us";
    detail.message = "Five stars?";
    popup.Show(page);
    EXPECT_TRUE(popupObject.ActiveSelf());
    EXPECT_EQ(popup.titleText->GetText(), "Rate us");
    EXPECT_EQ(popup.messageText->GetText(), "Five stars?");
}

TEST_F(UIWidgetsTest, PanelsFollowTheGameStateByAnchorsFadeOrZoom) {
    NorvoGameManager& host = Start();
    // The CanvasGroup is added ahead of the panel so that the panel can find it on waking; the
    // test itself sets neither canvasGroup nor rectT. Setting visibleStates after that is soon
    // enough, because the first state change comes later.
    auto target = [&](const std::string& name) -> UINavigationTarget& {
        engine::GameObject& object = Object(name);
        object.AddComponent<engine::CanvasGroup>();
        UINavigationTarget& panel = object.AddComponent<UINavigationTarget>();
        panel.visibleStates = {GameState::MainMenu};
        return panel;
    };
    UINavigationTarget& bottom = target("Bottom");
    bottom.anchoredMinVisible = {0.1f, 0.0f};
    bottom.anchoredMaxVisible = {0.9f, 0.2f};
    // Hidden is the visible place moved down by the panel's own height: 0.0 to 0.2 becomes -0.2 to
    // 0.0, just below the parent's lower edge. This panel sets neither fadeInOut nor zoomInOut, so
    // it moves by its anchors.
    bottom.anchoredMinHidden = {0.1f, -0.2f};
    bottom.anchoredMaxHidden = {0.9f, 0.0f};
    UINavigationTarget& fade = target("Fade");
    fade.fadeInOut = true;
    UINavigationTarget& zoom = target("Zoom");
    zoom.zoomInOut = true;

    host.GameStateManager()->SetCurrentState(GameState::MainMenu);
    // There is no engine.Step before these checks, so a panel must have reached its end values
    // when SetCurrentState returns.
    EXPECT_EQ(bottom.rectT->AnchorMin(), (engine::Vector2{0.1f, 0.0f}));
    EXPECT_EQ(bottom.rectT->AnchorMax(), (engine::Vector2{0.9f, 0.2f}));
    EXPECT_EQ(fade.canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(zoom.GetTransform().LocalScale().x, 1.0f);

    host.GameStateManager()->SetCurrentState(GameState::CoreGame);
    EXPECT_EQ(bottom.rectT->AnchorMin(), (engine::Vector2{0.1f, -0.2f}));
    EXPECT_EQ(bottom.rectT->AnchorMax(), (engine::Vector2{0.9f, 0.0f}));
    EXPECT_EQ(fade.canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(fade.canvasGroup->BlocksRaycasts());
    EXPECT_FALSE(fade.canvasGroup->Interactable());
    EXPECT_EQ(zoom.GetTransform().LocalScale().x, 0.0f);

    // A destroyed panel drops out; the others go on following.
    engine.GetWorld().Destroy(zoom.GetGameObject());
    engine.Step();
    host.GameStateManager()->SetCurrentState(GameState::MainMenu);
    // Alpha going from 0 back to 1 shows that fade still hears the state change. zoom must not be
    // read any more, as its object is gone.
    EXPECT_EQ(fade.canvasGroup->Alpha(), 1.0f);
}

}  // namespace
}  // namespace norvo
