/*
 * Builds the UI module's templates in code and registers one builder per resource path. A builder
 * receives an empty root object, gives it a size, adds the component that runs it and fills that
 * component's pointers with child parts made by the helpers. For the tab and the offer tile it
 * also connects the root's toggle to the component, so an instance reacts to selection without
 * further setup.
 */
#include "framework/economy_ui/ui/UITemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/economy_ui/ui/UIDailySpinPiePart.h"
#include "framework/economy_ui/ui/UIDailySpinPrizeEntry.h"
#include "framework/economy_ui/ui/UIShopOfferItem.h"
#include "framework/economy_ui/ui/UIShopTab.h"

namespace norvo {
namespace {

// The new object is a child of parent, and size is its size delta in the parent's layout.
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject& object = parent.GetWorld().CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    return object;
}

engine::Image& AddImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
    engine::Image& image = Part(parent, name, size).AddComponent<engine::Image>();
    // Decorative parts take no raycasts, so a touch on an icon or text is not caught there instead
    // of reaching the toggle on the root.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
    engine::Text& text = Part(parent, name, size).AddComponent<engine::Text>();
    text.SetRaycastTarget(false);
    return text;
}

void BuildShopTab(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({240.0f, 100.0f});
    root.AddComponent<engine::Image>();
    UIShopTab& tab = root.AddComponent<UIShopTab>();
    tab.tabIcon = &AddImage(root, "Icon", {80.0f, 80.0f});
    tab.tabTitle = &AddText(root, "Title", {220.0f, 80.0f});
    // The handler keeps a reference to the tab component, which sits on the same object as the
    // toggle. Adding the toggle last means the tab's pointers are filled before it can report a
    // change.
    root.AddComponent<engine::Toggle>().OnValueChanged().Add(
        [&tab](bool on) { tab.OnShopTabSelectionChanged(on); });
}

void BuildShopOfferItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({260.0f, 300.0f});
    UIShopOfferItem& tile = root.AddComponent<UIShopOfferItem>();
    // The background sits on the root itself and not on a child, and unlike the AddImage parts it
    // keeps its raycast setting.
    tile.background = &root.AddComponent<engine::Image>();
    tile.itemIcon = &AddImage(root, "Icon", {180.0f, 180.0f});
    tile.costItemIcon = &AddImage(root, "CostIcon", {50.0f, 50.0f});
    tile.costItemAmount = &AddText(root, "CostAmount", {150.0f, 50.0f});
    tile.itemInUseImage = &AddImage(root, "InUse", {60.0f, 60.0f});
    tile.lockTint = &AddImage(root, "LockTint", {260.0f, 300.0f});
    tile.lockIconPreview = &AddImage(root, "LockPreview", {60.0f, 60.0f});
    tile.lockIconNoPreview = &AddImage(root, "LockNoPreview", {120.0f, 120.0f});
    root.AddComponent<engine::Toggle>().OnValueChanged().Add([&tile](bool on) { tile.OnToggleChanged(on); });
}

// Takes the pointer by reference, so the caller's field is set to the new entry.
void BuildPrizeEntry(engine::GameObject& parent, UIDailySpinPrizeEntry*& out) {
    engine::GameObject& object = Part(parent, "Prize", {120.0f, 160.0f});
    UIDailySpinPrizeEntry& entry = object.AddComponent<UIDailySpinPrizeEntry>();
    entry.prizeIcon = &AddImage(object, "Icon", {100.0f, 100.0f});
    entry.prizeAmount = &AddText(object, "Amount", {120.0f, 50.0f});
    // Holds the object and not the image, so the whole icon can be switched on or off.
    entry.hiddenIcon = &AddImage(object, "Hidden", {100.0f, 100.0f}).GetGameObject();
    out = &entry;
}

void BuildDailySpinPiePart(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({800.0f, 800.0f});
    UIDailySpinPiePart& part = root.AddComponent<UIDailySpinPiePart>();
    part.pieBackground = &AddImage(root, "Pie", {800.0f, 800.0f});
    // Filled lets the image draw just a part of its circle. The fraction is not set here, so
    // whoever uses the slice has to choose it.
    part.pieBackground->SetType(engine::Image::Type::Filled);
    BuildPrizeEntry(root, part.drawResultPrizeEntry);
}

}  // namespace

// Hands over only the builders. The paths are the constants that the panel's prefab fields are set
// to, so registration has to come before a shop creates its tabs, tiles and dots.
void UITemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(ShopTab, &BuildShopTab);
    templates.Register(ShopOfferItem, &BuildShopOfferItem);
    // A page dot has no component of its own, just an image on the root whose colour marks the
    // open page.
    templates.Register(PageIndicator, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({24.0f, 24.0f});
        root.AddComponent<engine::Image>();
    });
    templates.Register(DailySpinPiePart, &BuildDailySpinPiePart);
}

}  // namespace norvo
