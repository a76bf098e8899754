#include "game/laser_rush/LaserRushContent.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/laser_rush/CollectLaserRushMedalItem.h"
#include "game/laser_rush/LaserRushBarUI.h"
#include "game/laser_rush/LaserRushLevelEndPopup.h"
#include "game/laser_rush/LaserRushProgressPopup.h"
#include "game/meta/popups/PopupController.h"

namespace quendle {
namespace {

const engine::Color PanelColor = WidgetBuilder::PanelColor();
const engine::Color GoColor = engine::Color::FromBytes(250, 196, 50, 255);
const engine::Color VideoColor = engine::Color::FromBytes(94, 196, 96, 255);
const engine::Color TrackColor = engine::Color::FromBytes(20, 24, 50, 255);
const engine::Color FillColor = engine::Color::FromBytes(230, 60, 60, 255);
const engine::Color BadgeColor = engine::Color::FromBytes(230, 50, 60, 255);
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr int MedalPixels = 64;
// How far the bar fills at each tier: a third of the way per tier.
constexpr std::array<float, LaserRushProgressPopup::TierCount> FillPerTier{0.333f, 0.667f, 1.0f};

engine::Image& Medal(engine::World& world, const char* name, engine::GameObject& parent,
                     engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
    engine::Image& medal =
        WidgetBuilder::Panel(world, name, parent, anchor, size, position, engine::Color::White());
    medal.SetRaycastTarget(false);
    return medal;
}

void BuildProgress(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card = WidgetBuilder::PopupCard(root, {900.0f, 1100.0f}, PanelColor, "LASER RUSH");
    auto& popup = root.AddComponent<LaserRushProgressPopup>();
    popup._sliderFillAmountValues = FillPerTier;
    engine::Image& track = WidgetBuilder::Panel(world, "ProgressTrack", card, Centre, {60.0f, 600.0f},
                                                {-300.0f, -20.0f}, TrackColor);
    track.SetRaycastTarget(false);
    engine::Image& fill = WidgetBuilder::Panel(world, "ProgressFill", track.GetGameObject(), Centre,
                                               {60.0f, 600.0f}, {}, FillColor);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Vertical);
    fill.SetRaycastTarget(false);
    popup._laserRushProgressImage = fill;
    for (int tier = 1; tier <= LaserRushProgressPopup::TierCount; ++tier) {
        const auto slot = static_cast<std::size_t>(tier - 1);
        const std::string name = "Tier" + std::to_string(tier);
        engine::Image& background =
            WidgetBuilder::Panel(world, name, card, Centre, {560.0f, 180.0f},
                                 {80.0f, -220.0f + 200.0f * static_cast<float>(tier - 1)}, PanelColor);
        background.SetRaycastTarget(false);
        popup._laserRushTierBackgrounds[slot] = background;
        popup._laserRushMedalImages[slot] =
            Medal(world, "Medal", background.GetGameObject(), {0.0f, 0.5f}, {140.0f, 140.0f}, {30.0f, 0.0f});
        engine::RectTransform& lasers = WidgetBuilder::Widget(world, "Lasers", background.GetGameObject(),
                                                              {1.0f, 0.5f}, {300.0f, 140.0f}, {-30.0f, 0.0f});
        popup._laserRushLaserTexts[slot] = WidgetBuilder::Label(world, lasers.GetGameObject(), "", 80.0f);
    }
    WidgetBuilder::Button(world, "OkayButton", card, {0.5f, 0.0f}, {400.0f, 150.0f}, {0.0f, 50.0f}, "OK",
                          GoColor, 64.0f)
        .OnClick()
        .Add(&popup, &LaserRushProgressPopup::OnOkayButtonClicked);
}

// One offer: a button holding the caption, its price text returned through `price` for gold.
engine::GameObject& Offer(engine::World& world, const char* name, engine::GameObject& parent, bool video,
                          LaserRushLevelEndPopup& popup, bool middle,
                          engine::ObjectRef<engine::Text>* price) {
    engine::Button& button = WidgetBuilder::Button(
        world, name, parent, Centre, {600.0f, middle ? 180.0f : 160.0f}, {0.0f, middle ? 40.0f : 0.0f},
        video ? "Continue (video)" : "", video ? VideoColor : GoColor);
    button.OnClick().Add(&popup, middle ? &LaserRushLevelEndPopup::OnMiddleContinueButtonClicked
                                        : &LaserRushLevelEndPopup::OnBottomContinueButtonClicked);
    if (price != nullptr) {
        *price = button.GetGameObject().GetComponentInChildren<engine::Text>();
    }
    return button.GetGameObject();
}

void BuildLevelEnd(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    engine::GameObject& card =
        WidgetBuilder::PopupCard(root, {900.0f, 1100.0f}, PanelColor, "KEEP YOUR MEDAL");
    auto& popup = root.AddComponent<LaserRushLevelEndPopup>();
    popup._laserRushMedalImage =
        Medal(world, "LaserRushMedal", card, Centre, {220.0f, 220.0f}, {0.0f, 250.0f});
    popup._continueWithVideoParentMiddle =
        Offer(world, "ContinueWithVideoMiddle", card, true, popup, true, nullptr);
    popup._continueWithGoldParentMiddle = Offer(world, "ContinueWithGoldMiddle", card, false, popup, true,
                                                &popup._continueWithGoldAmountTextMiddle);
    engine::RectTransform& warning =
        WidgetBuilder::Widget(world, "InternetWarning", card, Centre, {800.0f, 100.0f}, {0.0f, -120.0f});
    WidgetBuilder::Label(world, warning.GetGameObject(), "No internet connection", 50.0f,
                         WidgetBuilder::CloseColor());
    popup._internetWarningParent = warning.GetGameObject();
    // The other offer slides in under the card.
    engine::Image& bottom = WidgetBuilder::Panel(world, "PanelBottom", root, {0.5f, 0.0f}, {900.0f, 220.0f},
                                                 {0.0f, -220.0f}, PanelColor);
    popup._panelBottom = bottom.GetComponent<engine::RectTransform>();
    popup._continueWithVideoParentBottom =
        Offer(world, "ContinueWithVideoBottom", bottom.GetGameObject(), true, popup, false, nullptr);
    popup._continueWithGoldParentBottom =
        Offer(world, "ContinueWithGoldBottom", bottom.GetGameObject(), false, popup, false,
              &popup._continueWithGoldAmountTextBottom);
    WidgetBuilder::Button(world, "CloseButton", card, {1.0f, 1.0f}, {140.0f, 140.0f}, {-20.0f, -20.0f}, "X",
                          WidgetBuilder::CloseColor(), 80.0f)
        .OnClick()
        .Add(&popup, &LaserRushLevelEndPopup::OnCloseButtonClicked);
}

void BuildCollectMedalItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({120.0f, 120.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    root.AddComponent<CollectLaserRushMedalItem>()._laserRushMedalImage = image;
}

}  // namespace

void LaserRushContent::AddTemplates(PopupController& popups) {
    engine::TemplateRegistry& templates = popups.GetWorld().Templates();
    WidgetBuilder::RegisterTemplate(templates, ProgressTemplate, &BuildProgress);
    WidgetBuilder::RegisterTemplate(templates, LevelEndTemplate, &BuildLevelEnd);
    WidgetBuilder::RegisterTemplate(templates, CollectMedalItemTemplate, &BuildCollectMedalItem);
    popups.LaserRushProgressPopup = ProgressTemplate;
    popups.LaserRushLevelEndPopup = LevelEndTemplate;
}

LaserRushBarUI& LaserRushContent::BuildBar(engine::World& world, engine::GameObject& parent,
                                           engine::Vector2 anchor, engine::Vector2 position) {
    engine::RectTransform& rect =
        WidgetBuilder::Widget(world, "LaserRushBarUI", parent, anchor, {160.0f, 160.0f}, position);
    engine::GameObject& object = rect.GetGameObject();
    auto& bar = object.AddComponent<LaserRushBarUI>();
    engine::Button& button = WidgetBuilder::Button(world, "LaserRushBarButton", object, Centre,
                                                   {160.0f, 160.0f}, {}, "", PanelColor);
    button.OnClick().Add(&bar, &LaserRushBarUI::OnLaserRushButtonClicked);
    bar._laserRushBarButton = button;
    engine::Image& medal =
        Medal(world, "LaserRushMedal", button.GetGameObject(), Centre, {120.0f, 120.0f}, {});
    bar._laserRushMedalImage = medal;
    bar._collectLaserRushMedalItemTarget = medal.GetComponent<engine::RectTransform>();
    engine::Image& badge = WidgetBuilder::Panel(world, "LaserRushWarning", button.GetGameObject(),
                                                {1.0f, 1.0f}, {36.0f, 36.0f}, {6.0f, 6.0f}, BadgeColor);
    badge.SetRaycastTarget(false);
    badge.GetGameObject().SetActive(false);
    bar._laserRushWarning = badge.GetComponent<engine::RectTransform>();
    engine::RectTransform& layer = WidgetBuilder::Stretched(world, "CollectLaserRushMedal", parent);
    layer.GetGameObject().SetActive(false);
    bar._collectLaserRushMedalItemParent = layer.GetGameObject();
    bar._collectLaserRushMedalItemPrefab = CollectMedalItemTemplate;
    return bar;
}

std::vector<std::shared_ptr<const engine::Sprite>> LaserRushContent::MedalSprites() {
    std::vector<std::shared_ptr<const engine::Sprite>> medals;
    for (int tier = 0; tier < MedalCount; ++tier) {
        medals.push_back(engine::Sprite::FromAsset("ui/laser_rush_medal_" + std::to_string(tier) + ".png",
                                                   MedalPixels, MedalPixels));
    }
    return medals;
}

}  // namespace quendle
