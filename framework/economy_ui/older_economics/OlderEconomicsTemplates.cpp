/*
 * Builds the add-on's screens, popup and shop parts as object trees in code and registers each
 * builder under its resource path. The small helpers stack up: Rect sizes an object, Part creates
 * a child with one, and the image, text and button helpers add visuals on top. A screen builder
 * then puts the screen's component on the root and fills its pointers with the parts it has just
 * made. Click handlers hold a reference to that component, which works because button and
 * component sit in the same tree. Object names matter, since parts are looked up by path.
 */
#include "framework/economy_ui/older_economics/OlderEconomicsTemplates.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/sprite/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"
#include "framework/economy_ui/older_economics/ItemCategoryPage.h"
#include "framework/economy_ui/older_economics/NorvoRateUsPopup.h"
#include "framework/economy_ui/older_economics/NorvoResultScreen.h"
#include "framework/economy_ui/older_economics/NorvoRetryScreen.h"
#include "framework/economy_ui/older_economics/NorvoShopItem.h"
#include "framework/economy_ui/older_economics/NorvoShopScreen.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

using engine::Vector2;

// The two styles differ in their colours: bright flat panels, or dark ones with gold.
struct Palette {
    // Alpha 0.96 in both styles, so a trace of what lies behind the panel shows through.
    engine::Color panel;
    // Used for declining, closing and the shop's tabs, and for the shop's rewarded button.
    engine::Color button;
    // Marks the main action of a screen, and also the countdown bar and the line under a shop tab.
    engine::Color accent;
    engine::Color text;
};

// The values are matched to the fields by position: panel, button, accent, text. All four have the
// same type, so reordering the fields would swap colours without an error.
constexpr Palette HyperCasual{{0.33f, 0.62f, 0.95f, 0.96f},
                              {1.0f, 0.78f, 0.2f, 1.0f},
                              {0.3f, 0.85f, 0.4f, 1.0f},
                              {1.0f, 1.0f, 1.0f, 1.0f}};
constexpr Palette Realistic{{0.12f, 0.11f, 0.14f, 0.96f},
                            {0.55f, 0.42f, 0.18f, 1.0f},
                            {0.85f, 0.68f, 0.3f, 1.0f},
                            {0.95f, 0.92f, 0.85f, 1.0f}};
// Black at 60 percent, so 40 percent of what is behind still shows. Both styles share it.
constexpr engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};

// Adds the component and does not look for an existing one, so it is meant for one call per
// object. Anchors are left at their defaults, and the position is an offset from them.
engine::RectTransform& Rect(engine::GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The child is created in its parent's world, and its name becomes a step in the path by which it
// can be found.
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, Vector2 position,
                         Vector2 size) {
    engine::GameObject& object = parent.GetWorld().CreateObject(name, &parent);
    Rect(object, position, size);
    return object;
}

// Raycasts are switched off, so a decorative image lying over a button does not take its clicks. A
// caller that wants the image to catch clicks has to switch them on again.
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                        engine::Color color) {
    engine::Image& image = Part(parent, name, position, size).AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Raycasts are off here too, because a button's label covers the button's whole area.
engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& text,
                      Vector2 position, Vector2 size, float fontSize, const Palette& palette) {
    engine::Text& label = Part(parent, name, position, size).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(palette.text);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

// The image is added directly and not through AddImage, which would switch off the raycasts the
// button needs. The label is a child of the same size, found later by its name or as the button's
// text. Buttons whose wording is set at run time pass an empty string.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                          Vector2 position, Vector2 size, engine::Color color, const Palette& palette) {
    engine::GameObject& object = Part(parent, name, position, size);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    AddText(object, "Label", text, {0.0f, 0.0f}, size, 56.0f, palette);
    return button;
}

// The rig gets no RectTransform. Most callers keep the object itself, while the shop takes its
// camera component.
engine::GameObject& CameraRig(engine::GameObject& root, const std::string& name) {
    engine::GameObject& rig = root.GetWorld().CreateObject(name, &root);
    rig.AddComponent<engine::Camera>().SetOrthographic(true);
    return rig;
}

