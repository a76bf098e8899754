/*
 * Builds the level-end, rate-us and brick popups in code, along with the small brick that flies in
 * the last of these. Each builder creates a card, adds the popup component to the root, then makes
 * the widgets, ties button clicks to the component's handlers and stores references in its fields.
 * AddTemplates registers the builders under template names and gives the popup controller the
 * names of the popups it can open. The flying brick is reached differently: its template name goes
 * into the brick popup's slot list.
 */
#include "game/meta/levelend/LevelEndContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/meta/levelend/BrickPopup.h"
#include "game/meta/levelend/LevelEndPopup.h"
#include "game/meta/levelend/RateUsPopup.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/quests/CollectBrickItem.h"

namespace quendle {
namespace {

const engine::Color PanelColor = WidgetBuilder::PanelColor();
const engine::Color HomeColor = engine::Color::FromBytes(80, 130, 220, 255);
const engine::Color GoColor = engine::Color::FromBytes(250, 196, 50, 255);
const engine::Color ReplayColor = engine::Color::FromBytes(94, 196, 96, 255);
const engine::Color DimColor = engine::Color::FromBytes(120, 120, 140, 255);
const engine::Color BrickColor = engine::Color::FromBytes(230, 90, 77, 255);
const engine::Color RemoveAdsColor = engine::Color::FromBytes(220, 80, 80, 255);
// Shared layout for the cards here. Two buttons 360 wide at x = -210 and x = 210 leave a gap of 60
// between them and 60 to each side of a card 900 wide, so a wider button or card means new
// positions below.
constexpr engine::Vector2 BodySize{900.0f, 1100.0f};
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 ButtonSize{360.0f, 160.0f};

engine::Button& AddButton(engine::GameObject& card, const char* name, engine::Vector2 position,
                          const char* caption, engine::Color color) {
    return WidgetBuilder::Button(card.GetWorld(), name, card, Centre, ButtonSize, position, caption, color,
                                 64.0f);
}

// The handler is a template argument, so each call names it at compile time and only LevelEndPopup
// methods of this signature fit. The rate-us and brick builders add their handlers directly.
template <void (LevelEndPopup::*Handler)()>
void Bind(engine::Button& button, LevelEndPopup& popup) {
    button.OnClick().Add(&popup, Handler);
}

// One builder serves all three outcomes. The Home button, the card and the countdown are common;
// the switch adds the right-hand button that suits the outcome, and only the matching popup field
// is assigned, so code using the others has to allow for their absence.
void BuildLevelEnd(engine::GameObject& root, LevelEndPopupType type) {
    const char* header = type == LevelEndPopupType::LevelFail      ? "FAIL"
                         : type == LevelEndPopupType::LevelSuccess ? ""
                                                                   : "New Levels\nComing Soon!";
    engine::GameObject& card = WidgetBuilder::PopupCard(root, BodySize, PanelColor, header);
    engine::World& world = root.GetWorld();
    auto& popup = root.AddComponent<LevelEndPopup>();
    engine::Button& home = AddButton(card, "HomeButton", {-210.0f, -250.0f}, "Home", HomeColor);
    Bind<&LevelEndPopup::OnHomeButtonClicked>(home, popup);
    popup.HomeButton = home;
    switch (type) {
        case LevelEndPopupType::LevelSuccess: {
            // Only the success card gets this label. It hangs from the top edge of the card, clear
            // of the button row near y = -250.
            engine::RectTransform& clear = WidgetBuilder::Widget(world, "LevelClearText", card, {0.5f, 1.0f},
                                                                 {800.0f, 300.0f}, {0.0f, -60.0f});
            popup.LevelClearText = WidgetBuilder::Label(world, clear.GetGameObject(), "", 100.0f);
            engine::Button& next = AddButton(card, "NextButton", {210.0f, -250.0f}, "Next", GoColor);
            Bind<&LevelEndPopup::OnNextButtonClicked>(next, popup);
            popup.NextButton = next;
            break;
        }
        case LevelEndPopupType::LevelFail: {
            engine::Button& replay =
                AddButton(card, "ReplayButton", {210.0f, -250.0f}, "Replay", ReplayColor);
            Bind<&LevelEndPopup::OnReplayButtonClicked>(replay, popup);
            popup.ReplayButton = replay;
            break;
        }
        // The right-hand slot holds endless play here, as there is no next level to offer and none
        // to replay.
        case LevelEndPopupType::LevelComing: {
            engine::Button& endless =
                AddButton(card, "InfinityPlayButton", {210.0f, -250.0f}, "Play", GoColor);
            Bind<&LevelEndPopup::OnInfinityPlayButtonClicked>(endless, popup);
            popup.InfinityPlayButton = endless;
            break;
        }
    }
    // The panel and its button exist on the fail and success cards alone; on the coming-soon card
    // RemoveAdsPanel is left unassigned.
    if (type != LevelEndPopupType::LevelComing) {
        engine::Image& panel = WidgetBuilder::Panel(world, "RemoveAdsPanel", card, {0.5f, 0.0f},
                                                    {800.0f, 180.0f}, {0.0f, 30.0f}, DimColor);
        // The field holds the whole panel, not the button, so hiding it takes the button inside
        // along with it.
        popup.RemoveAdsPanel = panel.GetGameObject();
        engine::Button& removeAds =
            WidgetBuilder::Button(world, "RemoveAdsButton", panel.GetGameObject(), Centre, {600.0f, 140.0f},
                                  {}, "Remove Ads", RemoveAdsColor, 56.0f);
        Bind<&LevelEndPopup::OnRemoveAdsButtonClicked>(removeAds, popup);
    }
    // The countdown panel, for content that starts it; hidden until then.
    engine::RectTransform& countdown =
        WidgetBuilder::Widget(world, "NextLevelCountdown", card, Centre, {200.0f, 200.0f}, {0.0f, 20.0f});
    popup.NextLevelCountdownRectTransform = countdown;
    engine::Image& fill = WidgetBuilder::Panel(world, "NextLevelCounterFill", countdown.GetGameObject(),
                                               Centre, {200.0f, 200.0f}, {}, GoColor);
    // The fill is decoration and should not catch taps meant for something else.
    fill.SetRaycastTarget(false);
    popup.NextLevelCounterFillImage = fill;
    popup.NextLevelCountdownText = WidgetBuilder::Label(world, countdown.GetGameObject(), "", 90.0f);
    countdown.GetGameObject().SetActive(false);
}

void BuildRateUs(engine::GameObject& root, const std::string& storePageUrl) {
    engine::GameObject& card = WidgetBuilder::PopupCard(root, BodySize, PanelColor, "Enjoying Quendle?");
    auto& popup = root.AddComponent<RateUsPopup>();
    // Copied into the component, so the popup does not depend on the caller's string once it is
    // built.
    popup.StorePageUrl = storePageUrl;
    // The three buttons stand in one column, 200 apart and 160 high, leaving gaps of 40. The
    // lowest reaches y = -480, still inside a card whose lower edge is at -550.
    AddButton(card, "LikeButton", {0.0f, 0.0f}, "Yes!", GoColor)
        .OnClick()
        .Add(&popup, &RateUsPopup::OnLikeButtonClicked);
    AddButton(card, "DislikeButton", {0.0f, -200.0f}, "Not really", DimColor)
        .OnClick()
        .Add(&popup, &RateUsPopup::OnDislikeButtonClicked);
    engine::Button& later = AddButton(card, "LaterButton", {0.0f, -400.0f}, "Later", HomeColor);
    later.OnClick().Add(&popup, &RateUsPopup::OnLaterButtonClicked);
    // Only the Later button is kept in a field; the other two are reached through their click
    // handlers alone.
    popup.LaterButton = later;
}

// The root itself carries the transform, image and item component, so the pooled object that
// BrickPopup spawns can be asked for CollectBrickItem directly.
void BuildCollectBrickItem(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    // Built small because the flight scales it up: 20 units at the peak scale of 8 is 160, the
    // size of the brick icon it flies to, and at the settled scale of 7 it is 140. The label's
    // size of 12 grows by the same factors.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({20.0f, 20.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(BrickColor);
    image.SetRaycastTarget(false);
    auto& item = root.AddComponent<CollectBrickItem>();
    item._brickImage = image;
    item._brickText = WidgetBuilder::Label(world, root, "", 12.0f);
}

void BuildBrickPopup(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card = WidgetBuilder::PopupCard(root, BodySize, PanelColor, "BRICKS");
    auto& popup = root.AddComponent<BrickPopup>();
    engine::Image& icon =
        WidgetBuilder::Panel(world, "BrickIcon", card, Centre, {160.0f, 160.0f}, {0.0f, 200.0f}, BrickColor);
    icon.SetRaycastTarget(false);
    // This transform is both the target of the flights and the thing that shakes when one lands,
    // so it has to be the icon and not the card.
    popup._brickIconRectTransform = icon.GetComponent<engine::RectTransform>();
    engine::RectTransform& count =
        WidgetBuilder::Widget(world, "BrickCount", card, Centre, {600.0f, 140.0f}, {0.0f, 40.0f});
    popup._brickCountText = WidgetBuilder::Label(world, count.GetGameObject(), "", 100.0f);
    engine::Button& x1 = AddButton(card, "ClaimX1Button", {-210.0f, -250.0f}, "Claim", HomeColor);
    x1.OnClick().Add(&popup, &BrickPopup::OnClaimX1StarButtonClicked);
    popup._claimX1Button = x1;
    engine::Button& x3 = AddButton(card, "ClaimX3Button", {210.0f, -250.0f}, "", GoColor);
    x3.OnClick().Add(&popup, &BrickPopup::OnClaimX3StarButtonClicked);
    popup._claimX3Button = x3;
    // The multiplier is written into the button's own caption. The lookup comes before the
    // preloader adds a second label under the same button, so the caption is what it finds.
    popup._claimMultiplierText = x3.GetGameObject().GetComponentInChildren<engine::Text>();
    engine::Image& video = WidgetBuilder::Panel(world, "RewardedImage", x3.GetGameObject(), {0.0f, 0.5f},
                                                {60.0f, 60.0f}, {10.0f, 0.0f}, engine::Color::White());
    // The picture lies on top of the claim button; leaving it out of raycasts lets a tap there
    // count for the button.
    video.SetRaycastTarget(false);
    popup._rewardedImage = video;
    engine::RectTransform& preloader = WidgetBuilder::Widget(world, "Preloader", x3.GetGameObject(),
                                                             {1.0f, 0.5f}, {60.0f, 60.0f}, {-10.0f, 0.0f});
    WidgetBuilder::Label(world, preloader.GetGameObject(), "...", 48.0f);
    popup._preloader = preloader.GetGameObject();
    // Hidden at first, matching a button that starts enabled. SetAdButtonInteractable shows it
    // while a video is awaited.
    preloader.GetGameObject().SetActive(false);
    // Launch point of the flying bricks, level with the claim buttons and midway between them. Its
    // local position is used as a position inside the item container, which works because both are
    // children of the card and the container stretches over it.
    popup._collectBrickReferenceTransform =
        WidgetBuilder::Widget(world, "CollectBrickReference", card, Centre, {10.0f, 10.0f}, {0.0f, -250.0f});
    popup._collectBrickItemContainer =
        WidgetBuilder::Stretched(world, "CollectBrickItems", card).GetGameObject();
    // One entry for each possible flight, all naming the same template. A shorter list would not
    // stop the count: slots past its end step the number without an icon.
    for (int slot = 0; slot < BrickPopup::MaxFlights; ++slot) {
        popup._collectBrickItems.emplace_back(LevelEndContent::CollectBrickItemTemplate);
    }
}

}  // namespace

// Registers the templates and hands their names to the controller. The world's template registry
// receives the builders, so this has to run before one of these popups, or a flying brick, is
// spawned by name.
void LevelEndContent::AddTemplates(PopupController& popups, const std::string& storePageUrl) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    WidgetBuilder::RegisterTemplate(templates, LevelFailedTemplate, [](engine::GameObject& root) {
        BuildLevelEnd(root, LevelEndPopupType::LevelFail);
    });
    WidgetBuilder::RegisterTemplate(templates, LevelSuccessTemplate, [](engine::GameObject& root) {
        BuildLevelEnd(root, LevelEndPopupType::LevelSuccess);
    });
    WidgetBuilder::RegisterTemplate(templates, NewLevelsComingSoonTemplate, [](engine::GameObject& root) {
        BuildLevelEnd(root, LevelEndPopupType::LevelComing);
    });
    // The address is captured by value, so the builder keeps its own copy and can run after the
    // caller's string is gone.
    WidgetBuilder::RegisterTemplate(templates, RateUsTemplate, [storePageUrl](engine::GameObject& root) {
        BuildRateUs(root, storePageUrl);
    });
    popups.LevelFailedPopup = LevelFailedTemplate;
    popups.LevelSuccessPopup = LevelSuccessTemplate;
    popups.NewLevelsComingSoonPopup = NewLevelsComingSoonTemplate;
    WidgetBuilder::RegisterTemplate(templates, BrickTemplate, &BuildBrickPopup);
    // No controller field is set for this one: it is not a popup, and BuildBrickPopup refers to it
    // by the same constant. Both registrations are needed for the flights to show.
    WidgetBuilder::RegisterTemplate(templates, CollectBrickItemTemplate, &BuildCollectBrickItem);
    popups.RateUsPopup = RateUsTemplate;
    popups.BrickPopup = BrickTemplate;
}

}  // namespace quendle
