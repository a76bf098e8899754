/*
 * Builds the lives screens in code: the popup template, two flying icons and the lives bar.
 * RegisterTemplates stores builder functions under names, to be run on a root object when a
 * template is used, while BuildLifeBar creates its objects at once, after registering the
 * templates it refers to. The popup and the bar follow one pattern: create a widget, store a
 * reference to it in a public field of LifePopup or LifeBarUI, and connect the clicks. The
 * components work through those fields, so renaming or dropping one here has to be matched there.
 */
#include "game/meta/lives/LifeUiContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/lives/LifePopup.h"

namespace quendle {
namespace {

// Shared by the flying heart, the hearts of popup and bar and the amount in the gold offer, so a
// change recolours them together.
const engine::Color HeartColor = engine::Color::FromBytes(232, 62, 86, 255);
const engine::Color InfiniteColor = engine::Color::FromBytes(255, 196, 64, 255);
const engine::Color PanelColor = WidgetBuilder::PanelColor();
const engine::Color ShadowColor = engine::Color::FromBytes(0, 0, 0, 120);
const engine::Color CardColor = engine::Color::FromBytes(52, 60, 120, 255);
const engine::Color AdButtonColor = engine::Color::FromBytes(94, 196, 96, 255);
const engine::Color GoldButtonColor = engine::Color::FromBytes(250, 196, 50, 255);
const engine::Color CloseColor = WidgetBuilder::CloseColor();
// The popup is laid out at this size and shown at a fraction of it.
constexpr engine::Vector2 PopupDesignSize{1890.0f, 1720.0f};
// Shrinks 1890 by 1720 to 850.5 by 774. The offsets and font sizes inside the body are therefore
// in design units, not in those of the parent.
constexpr float PopupBodyScale = 0.45f;

// Returns the Text, empty at first, for the caller to keep or fill. It sits one level below the
// named widget, so switching off the Text's own object leaves that widget active.
engine::Text& Caption(engine::World& world, engine::GameObject& parent, const char* name,
                      engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position, float fontSize,
                      engine::Color color = engine::Color::White()) {
    engine::RectTransform& rect = WidgetBuilder::Widget(world, name, parent, anchor, size, position);
    return WidgetBuilder::Label(world, rect.GetGameObject(), "", fontSize, color);
}

void BuildIcon(engine::GameObject& root, engine::Color color) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({64.0f, 64.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(color);
    // The icon is decoration, so it must not catch clicks meant for what lies beneath it.
    image.SetRaycastTarget(false);
}

void BuildLifePopup(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::CanvasGroup>();
    // Added before its widgets exist, with the fields filled in below. LifePopup::Awake writes
    // through these references and skips empty ones, so they have to be set by the time it runs or
    // the texts stay blank.
    auto& popup = root.AddComponent<LifePopup>();

    engine::RectTransform& body = WidgetBuilder::Widget(world, "Body", root, {0.5f, 0.5f}, PopupDesignSize);
    body.GetTransform().SetLocalScale({PopupBodyScale, PopupBodyScale, 1.0f});
    engine::GameObject& card = body.GetGameObject();
    // The header, the heart and both offers hang from the card's top edge. They are children of
    // the card and not of the background, so Awake can shorten background and shadow without
    // moving them.
    const engine::Vector2 top{0.5f, 1.0f};
    popup._shadowTransform =
        WidgetBuilder::Panel(world, "Shadow", card, top, {1889.7f, 1716.0f}, {12.0f, -12.0f}, ShadowColor)
            .GetComponent<engine::RectTransform>();
    popup._backgroundTransform =
        WidgetBuilder::Panel(world, "Background", card, top, PopupDesignSize, {}, PanelColor)
            .GetComponent<engine::RectTransform>();
    popup._headerText = Caption(world, card, "Header", top, {1600.0f, 200.0f}, {0.0f, -60.0f}, 130.0f);

    engine::Image& heart =
        WidgetBuilder::Panel(world, "LifeImage", card, top, {300.0f, 300.0f}, {0.0f, -300.0f}, HeartColor);
    heart.SetRaycastTarget(false);
    popup._lifeImage = heart;
    popup._lifeAmountText = WidgetBuilder::Label(world, heart.GetGameObject(), "", 150.0f);
    popup._lifeDescText = Caption(world, card, "LifeDesc", top, {1000.0f, 140.0f}, {0.0f, -630.0f}, 100.0f);

    engine::Image& adPanel =
        WidgetBuilder::Panel(world, "GetWithAd", card, top, {1500.0f, 280.0f}, {0.0f, -820.0f}, CardColor);
    popup._lifeGetWithAd = adPanel.GetGameObject();
    // The label is fixed text, while the payout is the EarnLife(1) in
    // LifePopup::OnRewardedAdClosed; a different amount has to be changed in both places.
    engine::Button& adButton =
        WidgetBuilder::Button(world, "AdButton", adPanel.GetGameObject(), {1.0f, 0.5f}, {620.0f, 220.0f},
                              {-30.0f, 0.0f}, "+1", AdButtonColor, 110.0f);
    adButton.OnClick().Add(&popup, &LifePopup::OnGetWithAdButtonClicked);
    popup._lifeGetWithAdButton = adButton;
    // Shares the left end of the button with the preloader; LifePopup::UpdateAdButton shows the
    // one or the other, depending on whether an ad is loaded.
    engine::Image& rewarded =
        WidgetBuilder::Panel(world, "RewardedImage", adButton.GetGameObject(), {0.0f, 0.5f}, {140.0f, 140.0f},
                             {30.0f, 0.0f}, engine::Color::White());
    rewarded.SetRaycastTarget(false);
    popup._rewardedImage = rewarded;
    engine::Text& preloader = Caption(world, adButton.GetGameObject(), "Preloader", {0.0f, 0.5f},
                                      {160.0f, 160.0f}, {20.0f, 0.0f}, 110.0f);
    preloader.SetText("...");
    // The step to the parent goes from the Text up to the "Preloader" widget, so the whole widget
    // is switched and not just its label.
    popup._preloader = preloader.GetGameObject().GetTransform().Parent()->GetGameObject();
    engine::Text& adCaption = Caption(world, adPanel.GetGameObject(), "Caption", {0.0f, 0.5f},
                                      {800.0f, 220.0f}, {40.0f, 0.0f}, 90.0f);
    adCaption.SetText("Watch a video");
    popup._rewardedVideoLimitUI = WidgetBuilder::Widget(world, "RewardedVideoLimit", adPanel.GetGameObject(),
                                                        {0.5f, 0.0f}, {10.0f, 10.0f})
                                      .GetGameObject();

    engine::Image& goldPanel =
        WidgetBuilder::Panel(world, "GetWithGold", card, top, {1500.0f, 300.0f}, {0.0f, -1250.0f}, CardColor);
    // The amount and the button are children of this panel, so switching it off removes the entire
    // gold offer at once.
    popup._lifeGetWithGold = goldPanel.GetGameObject();
    popup._lifeGetWithGoldEarnAmountText =
        Caption(world, goldPanel.GetGameObject(), "EarnAmount", {0.0f, 0.5f}, {500.0f, 240.0f}, {60.0f, 0.0f},
                120.0f, HeartColor);
    engine::Button& goldButton =
        WidgetBuilder::Button(world, "GoldButton", goldPanel.GetGameObject(), {1.0f, 0.5f}, {620.0f, 240.0f},
                              {-30.0f, 0.0f}, "", GoldButtonColor, 110.0f);
    goldButton.OnClick().Add(&popup, &LifePopup::OnGetWithGoldButtonClicked);
    // The button is built with an empty label; LifePopup::Awake finds it through this reference
    // and writes the price there.
    popup._lifeGetWithGoldAmountText = goldButton.GetGameObject().GetComponentInChildren<engine::Text>();

    engine::Button& close = WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {200.0f, 200.0f},
                                                  {-20.0f, -20.0f}, "X", CloseColor, 110.0f);
    close.OnClick().Add(&popup, &LifePopup::OnCloseButtonClicked);
}

}  // namespace

// The check before each registration makes repeated calls harmless, as when BuildLifeBar runs
// after the templates were already registered elsewhere. A template registered earlier under the
// same name is kept.
void LifeUiContent::RegisterTemplates(engine::TemplateRegistry& templates) {
    if (!templates.Contains(LifePopup::TemplateName)) {
        templates.Register(LifePopup::TemplateName, &BuildLifePopup);
    }
    if (!templates.Contains(CollectLifeItemTemplate)) {
        templates.Register(CollectLifeItemTemplate,
                           [](engine::GameObject& root) { BuildIcon(root, HeartColor); });
    }
    if (!templates.Contains(CollectInfiniteLifeItemTemplate)) {
        templates.Register(CollectInfiniteLifeItemTemplate,
                           [](engine::GameObject& root) { BuildIcon(root, InfiniteColor); });
    }
}

LifeBarUI& LifeUiContent::BuildLifeBar(engine::World& world, engine::GameObject& parent,
                                       engine::Vector2 position) {
    RegisterTemplates(world.Templates());
    engine::Image& panel =
        WidgetBuilder::Panel(world, "LifeBarUI", parent, {0.0f, 1.0f}, BarSize, position, PanelColor);
    engine::GameObject& bar = panel.GetGameObject();
    auto& ui = bar.AddComponent<LifeBarUI>();
    // The bar refers to its flying icons by template name, which is why the registration comes
    // first in this method.
    ui._collectLifeItemPrefab = CollectLifeItemTemplate;
    ui._collectInfiniteLifeItemPrefab = CollectInfiniteLifeItemTemplate;

    engine::Image& heart = WidgetBuilder::Panel(world, "LifeImage", bar, {0.0f, 0.5f}, {90.0f, 90.0f},
                                                {10.0f, 0.0f}, HeartColor);
    heart.SetRaycastTarget(false);
    ui._lifeImageRectTransform = heart.GetComponent<engine::RectTransform>();
    ui._lifeAmountText =
        Caption(world, heart.GetGameObject(), "LifeAmount", {0.5f, 0.5f}, {90.0f, 90.0f}, {}, 52.0f);
    engine::Image& infinite = WidgetBuilder::Panel(world, "LifeInfinite", heart.GetGameObject(), {0.5f, 0.5f},
                                                   {60.0f, 60.0f}, {}, InfiniteColor);
    infinite.SetRaycastTarget(false);
    // Starts hidden, with the life count showing in the same heart; LifeBarUI switches it on for
    // infinite lives.
    infinite.GetGameObject().SetActive(false);
    ui._lifeInfiniteImage = infinite.GetGameObject();
    ui._lifeDescText = Caption(world, bar, "LifeDesc", {0.0f, 0.5f}, {130.0f, 90.0f}, {105.0f, 0.0f}, 40.0f);

    engine::Button& add =
        WidgetBuilder::Button(world, "LifeAddButton", bar, {1.0f, 0.5f}, {60.0f, 60.0f}, {-10.0f, 0.0f}, "+",
                              engine::Color::FromBytes(94, 196, 96, 255), 52.0f);
    // The click holds a reference that can turn out empty, not the bar itself, so a click after
    // the bar is gone does nothing. It passes MainMenu, so a popup opened from here stays until
    // the lives are full rather than leaving at the first life.
    const engine::ObjectRef<LifeBarUI> handle(ui);
    add.OnClick().Add([handle] {
        if (LifeBarUI* owner = handle.Get()) {
            owner->OnLifeButtonClicked(ShowLifePopupLocations::MainMenu);
        }
    });
    ui._lifeAddButton = add;

    engine::RectTransform& collect = WidgetBuilder::Stretched(world, "CollectLife", bar);
    ui._collectLifeItemParent = collect.GetGameObject();
    engine::Text& plus = Caption(world, collect.GetGameObject(), "CollectLifeAmount", {0.5f, 0.0f},
                                 {200.0f, 60.0f}, {}, 48.0f);
    // The amount and the area around it are switched off separately. Showing the amount takes both
    // switches, since an inactive parent hides its children.
    plus.GetGameObject().SetActive(false);
    ui._collectLifeAmountText = plus;
    ui._collectLifeItemContainer =
        WidgetBuilder::Stretched(world, "CollectLifeItems", collect.GetGameObject()).GetGameObject();
    collect.GetGameObject().SetActive(false);
    return ui;
}

}  // namespace quendle