// Gives the root its own RectTransform and Image, so a builder that uses it must not call Rect on
// the root as well. The dim layer stretches over the parent; the panel keeps a fixed size, which
// the shop raises to 1040 x 1960.
void Backdrop(engine::GameObject& root, const Palette& palette, Vector2 panel = {1000.0f, 1500.0f}) {
    root.AddComponent<engine::RectTransform>().StretchToParent();
    root.AddComponent<engine::Image>().SetColor(Dim);
    AddImage(root, "Panel", {0.0f, 0.0f}, panel, palette.panel);
}

// The same layout serves both styles; just the palette differs. The amounts start as 0 and +0 and
// are replaced when the screen is shown.
void BuildResultScreen(engine::GameObject& root, const Palette& palette) {
    Backdrop(root, palette);
    NorvoResultScreen& screen = root.AddComponent<NorvoResultScreen>();
    AddText(root, "Title", "Level Completed!", {0.0f, 560.0f}, {900.0f, 140.0f}, 96.0f, palette);
    screen.coinAmountText =
        &AddText(root, "CoinAmount", "0", {0.0f, 380.0f}, {600.0f, 100.0f}, 72.0f, palette);
    screen.earnAmountText =
        &AddText(root, "EarnAmount", "+0", {0.0f, 150.0f}, {600.0f, 160.0f}, 120.0f, palette);
    // The x3 is fixed text, so it does not follow a change of the multiplier by itself.
    engine::Button& multiply =
        AddButton(root, "MultiplyButton", "x3", {0.0f, -200.0f}, {700.0f, 200.0f}, palette.accent, palette);
    // A child of the button, so its position counts from the button's centre: 60 high around -70,
    // it reaches from -40 to -100, exactly the lower edge of the 200 high button.
    screen.multipliedEarnAmountText = &AddText(multiply.GetGameObject(), "MultipliedEarnAmount", "0",
                                               {0.0f, -70.0f}, {600.0f, 60.0f}, 44.0f, palette);
    // Captures the component by reference; both belong to this root, so the handler must not be
    // moved to a button that can outlive the screen.
    multiply.OnClick().Add([&screen] { screen.OnRewardedButtonClicked(); });
    AddButton(root, "NoThanksButton", "No, thanks", {0.0f, -480.0f}, {500.0f, 140.0f}, palette.button,
              palette)
        .OnClick()
        .Add([&screen] { screen.OnRejectOfferButtonClicked(); });
    screen._camerasParent = &CameraRig(root, "ResultScreenCameras");
}

void BuildRetryScreen(engine::GameObject& root, const Palette& palette) {
    Backdrop(root, palette);
    NorvoRetryScreen& screen = root.AddComponent<NorvoRetryScreen>();
    screen._middleText =
        &AddText(root, "MiddleText", "Second\nChance?", {0.0f, 400.0f}, {900.0f, 300.0f}, 96.0f, palette);
    AddImage(root, "DurationBG", {0.0f, 100.0f}, {800.0f, 60.0f}, Dim);
    // Same place and size as the track behind it, so the emptied part of the bar uncovers the
    // track.
    screen._durationFGImage = &AddImage(root, "DurationFG", {0.0f, 100.0f}, {800.0f, 60.0f}, palette.accent);
    // With the filled type, the countdown changes just the fill amount and the bar is cut along
    // its width, while its rect stays 800 wide.
    screen._durationFGImage->SetType(engine::Image::Type::Filled);
    screen._durationFGImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    engine::Button& rewarded =
        AddButton(root, "RewardedButton", "", {0.0f, -200.0f}, {700.0f, 200.0f}, palette.accent, palette);
    // Finds the label AddButton has made. It is the one text below this button; a second one would
    // make the lookup depend on order.
    screen._rewardedText = rewarded.GetGameObject().GetComponentInChildren<engine::Text>(true);
    rewarded.OnClick().Add([&screen] { screen.OnRewardedButtonClicked(); });
    AddButton(root, "RejectButton", "No, thanks", {0.0f, -480.0f}, {500.0f, 140.0f}, palette.button, palette)
        .OnClick()
        .Add([&screen] { screen.OnRejectButtonClicked(); });
    screen._camerasParent = &CameraRig(root, "RetryScreenCameras");
}

