/*
 * Builds the store screens, the purchase and no-gold popups, the top bar and the flying coin out
 * of widgets in code. AddTemplates registers one builder per template and tells the popup
 * controller the popups' names. A screen's builder fills a root object, adds the screen component
 * and stores the widgets it made in that component's fields, which the screen code then uses. Two
 * orders carry meaning: siblings made later are drawn on top, and product buttons must be made in
 * the order of the screen's product table, because each one appends its price label to a shared
 * list.
 */
#include "game/store/screens/StoreScreensContent.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/popups/PopupController.h"
#include "game/store/screens/NoGoldWarningPopup.h"
#include "game/store/screens/PurchaseResponsePopup.h"
#include "game/store/screens/PurchaseValidatingPopup.h"
#include "game/store/screens/StorePage.h"
#include "game/store/screens/StorePopup.h"
#include "game/store/screens/TopBarUI.h"

namespace quendle {
namespace {

const engine::Color PanelColor = WidgetBuilder::PanelColor();
const engine::Color SlotColor = engine::Color::FromBytes(52, 60, 112, 255);
const engine::Color GoldColor = engine::Color::FromBytes(250, 196, 50, 255);
const engine::Color BuyColor = engine::Color::FromBytes(94, 196, 96, 255);
const engine::Color MemberColor = engine::Color::FromBytes(160, 110, 230, 255);
const engine::Color BadgeColor = engine::Color::FromBytes(230, 60, 60, 255);
const engine::Color ShadeColor = engine::Color::FromBytes(0, 0, 0, 160);
// Anchor points as fractions of the parent: x runs from 0 at the left to 1 at the right, y from 0
// at the bottom to 1 at the top. Offsets follow the same directions, so a widget hung from Top or
// TopLeft moves down with a negative y.
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 TopLeft{0.0f, 1.0f};
constexpr engine::Vector2 TopRight{1.0f, 1.0f};
// The scene text of a price label until the store knows the price.
constexpr const char* PricePlaceholder = "BUY";

template <typename Screen>
using Handler = void (Screen::*)();

template <typename Screen>
struct Product {
    // Becomes the button object's name; the store id is not kept here, since the screen finds it
    // by the label's position in its product table.
    const char* name;
    const char* caption;
    Handler<Screen> handler;
};

// A buy button with its caption on top and its price label ("Price") below; in a grid the layout
// places it, in a row it sits where `anchor` and `offset` say.
template <typename Screen>
void AddProduct(engine::GameObject& parent, const Product<Screen>& product, Screen& screen,
                engine::Vector2 size, engine::Vector2 anchor = Centre, engine::Vector2 offset = {}) {
    engine::World& world = parent.GetWorld();
    engine::Button& button = WidgetBuilder::Button(world, product.name, parent, anchor, size, offset,
                                                   product.caption, BuyColor, 44.0f);
    // Done while the caption is the only text under the button, so the search cannot find the
    // price label.
    button.GetGameObject().GetComponentInChildren<engine::Text>()->SetAlignment(
        engine::TextAnchor::UpperCenter);
    // The price takes the lower 40 percent of the button: 76 of 190 units for a grid button on the
    // page, 56 of 140 for the beginner bundle, 224 of 560 on the popup.
    engine::RectTransform& price = WidgetBuilder::Widget(world, "Price", button.GetGameObject(), {0.5f, 0.0f},
                                                         {size.x, size.y * 0.4f}, {0.0f, 10.0f});
    // The label's index is the number of products added before it, and StoreScreen::RefreshPrices
    // uses that index to look up the store id. A button added out of order would show another
    // product's price.
    screen._goldPriceTextList.emplace_back(
        &WidgetBuilder::Label(world, price.GetGameObject(), PricePlaceholder, 48.0f));
    button.OnClick().Add(&screen, product.handler);
}

// The gold counter, the "+amount" label above it, the close button and, over everything, the
// layer the coins fly in and the spinner; shared by both store screens.
void AddCommon(engine::GameObject& card, StoreScreen& screen, engine::Vector2 goldAt, float scale) {
    // goldAt is in the card's own units and is not multiplied by scale: callers pass {40, -150}
    // with scale 1 and {80, -300} with scale 2.
    engine::World& world = card.GetWorld();
    engine::Image& icon = WidgetBuilder::Panel(world, "GoldIcon", card, TopLeft,
                                               {100.0f * scale, 100.0f * scale}, goldAt, GoldColor);
    icon.SetRaycastTarget(false);
    screen._goldIcon = icon.GetComponent<engine::RectTransform>();
    engine::RectTransform& gold =
        WidgetBuilder::Widget(world, "GoldText", card, TopLeft, {300.0f * scale, 100.0f * scale},
                              {goldAt.x + 120.0f * scale, goldAt.y});
    screen._goldText = WidgetBuilder::Label(world, gold.GetGameObject(), "0", 64.0f * scale);
    engine::RectTransform& amountHolder =
        WidgetBuilder::Widget(world, "CollectAmount", card, TopLeft, {300.0f * scale, 100.0f * scale},
                              {goldAt.x + 120.0f * scale, goldAt.y - 100.0f * scale});
    engine::Text& amount =
        WidgetBuilder::Label(world, amountHolder.GetGameObject(), "", 56.0f * scale, GoldColor);
    // Starts hidden with no text; the screen hands this label to CoinFlight::PlayLabel whenever
    // its gold changes.
    amount.GetGameObject().SetActive(false);
    screen._amountText = amount;
    engine::Button& close =
        WidgetBuilder::Button(world, "CloseButton", card, TopRight, {120.0f * scale, 120.0f * scale},
                              {-20.0f * scale, -20.0f * scale}, "X", WidgetBuilder::CloseColor());
    close.OnClick().Add(&screen, &StoreScreen::OnCloseButtonClicked);
    // Made after the counter and the close button, so that coins pass in front of them.
    engine::RectTransform& coins = WidgetBuilder::Stretched(world, "Coins", card);
    screen._coinParent = coins;
    screen._coinTemplate = StoreScreensContent::CoinTemplate;
    // Last of all, so that while it is active it lies over the whole card. The zero size is only a
    // start value: StretchToParent sets the real extent.
    engine::Image& spinner =
        WidgetBuilder::Panel(world, "Preloader", card, Centre, {0.0f, 0.0f}, {}, ShadeColor);
    spinner.GetComponent<engine::RectTransform>()->StretchToParent();
    WidgetBuilder::Label(world, spinner.GetGameObject(), "...", 120.0f * scale);
    spinner.GetGameObject().SetActive(false);
    screen._preloader = spinner.GetGameObject();
}

// The free-gold slot's button: its countdown, its claim label and its warning badge.
void AddFreeGoldButton(engine::GameObject& slot, StoreScreen& screen, engine::Vector2 size, float scale) {
    engine::World& world = slot.GetWorld();
    engine::Button& button = WidgetBuilder::Button(world, "FreeGoldButton", slot, {1.0f, 0.5f}, size,
                                                   {-20.0f * scale, 0.0f}, "", GoldColor);
    button.OnClick().Add(&screen, &StoreScreen::OnFreeGoldButtonClicked);
    screen._freeGoldButton = button;
    // Countdown and claim label both fill the button and would overprint each other if both were
    // active; StoreScreen::SetFreeGoldButton shows one at a time.
    engine::RectTransform& countdown = WidgetBuilder::Stretched(world, "Countdown", button.GetGameObject());
    screen._freeGoldCountdownText =
        WidgetBuilder::Label(world, countdown.GetGameObject(), "", 48.0f * scale, engine::Color::Black());
    engine::RectTransform& claim = WidgetBuilder::Stretched(world, "Claim", button.GetGameObject());
    WidgetBuilder::Label(world, claim.GetGameObject(), "CLAIM", 52.0f * scale, engine::Color::Black());
    screen._freeGoldClaimText = claim.GetGameObject();
    engine::Image& badge =
        WidgetBuilder::Panel(world, "Warning", button.GetGameObject(), TopRight,
                             {50.0f * scale, 50.0f * scale}, {10.0f * scale, 10.0f * scale}, BadgeColor);
    badge.SetRaycastTarget(false);
    WidgetBuilder::Label(world, badge.GetGameObject(), "!", 40.0f * scale);
    // StoreScreen::SetUpFreeGold turns it on, and only when the gold can be claimed and
    // IsWarningRequired agrees.
    badge.GetGameObject().SetActive(false);
    screen._freeGoldWarning = badge.GetComponent<engine::RectTransform>();
}

// A row of the store page's list, `height` high.
engine::Image& PageSlot(engine::GameObject& content, const char* name, float height, const char* caption) {
    engine::World& world = content.GetWorld();
    engine::Image& slot = WidgetBuilder::Panel(world, name, content, Top, {0.0f, height}, {}, SlotColor);
    // The list's layout group and its size fitter work from preferred heights, so without this
    // value the row's height would not count.
    slot.GetGameObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(height);
    // Grids pass null: their layout group arranges the slot's children as cells, and a title would
    // take up the first one.
    if (caption != nullptr) {
        engine::RectTransform& title = WidgetBuilder::Widget(world, "Title", slot.GetGameObject(),
                                                             {0.0f, 0.5f}, {520.0f, height}, {30.0f, 0.0f});
        WidgetBuilder::Label(world, title.GetGameObject(), caption, 52.0f)
            .SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    return slot;
}

engine::GameObject& PageGrid(engine::GameObject& content, const char* name, int rows) {
    // Three cells, their gaps and the padding fill the list's 960 units; wider ones ran past the card.
    constexpr engine::Vector2 Cell{288.0f, 190.0f};
    constexpr float Gap = 16.0f;
    // One gap above, between and below the rows: for two rows 190 * 2 + 16 * 3 = 428.
    const float height = Cell.y * static_cast<float>(rows) + Gap * static_cast<float>(rows + 1);
    engine::Image& slot = PageSlot(content, name, height, nullptr);
    auto& grid = slot.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(Cell);
    grid.SetSpacing({Gap, Gap});
    // Side padding is twice the gap: 3 * 288 + 2 * 16 + 2 * 32 = 960, which is the view's 1000
    // units less 20 of list padding on each side.
    grid.SetPadding({Gap * 2.0f, Gap * 2.0f, Gap, Gap});
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    return slot.GetGameObject();
}

void BuildStorePage(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card = WidgetBuilder::PopupCard(root, {1000.0f, 1800.0f}, PanelColor, "STORE");
    auto& page = root.AddComponent<StorePage>();

    // The view begins 280 units down, below the gold counter that ends at 150 + 100 = 250, and its
    // 1500 units end at 1780, 20 above the card's lower edge.
    engine::RectTransform& view =
        WidgetBuilder::Widget(world, "ScrollView", card, Top, {1000.0f, 1500.0f}, {0.0f, -280.0f});
    // Clips rows that are scrolled beyond the view; they would otherwise be drawn over the card's
    // header.
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll.SetViewport(&view);
    auto& content =
        world.CreateObject("Content", &view.GetGameObject()).AddComponent<engine::RectTransform>();
    // Stretched along the view's top edge with its pivot there: the width follows the view and a
    // growing list extends downwards.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot(Top);
    content.SetSizeDelta({0.0f, 0.0f});
    scroll.SetContent(&content);
    auto& layout = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({20.0f, 20.0f, 30.0f, 20.0f});
    layout.SetSpacing(12.0f);
    // Keeps spare height from being shared out, so rows stay at the heights they ask for.
    layout.SetChildForceExpandHeight(false);
    // Makes the content as tall as its rows. With all five rows that is 150 + 150 + 170 + 428 +
    // 428 = 1326, plus 4 * 12 of spacing and 30 + 20 of padding: 1424, which fits in the 1500 high
    // view.
    content.GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    page._scrollRect = scroll;
    page._verticalLayoutGroup = layout;
    engine::GameObject& items = content.GetGameObject();

    // Rows appear from top to bottom in the order they are made here. Hiding one with SetActive
    // takes it out of the layout, and the rows below move up.
    engine::GameObject& membership =
        PageSlot(items, "SubscriptionItem", 150.0f, "Membership").GetGameObject();
    WidgetBuilder::Button(world, "SubscriptionButton", membership, {1.0f, 0.5f}, {300.0f, 110.0f},
                          {-20.0f, 0.0f}, "VIP", MemberColor)
        .OnClick()
        .Add(static_cast<StoreScreen*>(&page), &StoreScreen::OnSubscriptionButtonClicked);
    page._subscriptionItem = membership;

    engine::GameObject& freeGold = PageSlot(items, "FreeGoldItem", 150.0f, "Free Gold").GetGameObject();
    AddFreeGoldButton(freeGold, page, {300.0f, 110.0f}, 1.0f);
    page._freeGoldItem = freeGold;

    engine::GameObject& beginner =
        PageSlot(items, "BeginnerBundleItem", 170.0f, "Beginner Bundle").GetGameObject();
    // At the row's right end, as the other rows' buttons are: centred it covered the row's title.
    AddProduct<StorePage>(beginner, {"BeginnerBundle", "Beginner", &StorePage::OnBuyBeginnerBundleClicked},
                          page, {300.0f, 140.0f}, {1.0f, 0.5f}, {-20.0f, 0.0f});
    page._beginnerBundleItem = beginner;

    // Five bundles in two rows of three, so the sixth cell stays empty. They take price labels 1
    // to 5, after the beginner bundle's 0 and before the gold packs' 6 to 11.
    engine::GameObject& bundles = PageGrid(items, "Bundles", 2);
    for (const Product<StorePage>& product : std::vector<Product<StorePage>>{
             {"MasterBundle", "Master", &StorePage::OnBuyMasterBundleClicked},
             {"SuperBundle", "Super", &StorePage::OnBuySuperBundleClicked},
             {"MegaBundle", "Mega", &StorePage::OnBuyMegaBundleClicked},
             {"GiantBundle", "Giant", &StorePage::OnBuyGiantBundleClicked},
             {"LegendaryBundle", "Legendary", &StorePage::OnBuyLegendaryBundleClicked}}) {
        // The size repeats the grid's cell because AddProduct works out the price box from it, not
        // from the cell the layout assigns later.
        AddProduct(bundles, product, page, {288.0f, 190.0f});
    }
    engine::GameObject& packs = PageGrid(items, "GoldPacks", 2);
    for (const Product<StorePage>& product :
         std::vector<Product<StorePage>>{{"Gold150", "150", &StorePage::OnBuyGold150Clicked},
                                         {"Gold500", "500", &StorePage::OnBuyGold500Clicked},
                                         {"Gold1000", "1,000", &StorePage::OnBuyGold1000Clicked},
                                         {"Gold2000", "2,000", &StorePage::OnBuyGold2000Clicked},
                                         {"Gold4000", "4,000", &StorePage::OnBuyGold4000Clicked},
                                         {"Gold8000", "8,000", &StorePage::OnBuyGold8000Clicked}}) {
        AddProduct(packs, product, page, {288.0f, 190.0f});
    }
    // Goes on the card, not into the list, so the counter and close button stay put while the list
    // scrolls, and comes last so that the spinner covers the list too.
    AddCommon(card, page, {40.0f, -150.0f}, 1.0f);
}

// The second store popup's card is laid out in units twice the page's, drawn at half size.
void BuildStorePopup(engine::GameObject& root) {
    constexpr float Units = 0.5f;
    engine::World& world = root.GetWorld();
    engine::RectTransform& rootRect = root.AddComponent<engine::RectTransform>();
    rootRect.StretchToParent();
    // StoreScreen::SetSpinner looks for this group on the screen's own object, so it belongs on
    // the root; without it a purchase would show the spinner but leave the buttons active.
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<StorePopup>();
    engine::RectTransform& scaled =
        WidgetBuilder::Widget(world, "Body", root, Centre, {StorePopup::CardWidth, StorePopup::CardHeight});
    // 1890 by 2780 units come out as 945 by 1390. StorePopup can go on using the unscaled units
    // when it moves slots and resizes the card.
    scaled.GetTransform().SetLocalScale({Units, Units, 1.0f});
    engine::GameObject& body = scaled.GetGameObject();
    // Made before the background so that it lies behind it; the offset lets it show at the right
    // and lower edges.
    engine::Image& shadow =
        WidgetBuilder::Panel(world, "Shadow", body, Top, {StorePopup::CardWidth, StorePopup::CardHeight},
                             {16.0f, -16.0f}, ShadeColor);
    shadow.SetRaycastTarget(false);
    popup._shadow = shadow.GetComponent<engine::RectTransform>();
    engine::Image& background = WidgetBuilder::Panel(
        world, "Background", body, Top, {StorePopup::CardWidth, StorePopup::CardHeight}, {}, PanelColor);
    popup._background = background.GetComponent<engine::RectTransform>();
    // The packs and slots are children of the background and anchored to its top edge, so they
    // keep their distance from that edge when ArrangeSlots shortens the card.
    engine::GameObject& card = background.GetGameObject();
    engine::RectTransform& header =
        WidgetBuilder::Widget(world, "Header", card, Top, {1200.0f, 240.0f}, {0.0f, -40.0f});
    WidgetBuilder::Label(world, header.GetGameObject(), "STORE", 160.0f);

    // Two cells and a gap take 2 * 800 + 40 = 1640 of the 1700 units, so a row holds two packs.
    // Two rows take 1160 and end at 420 + 1160 = 1580, above the first slot at 1700.
    engine::RectTransform& packs =
        WidgetBuilder::Widget(world, "GoldPacks", card, Top, {1700.0f, 1200.0f}, {0.0f, -420.0f});
    auto& grid = packs.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({800.0f, 560.0f});
    grid.SetSpacing({40.0f, 40.0f});
    for (const Product<StorePopup>& product :
         std::vector<Product<StorePopup>>{{"Gold1", "Gold 1", &StorePopup::OnBuyGold1Clicked},
                                          {"Gold5", "Gold 5", &StorePopup::OnBuyGold5Clicked},
                                          {"Gold10", "Gold 10", &StorePopup::OnBuyGold10Clicked},
                                          {"Gold30", "Gold 30", &StorePopup::OnBuyGold30Clicked}}) {
        AddProduct(packs.GetGameObject(), product, popup, {800.0f, 560.0f});
    }
    // Slots repeat every SlotHeight = 315 units, of which the panel uses 285 and 30 are the gap.
    // The y values are -1700, -2015 and -2330, so moving a slot up by SlotHeight in ArrangeSlots
    // puts it exactly where the one above it was.
    const auto slot = [&](const char* name, float y, const char* caption) -> engine::GameObject& {
        engine::Image& panel = WidgetBuilder::Panel(
            world, name, card, Top, {1700.0f, StorePopup::SlotHeight - 30.0f}, {0.0f, y}, SlotColor);
        engine::RectTransform& title = WidgetBuilder::Widget(world, "Title", panel.GetGameObject(),
                                                             {0.0f, 0.5f}, {900.0f, 200.0f}, {60.0f, 0.0f});
        WidgetBuilder::Label(world, title.GetGameObject(), caption, 100.0f)
            .SetAlignment(engine::TextAnchor::MiddleLeft);
        return panel.GetGameObject();
    };
    engine::GameObject& membership = slot("SubscriptionItem", -1700.0f, "Membership");
    WidgetBuilder::Button(world, "SubscriptionButton", membership, {1.0f, 0.5f}, {600.0f, 220.0f},
                          {-40.0f, 0.0f}, "VIP", MemberColor, 100.0f)
        .OnClick()
        .Add(static_cast<StoreScreen*>(&popup), &StoreScreen::OnSubscriptionButtonClicked);
    popup._subscriptionItem = membership;
    engine::GameObject& freeGold = slot("FreeGoldItem", -1700.0f - StorePopup::SlotHeight, "Free Gold");
    // Scale 2 makes up for the body's half size: the badge of 100 units is drawn at 50, as on the
    // page.
    AddFreeGoldButton(freeGold, popup, {600.0f, 220.0f}, 2.0f);
    popup._freeGoldItem = freeGold;
    engine::GameObject& rewarded =
        slot("RewardedGoldItem", -1700.0f - 2.0f * StorePopup::SlotHeight, "25 Gold");
    popup._rewardedGoldItem = rewarded.GetComponent<engine::RectTransform>();
    engine::Button& watch = WidgetBuilder::Button(world, "WatchButton", rewarded, {1.0f, 0.5f},
                                                  {600.0f, 220.0f}, {-40.0f, 0.0f}, "", BuyColor);
    watch.OnClick().Add(&popup, &StorePopup::OnWatchRewardedClicked);
    popup._watchRewardedButton = watch;
    popup._watchRewardedImage = watch.GetComponent<engine::Image>();
    engine::RectTransform& videoIcon =
        WidgetBuilder::Widget(world, "Icon", watch.GetGameObject(), Centre, {200.0f, 200.0f});
    WidgetBuilder::Label(world, videoIcon.GetGameObject(), "VIDEO", 80.0f, engine::Color::Black());
    popup._watchRewardedIcon = videoIcon.GetGameObject();
    // Shares the centre of the button with the icon; SetWatchButton shows the icon when a video is
    // loaded and this one otherwise.
    engine::RectTransform& watchSpinner =
        WidgetBuilder::Widget(world, "Preloader", watch.GetGameObject(), Centre, {200.0f, 200.0f});
    WidgetBuilder::Label(world, watchSpinner.GetGameObject(), "...", 80.0f, engine::Color::Black());
    popup._watchRewardedPreloader = watchSpinner.GetGameObject();
    AddCommon(card, popup, {80.0f, -300.0f}, 2.0f);
}

void BuildCoin(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({60.0f, 60.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(GoldColor);
    // Coins fly over buttons, so they must not catch taps meant for them.
    image.SetRaycastTarget(false);
}

// A card with a header and its buttons in a row at the bottom.
engine::GameObject& SmallCard(engine::GameObject& root, const char* header) {
    return WidgetBuilder::PopupCard(root, {900.0f, 800.0f}, PanelColor, header);
}

engine::Button& CardButton(engine::GameObject& card, const char* name, float x, const char* caption,
                           engine::Color color) {
    // x is measured from the middle of the card's lower edge. With 360 wide buttons, -210 and 210
    // cover -390 to -30 and 30 to 390, which leaves 60 between them and stays inside the 900 wide
    // card.
    return WidgetBuilder::Button(card.GetWorld(), name, card, {0.5f, 0.0f}, {360.0f, 160.0f}, {x, 60.0f},
                                 caption, color, 64.0f);
}

void BuildNoGoldWarning(engine::GameObject& root) {
    engine::GameObject& card = SmallCard(root, "Not enough gold!");
    auto& popup = root.AddComponent<NoGoldWarningPopup>();
    engine::RectTransform& body =
        WidgetBuilder::Widget(root.GetWorld(), "Message", card, Centre, {800.0f, 200.0f}, {0.0f, 60.0f});
    WidgetBuilder::Label(root.GetWorld(), body.GetGameObject(), "Get more gold in the store.", 56.0f);
    CardButton(card, "CloseButton", -210.0f, "Close", WidgetBuilder::CloseColor())
        .OnClick()
        .Add(&popup, &NoGoldWarningPopup::OnCloseButtonClicked);
    CardButton(card, "StoreButton", 210.0f, "Store", GoldColor)
        .OnClick()
        .Add(&popup, &NoGoldWarningPopup::OnStoreButtonClicked);
}

void BuildPurchaseValidating(engine::GameObject& root) {
    // No header text and no button: this builder gives the player nothing to press while the
    // purchase is processed.
    engine::GameObject& card = SmallCard(root, "");
    auto& popup = root.AddComponent<PurchaseValidatingPopup>();
    engine::RectTransform& text =
        WidgetBuilder::Widget(root.GetWorld(), "ProcessingText", card, Centre, {800.0f, 300.0f});
    popup.ProcessingText =
        WidgetBuilder::Label(root.GetWorld(), text.GetGameObject(), "Processing...", 72.0f);
}

void BuildPurchaseResponse(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card = SmallCard(root, "");
    auto& popup = root.AddComponent<PurchaseResponsePopup>();
    popup.SuccessColor = BuyColor;
    popup.FailColor = BadgeColor;
    engine::Image& image = WidgetBuilder::Panel(world, "PurchaseResponseImage", card, Centre,
                                                {220.0f, 220.0f}, {0.0f, 160.0f}, engine::Color::White());
    image.SetRaycastTarget(false);
    popup.PurchaseResponseImage = image;
    engine::RectTransform& text =
        WidgetBuilder::Widget(world, "PurchaseResponseText", card, Centre, {800.0f, 160.0f}, {0.0f, -40.0f});
    popup.PurchaseResponseText = WidgetBuilder::Label(world, text.GetGameObject(), "", 90.0f);
    CardButton(card, "CloseButton", 0.0f, "OK", GoldColor)
        .OnClick()
        .Add(&popup, &PurchaseResponsePopup::OnCloseButtonClicked);
}

void BuildTopBar(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Anchored to both upper corners with a width delta of 0, the bar is as wide as its parent and
    // 160 high.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot(Top);
    rect.SetSizeDelta({0.0f, 160.0f});
    root.AddComponent<engine::Image>().SetColor(PanelColor);
    auto& bar = root.AddComponent<TopBarUI>();
    engine::RectTransform& trophies =
        WidgetBuilder::Widget(world, "TrophyText", root, {0.0f, 0.5f}, {260.0f, 120.0f}, {30.0f, 0.0f});
    bar.TrophyText = WidgetBuilder::Label(world, trophies.GetGameObject(), "0", 60.0f);
    engine::Image& icon = WidgetBuilder::Panel(world, "GoldImage", root, {1.0f, 0.5f}, {100.0f, 100.0f},
                                               {-330.0f, 0.0f}, GoldColor);
    icon.SetRaycastTarget(false);
    bar.GoldImage = icon.GetComponent<engine::RectTransform>();
    engine::RectTransform& gold =
        WidgetBuilder::Widget(world, "GoldText", root, {1.0f, 0.5f}, {280.0f, 120.0f}, {-30.0f, 0.0f});
    bar.GoldText = WidgetBuilder::Label(world, gold.GetGameObject(), "0", 60.0f);
    engine::RectTransform& amount = WidgetBuilder::Widget(world, "CollectAmount", root, {1.0f, 0.0f},
                                                          {280.0f, 100.0f}, {-30.0f, -100.0f});
    bar.CollectAmountParent = amount;
    bar.CollectAmountText = WidgetBuilder::Label(world, amount.GetGameObject(), "", 56.0f, GoldColor);
    amount.GetGameObject().SetActive(false);
    // An empty marker, 600 units below the bar's lower edge at mid-width, that gives the top bar a
    // starting point by position alone.
    engine::RectTransform& start = WidgetBuilder::Widget(world, "CollectStartPosition", root, {0.5f, 0.0f},
                                                         {10.0f, 10.0f}, {0.0f, -600.0f});
    bar.CollectStartPosition = start;
    bar.CoinParent = WidgetBuilder::Stretched(world, "Coins", root);
    bar.CollectItem = StoreScreensContent::CoinTemplate;
}

}  // namespace

void StoreScreensContent::AddTemplates(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    WidgetBuilder::RegisterTemplate(templates, StorePageTemplate, &BuildStorePage);
    WidgetBuilder::RegisterTemplate(templates, StorePopupTemplate, &BuildStorePopup);
    WidgetBuilder::RegisterTemplate(templates, NoGoldWarningTemplate, &BuildNoGoldWarning);
    WidgetBuilder::RegisterTemplate(templates, PurchaseValidatingTemplate, &BuildPurchaseValidating);
    WidgetBuilder::RegisterTemplate(templates, PurchaseResponseTemplate, &BuildPurchaseResponse);
    WidgetBuilder::RegisterTemplate(templates, CoinTemplate, &BuildCoin);
    WidgetBuilder::RegisterTemplate(templates, TopBarTemplate, &BuildTopBar);
    // Only the five popups are handed to the controller. The coin is reached through the template
    // name that the screens and the bar store, and the top bar is registered under its name alone.
    popups.StorePage = StorePageTemplate;
    popups.StorePopup = StorePopupTemplate;
    popups.NoGoldWarningPopup = NoGoldWarningTemplate;
    popups.PurchaseValidatingPopup = PurchaseValidatingTemplate;
    popups.PurchaseResponsePopup = PurchaseResponseTemplate;
}

}  // namespace quendle
