/*
 * Builds the level map's objects in code and wires them together. RegisterTemplates stores
 * BuildCell under the cell's name, and the recycling list makes its cells from that name. Build
 * creates the map frame, the masked scroll view with its content, the two check markers and the
 * list, then adds LevelMapUI, which later sizes the map and starts the list. Everything built here
 * is empty: numbers, faces and arrows are filled in by LevelMapItem::Setup.
 */
#include "game/menu/LevelMapContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/WidgetBuilder.h"
#include "game/menu/LevelMapItem.h"
#include "game/menu/LevelMapUI.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {
namespace {

const engine::Color MarkerColor = engine::Color::FromBytes(255, 214, 64, 255);
const engine::Color ArrowColor = engine::Color::FromBytes(230, 230, 230, 255);
const engine::Color FaceTextColor = engine::Color::White();
const engine::Color LockedTextColor = engine::Color::FromBytes(170, 170, 170, 255);
const engine::Color ViewColor = engine::Color::FromBytes(20, 24, 48, 255);

// Adds one arrow image centred at an offset from the cell's middle. It takes no pointer hits, so
// it cannot catch a press or drag meant for what lies behind it.
engine::GameObject& Arrow(engine::World& world, engine::GameObject& cell, const char* name,
                          engine::Vector2 position, engine::Vector2 size) {
    engine::Image& image = WidgetBuilder::Panel(world, name, cell, {0.5f, 0.5f}, size, position, ArrowColor);
    image.SetRaycastTarget(false);
    return image.GetGameObject();
}

// Builds one cell on the root it is given and stores each part in the LevelMapItem there. A
// reference left out would not fail loudly, since the item skips empty ones; that part would just
// never change.
void BuildCell(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Anchored to the bottom centre of the parent, so positions count upward from the content's
    // bottom edge.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta({LevelMapContent::CellSide, LevelMapContent::CellSide});
    auto& background = root.AddComponent<engine::Image>();
    auto& button = root.AddComponent<engine::Button>();
    auto& item = root.AddComponent<LevelMapItem>();
    // The handler is on the same root as the button, so each cell reports its own level.
    button.OnClick().Add(&item, &LevelMapItem::OnLevelMapItemButtonClicked);
    item._levelMapItemButton = button;
    item._levelMapItemImage = background;

    // Both faces fill the cell and are built together; LevelMapItem shows one of them at a time,
    // and each has its own label.
    engine::RectTransform& locked = WidgetBuilder::Stretched(world, "Locked", root);
    item._lockedStateRectTransform = locked;
    item._lockedLevelText = WidgetBuilder::Label(world, locked.GetGameObject(), "", 56.0f, LockedTextColor);
    engine::RectTransform& unlocked = WidgetBuilder::Stretched(world, "Unlocked", root);
    item._unlockedStateRectTransform = unlocked;
    item._unlockedLevelText = WidgetBuilder::Label(world, unlocked.GetGameObject(), "", 64.0f, FaceTextColor);

    const float half = LevelMapContent::CellSide * 0.5f;
    // Sits at the top edge and the completed marker in the bottom right corner, both clear of the
    // number in the middle.
    engine::Image& current = WidgetBuilder::Panel(world, "Current", root, {0.5f, 1.0f}, {90.0f, 14.0f},
                                                  {0.0f, -8.0f}, MarkerColor);
    current.SetRaycastTarget(false);
    item._levelCurrentImageRectTransform = current.GetComponent<engine::RectTransform>();
    engine::Image& completed = WidgetBuilder::Panel(world, "Completed", root, {1.0f, 0.0f}, {36.0f, 36.0f},
                                                    {-8.0f, 8.0f}, MarkerColor);
    completed.SetRaycastTarget(false);
    item._levelCompletedImageRectTransform = completed.GetComponent<engine::RectTransform>();

    // Half the space between cells puts an arrow midway to its neighbour: 75 + 20 = 95 from the
    // middle. An arrow 30 long then covers 80 to 110 and fits the space from 75 to 115. The up
    // arrow uses the horizontal spacing too, which is right as long as both spacings are equal.
    const float gap = LevelMapContent::CellSpacing.x * 0.5f;
    item._upArrowRectTransform = Arrow(world, root, "UpArrow", {0.0f, half + gap}, {14.0f, 30.0f});
    item._rightArrowRectTransform = Arrow(world, root, "RightArrow", {half + gap, 0.0f}, {30.0f, 14.0f});
    item._leftArrowRectTransform = Arrow(world, root, "LeftArrow", {-half - gap, 0.0f}, {30.0f, 14.0f});
}

}  // namespace

