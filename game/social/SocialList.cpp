/*
 * Builds and fills a vertically scrolled list on top of a recycling list whose place 0 is at the
 * bottom. Build wires the objects and leaves the scroll view hidden. Fill decides how many places
 * to make, and EntryOfPlace turns a place's index back into an entry counted from the top, so both
 * must use the same place count.
 */
#include "game/social/SocialList.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/WidgetBuilder.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {

velto::VeltoVerticalScrollRectPoolController& SocialList::Build(
    engine::World& world, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
    const std::string& itemTemplate, engine::Vector2 itemSize) {
    engine::RectTransform& area =
        WidgetBuilder::Widget(world, "Rankings", parent, {0.5f, 1.0f}, size, position);
    engine::GameObject& areaObject = area.GetGameObject();
    engine::RectTransform& view = WidgetBuilder::Stretched(world, "ScrollView", areaObject);
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll.SetViewport(&view);
    auto& content =
        world.CreateObject("Content", &view.GetGameObject()).AddComponent<engine::RectTransform>();
    // The content hangs on the view's bottom edge with its pivot there, so added height grows
    // upward.
    content.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    content.SetPivot({0.5f, 0.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetContent(&content);

    // Two rows beyond the view's edges: a place passing one moves to the other end.
    engine::RectTransform& top = WidgetBuilder::Widget(world, "TopCheck", areaObject, {0.5f, 1.0f},
                                                       {1.0f, 1.0f}, {0.0f, 2.0f * itemSize.y});
    engine::RectTransform& bottom = WidgetBuilder::Widget(world, "BottomCheck", areaObject, {0.5f, 0.0f},
                                                          {1.0f, 1.0f}, {0.0f, -2.0f * itemSize.y});
    auto& list = areaObject.AddComponent<velto::VeltoVerticalScrollRectPoolController>();
    list._scrollRect = scroll;
    list._scrollContainer = content;
    list._scrollTopCheckTransform = top;
    list._scrollBottomCheckTransform = bottom;
    list._scrollItemPrefab = itemTemplate;
    list._itemSize = itemSize;
    list._itemSpacing = {0.0f, 0.0f};
    list._itemSizePerColumn = 1;
    list._groupBufferSize = 2;
    // The owner turns the view on through ScrollView once it has rows, as SocialPopup does just
    // before Fill.
    view.GetGameObject().SetActive(false);
    return list;
}

void SocialList::Fill(velto::VeltoVerticalScrollRectPoolController& list, int entries, int& places) {
    list.Clear();
    const engine::ScrollRect* scroll = list._scrollRect.Get();
    const engine::RectTransform* view = scroll != nullptr ? scroll->Viewport() : nullptr;
    const float rowHeight = list.GetTotalItemHeight();
    // Rounding up counts a partly visible row too: a view 1000 high with rows of 150 gives 7.
    // Without a view or a positive row height nothing is padded, which also avoids a division by
    // zero.
    const int visible =
        view != nullptr && rowHeight > 0.0f ? static_cast<int>(std::ceil(view->Height() / rowHeight)) : 0;
    places = std::max(entries, visible);
    // The first argument is the index of the topmost place. `places` is already written here,
    // because the caller's fill code may read it through its own member during Setup.
    list.Setup(places - 1, places);
}

int SocialList::EntryOfPlace(int places, int entries, int index) {
    // With 7 places and 3 entries, index 6 gives entry 0 and index 4 gives entry 2, while index 3
    // gives 3, which is past the end and becomes −1.
    const int entry = places - 1 - index;
    return entry >= 0 && entry < entries ? entry : -1;
}

std::string SocialList::Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

engine::GameObject* SocialList::ScrollView(velto::VeltoVerticalScrollRectPoolController& list) {
    engine::ScrollRect* scroll = list._scrollRect.Get();
    return scroll != nullptr ? &scroll->GetGameObject() : nullptr;
}

}  // namespace quendle