// The page holds six tiles: three columns take 3 x 260 + 2 x 30 = 840 of 900, and two rows take 2
// x 280 + 30 = 590 of 620. A fourth column would need 1130. Changing the cell size or spacing
// changes how many fit.
void BuildShopPage(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({900.0f, 620.0f});
    auto& grid = root.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({260.0f, 280.0f});
    grid.SetSpacing({30.0f, 30.0f});
}

// The root has the size of a grid cell, so the two sizes should be changed together.
void BuildShopItem(engine::GameObject& root) {
    Rect(root, {0.0f, 0.0f}, {260.0f, 280.0f});
    engine::Image& background = root.AddComponent<engine::Image>();
    background.SetColor({1.0f, 1.0f, 1.0f, 0.25f});
    NorvoShopItem& tile = root.AddComponent<NorvoShopItem>();
    // The button sits on the root, so the whole tile reacts. The pictures above it ignore raycasts
    // and let the click through, the locked cover included.
    tile._itemButton = &root.AddComponent<engine::Button>();
    tile._itemButton->SetTargetGraphic(&background);
    tile._itemImage = &AddImage(root, "ItemImage", {0.0f, 0.0f}, {200.0f, 200.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    tile._lockedImage =
        &AddImage(root, "LockedImage", {0.0f, 0.0f}, {260.0f, 280.0f}, {0.1f, 0.1f, 0.1f, 0.8f});
    // Ten units larger than the tile each way, so it stands out by 5 on every side as a frame.
    tile._selectedImage =
        &AddImage(root, "SelectedImage", {0.0f, 0.0f}, {270.0f, 290.0f}, {1.0f, 0.9f, 0.2f, 0.5f});
    // Placed in the upper right corner: 95 + 30 = 125 of 130 across and 105 + 30 = 135 of 140 up,
    // which leaves a margin of 5.
    tile._usedImage = &AddImage(root, "UsedImage", {95.0f, 105.0f}, {60.0f, 60.0f}, {0.3f, 0.9f, 0.3f, 1.0f});
}

void BuildPageTick(engine::GameObject& root) {
    Rect(root, {0.0f, 0.0f}, {40.0f, 40.0f});
    engine::Image& image = root.AddComponent<engine::Image>();
    image.SetColor({1.0f, 1.0f, 1.0f, 0.4f});
    engine::Toggle& toggle = root.AddComponent<engine::Toggle>();
    // The inner square is the toggle's graphic for the on state; the fainter 40 x 40 square around
    // it stays visible as the empty tick.
    toggle.SetGraphic(&AddImage(root, "On", {0.0f, 0.0f}, {30.0f, 30.0f}, {1.0f, 1.0f, 1.0f, 1.0f}));
}

// Builds one rarity's page: a masked scroll view whose content lays the item grids side by side,
// with a row of page ticks underneath. The grids, tiles and ticks are not created here; the page
// gets their template paths.
ItemCategoryPage& BuildCategoryPage(engine::GameObject& root, ItemRarity rarity) {
    engine::GameObject& object =
        Part(root, std::string(RarityName(rarity)) + "Page", {0.0f, 100.0f}, {900.0f, 700.0f});
    ItemCategoryPage& page = object.AddComponent<ItemCategoryPage>();
    page._itemRarity = rarity;
    // Exactly as large as the item grid, 900 x 620, so one grid fills the view and its neighbours
    // start at the edge.
    engine::GameObject& view = Part(object, "ScrollView", {0.0f, 30.0f}, {900.0f, 620.0f});
    // The pages beside the one shown stay out of sight.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    engine::GameObject& content = Part(view, "Content", {0.0f, 0.0f}, {900.0f, 620.0f});
    content.AddComponent<engine::HorizontalLayoutGroup>();
    scroll.SetContent(content.GetComponent<engine::RectTransform>());
    page._horizontalScrollSnap = &view.AddComponent<engine::PagedScrollView>();
    page._contentParent = content.GetComponent<engine::RectTransform>();
    engine::GameObject& ticks = Part(object, "PageTicks", {0.0f, -320.0f}, {600.0f, 50.0f});
    ticks.AddComponent<engine::HorizontalLayoutGroup>();
    ticks.AddComponent<engine::ToggleGroup>();
    page._pageTickToggleParent = ticks.GetComponent<engine::RectTransform>();
    // These are registry keys and not objects, so they have to stay the same constants that
    // Register uses.
    page._itemsGridLayoutRectTransform = OlderEconomicsTemplates::ShopPage;
    page._shopItem = OlderEconomicsTemplates::ShopItem;
    page._pageTickToggle = OlderEconomicsTemplates::PageTick;
    return page;
}

// Builds the preview, one tab and category page per rarity, and the buttons. Arrays in the screen
// are indexed by the rarity's number, so tab, page and placeholder of one rarity share an index.
void BuildShopScreen(engine::GameObject& root, const Palette& palette) {
    Backdrop(root, palette, {1040.0f, 1960.0f});
    NorvoShopScreen& shop = root.AddComponent<NorvoShopScreen>();
    AddText(root, "Title", "Shop", {0.0f, 880.0f}, {600.0f, 140.0f}, 96.0f, palette);
    shop._itemPreviewImage =
        &AddImage(root, "ItemPreviewImage", {0.0f, 700.0f}, {200.0f, 200.0f}, {1, 1, 1, 1});
    shop._itemPreview3DRawImage =
        &Part(root, "ItemPreview3D", {0.0f, 700.0f}, {200.0f, 200.0f}).AddComponent<engine::RawImage>();
    // Both previews occupy the same spot. The 3D one starts disabled, so the flat image is the one
    // in view at first.
    shop._itemPreview3DRawImage->SetEnabled(false);
    shop._previewCamera = CameraRig(root, "ShopPreviewCamera").GetComponent<engine::Camera>();
    // The names are in the order of the rarity numbers, which must lie between 0 and 2 to stay
    // within these arrays.
    const std::array<const char*, 3> names{"CommonToggle", "RareToggle", "EpicToggle"};
    std::array<engine::Toggle*, 3> tabs{};
    for (const ItemRarity rarity : AllRarities) {
        const auto i = static_cast<std::size_t>(rarity);
        // The tabs are centred at -300, 0 and 300; at 280 wide they leave gaps of 20.
        engine::GameObject& tab =
            Part(root, names[i], {-300.0f + 300.0f * static_cast<float>(i), 530.0f}, {280.0f, 110.0f});
        engine::Image& image = tab.AddComponent<engine::Image>();
        image.SetColor(palette.button);
        tabs[i] = &tab.AddComponent<engine::Toggle>();
        // The on state is a line along the tab's lower edge: 10 high around -50 it ends at -55,
        // half of the tab's height of 110.
        tabs[i]->SetGraphic(&AddImage(tab, "On", {0.0f, -50.0f}, {280.0f, 10.0f}, palette.accent));
        AddText(tab, "Label", std::string(RarityName(rarity)), {0.0f, 0.0f}, {280.0f, 110.0f}, 52.0f,
                palette);
        shop._toggleObjects[i] = tab;
        shop._itemCategories[i] = BuildCategoryPage(root, rarity);
        shop._itemPreviewPlaceholders[i] =
            "NorvoGameEconomics/Placeholders/" + std::string(RarityName(rarity));
    }
    // The loop fills the tabs by rarity number, so these fixed indexes rely on the same order as
    // the names above.
    shop._commonToggle = tabs[0];
    shop._rareToggle = tabs[1];
    shop._epicToggle = tabs[2];
    // The buy and close buttons are handed over as pointers with no handler attached here, while
    // the rewarded button gets its handler below.
    shop._buyButton =
        &AddButton(root, "BuyButton", "", {-230.0f, -620.0f}, {420.0f, 180.0f}, palette.accent, palette);
    shop._buyButtonPriceText = shop._buyButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    engine::Button& rewarded =
        AddButton(root, "RewardedButton", "", {230.0f, -620.0f}, {420.0f, 180.0f}, palette.button, palette);
    shop._rewardedButtonPriceText = rewarded.GetGameObject().GetComponentInChildren<engine::Text>(true);
    rewarded.OnClick().Add([&shop] { shop.OnRewardedButtonClicked(); });
    shop._closeButton =
        &AddButton(root, "CloseButton", "X", {430.0f, 880.0f}, {120.0f, 120.0f}, palette.button, palette);
    shop._buttons = {shop._buyButton, &rewarded, shop._closeButton};
}

// Takes no palette: the popup looks the same in both styles, so it can be registered directly
// without a wrapping lambda.
void BuildRateUsPopup(engine::GameObject& root) {
    const Palette& palette = HyperCasual;
    Rect(root, {0.0f, 0.0f}, {900.0f, 700.0f});
    root.AddComponent<engine::Image>().SetColor(palette.panel);
    NorvoRateUsPopup& popup = root.AddComponent<NorvoRateUsPopup>();
    // Created with zero size, so it covers nothing until its rect is enlarged.
    popup._backgroundImage = &AddImage(root, "Background", {0.0f, 0.0f}, {0.0f, 0.0f}, Dim);
    // Reverses what AddImage has set, so that this image can take clicks instead of passing them
    // to what lies behind.
    popup._backgroundImage->SetRaycastTarget(true);
    AddText(root, "Question", "Enjoying the game?\nRate us!", {0.0f, 150.0f}, {800.0f, 300.0f}, 72.0f,
            palette);
    popup._yesButton =
        &AddButton(root, "YesButton", "Yes", {-200.0f, -200.0f}, {320.0f, 150.0f}, palette.accent, palette);
    popup._noButton =
        &AddButton(root, "NoButton", "No", {200.0f, -200.0f}, {320.0f, 150.0f}, palette.button, palette);
    popup._camerasParent = &CameraRig(root, "RateUsCameras");
}

}  // namespace

// Has to run before one of these paths is requested. The lambdas exist to bind a palette to a
// builder that serves both styles; the builders with a single look are passed as they are.
void OlderEconomicsTemplates::Register(engine::TemplateRegistry& templates) {
    using C = GameEconomicsController;
    // The controller's template is a bare object with just the component.
    templates.Register(C::TemplatePath,
                       [](engine::GameObject& root) { root.AddComponent<GameEconomicsController>(); });
    templates.Register(C::HyperCasualUILevelCompletePrefabPath,
                       [](engine::GameObject& root) { BuildResultScreen(root, HyperCasual); });
    templates.Register(C::RealisticUILevelCompletePrefabPath,
                       [](engine::GameObject& root) { BuildResultScreen(root, Realistic); });
    templates.Register(C::HyperCasualUILevelFailPrefabPath,
                       [](engine::GameObject& root) { BuildRetryScreen(root, HyperCasual); });
    templates.Register(C::RealisticUILevelFailPrefabPath,
                       [](engine::GameObject& root) { BuildRetryScreen(root, Realistic); });
    templates.Register(C::HyperCasualUIShopPrefabPath,
                       [](engine::GameObject& root) { BuildShopScreen(root, HyperCasual); });
    templates.Register(C::RealisticUIShopPrefabPath,
                       [](engine::GameObject& root) { BuildShopScreen(root, Realistic); });
    templates.Register(C::RateUsPopupPrefabPath, &BuildRateUsPopup);
    // The category pages store these same three keys, so a page can create its parts once they are
    // registered.
    templates.Register(ShopPage, &BuildShopPage);
    templates.Register(ShopItem, &BuildShopItem);
    templates.Register(PageTick, &BuildPageTick);
}

}  // namespace NorvoExternals::NorvoGameEconomics