void LevelMapContent::RegisterTemplates(engine::TemplateRegistry& templates) {
    // Makes repeated calls harmless, which matters because Build calls this each time.
    if (!templates.Contains(LevelMapItem::TemplateName)) {
        templates.Register(LevelMapItem::TemplateName, &BuildCell);
    }
}

LevelMapUI& LevelMapContent::Build(engine::World& world, engine::GameObject& parent,
                                   engine::RectTransform& referenceArea, float topOffset) {
    // Has to be done before the list creates cells, as it knows the template just by name.
    RegisterTemplates(world.Templates());
    // The default height is provisional: LevelMapUI changes it once the reference area has been
    // measured. The offset is negated because y points up.
    engine::RectTransform& map = WidgetBuilder::Widget(
        world, "LevelsWithMap", parent, {0.5f, 1.0f},
        {MapWidth, LevelMapUI::_levelsWithMapRectTransformDefaultHeight}, {0.0f, -topOffset});
    engine::GameObject& mapObject = map.GetGameObject();

    engine::RectTransform& view = WidgetBuilder::Stretched(world, "ScrollView", mapObject);
    view.GetGameObject().AddComponent<engine::Image>().SetColor(ViewColor);
    // Clips the cells to the view, including the rows the list keeps beyond its edges.
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    // Dragging stops at the first and last row instead of pulling past them.
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    auto& content =
        world.CreateObject("Content", &view.GetGameObject()).AddComponent<engine::RectTransform>();
    // Stretched in width and fixed to the bottom edge, with the pivot there too, so added height
    // extends upward and the low levels stay at the bottom.
    content.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    content.SetPivot({0.5f, 0.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetContent(&content);

    // Two rows beyond the view's edges: a row group passing one moves to the other end.
    const float row = CellSide + CellSpacing.y;
    // A row is 150 + 40 = 190 high, so the markers stand 380 above and below the view. They are
    // children of the map and not of the content, so they stay still while the cells scroll past.
    engine::RectTransform& top =
        WidgetBuilder::Widget(world, "TopCheck", mapObject, {0.5f, 1.0f}, {1.0f, 1.0f}, {0.0f, 2.0f * row});
    engine::RectTransform& bottom = WidgetBuilder::Widget(world, "BottomCheck", mapObject, {0.5f, 0.0f},
                                                          {1.0f, 1.0f}, {0.0f, -2.0f * row});

    auto& list = mapObject.AddComponent<velto::VeltoVerticalScrollRectPoolController>();
    list._scrollRect = scroll;
    list._scrollContainer = content;
    list._scrollTopCheckTransform = top;
    list._scrollBottomCheckTransform = bottom;
    list._scrollItemPrefab = LevelMapItem::TemplateName;
    // Five cells take 5 * 150 + 4 * 40 = 910 of the map's width of 1000. Size and spacing must
    // match the built cells, or the arrows miss the gaps.
    list._itemSize = {CellSide, CellSide};
    list._itemSpacing = CellSpacing;
    // LevelMapItem.cpp has its own count of levels per row for the arrows; change both together.
    list._itemSizePerColumn = CellsPerRow;
    list._groupBufferSize = 2;
    list._groupShowOffset = 1;
    list._isConsecutiveLayout = true;

    auto& ui = mapObject.AddComponent<LevelMapUI>();
    // LevelMapUI uses these a frame after its Start, so they have to be set by then.
    ui._levelScrollRect = list;
    ui._menuReferenceDragArea = referenceArea;
    ui._levelsWithMapRectTransform = map;
    return ui;
}

}  // namespace quendle
