/*
 * Keeps only the row groups near the view and reuses them as the content scrolls. Setup works out
 * the first and last group, sizes and shifts the content, creates the items and copies the two end
 * groups into lists of their own. Each scroll change compares those end groups with the markers
 * and may move one group to the other end, giving it a new index and position. The item list runs
 * from the bottom group to the top and the end lists are cut from it, so any reordering must be
 * followed by AssignGroups.
 */
#include "plugins/VeltoVerticalScrollRectPoolController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "plugins/IVeltoScrollPoolItem.h"

namespace velto {
namespace {

constexpr const char* Tag = "[VeltoVerticalScrollRectPoolController] ";

float WorldY(const engine::RectTransform& rect) {
    return rect.GetTransform().Position().y;
}

}  // namespace

void VeltoVerticalScrollRectPoolController::Start() {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        // The token is kept so that OnDestroy can remove this subscription.
        _scrollToken =
            scroll->OnValueChanged().Add(this, &VeltoVerticalScrollRectPoolController::OnScrollValueChanged);
        _subscribed = true;
    }
}

void VeltoVerticalScrollRectPoolController::OnDestroy() {
    // The scroll view may already be gone, and a component destroyed before Start never
    // subscribed; neither has anything to remove.
    if (engine::ScrollRect* scroll = _scrollRect.Get(); scroll != nullptr && _subscribed) {
        scroll->OnValueChanged().Remove(_scrollToken);
    }
    _subscribed = false;
}

// With three items a group in snake order, group 1 holds indexes 3 to 5 from right to left:
// position 0 gives 3 + 3 - 1 - 0 = 5 and position 2 gives 3. Group 2 is even, so its position 0
// gives 6.
int VeltoVerticalScrollRectPoolController::ItemIndex(int group, int position) const {
    const int perGroup = _itemSizePerColumn;
    if (_isConsecutiveLayout && group % 2 != 0) {
        return group * perGroup + perGroup - 1 - position;
    }
    return group * perGroup + position;
}

// New items are added to the list without emptying it, so Clear has to come before a second Setup.
void VeltoVerticalScrollRectPoolController::Setup(int startIndex, int totalCount) {
    engine::RectTransform* content = _scrollContainer.Get();
    engine::ScrollRect* scroll = _scrollRect.Get();
    const float rowHeight = GetTotalItemHeight();
    // The items per row and the row height are divisors below, so neither may be zero.
    if (content == nullptr || scroll == nullptr || _itemSizePerColumn < 1 || rowHeight <= 0.0f) {
        engine::Log::Error(std::string(Tag) +
                           "needs a scroll view, its content, at least one item a row and a row height; "
                           "nothing is built");
        return;
    }
    const int perGroup = _itemSizePerColumn;
    const int buffer = _groupBufferSize;
    _totalGroupSize = totalCount / perGroup;
    const engine::RectTransform* viewport = scroll->Viewport();
    const float viewHeight = viewport != nullptr ? viewport->Height() : 0.0f;
    // A row that is only partly visible counts as a whole one: a view of 450 with rows of 100
    // needs 5.
    _visibleGroupSize = static_cast<int>(std::ceil(viewHeight / rowHeight));
    const int startGroup =
        static_cast<int>(std::floor(static_cast<float>(startIndex) / static_cast<float>(perGroup)));
    const int highestSnap = buffer + _totalGroupSize - _visibleGroupSize - 1;
    // The group meant for the bottom edge of the view. With one item a row, 100 groups, 5 visible,
    // a buffer of 2 and no offset, start item 50 gives snap 50 and groups 48 to 56. Start item 0
    // has no groups below it, so its spare ones go above: groups 0 to 8. Both build nine groups.
    const int snap = std::max(0, std::min(startGroup - _groupShowOffset, highestSnap));
    const int bufferBelow = snap < highestSnap ? std::min(buffer, snap) : 2 * buffer;
    _bottomGroupIndex = std::max(0, snap - bufferBelow);
    _topGroupIndex = std::max(0, snap + 2 * buffer + _visibleGroupSize - 1 - (snap > 0 ? bufferBelow : 0));

    content->SetSizeWithCurrentAnchors(
        engine::RectTransform::Axis::Vertical,
        rowHeight * static_cast<float>(_totalGroupSize) + _topPadding + _bottomPadding);
    if (startGroup - _groupShowOffset >= _totalGroupSize - 3) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    } else {
        const engine::Vector2 at = content->AnchoredPosition();
        // The shift is relative to where the content stands now: snap 50 with rows of 100 lowers
        // it by 5000.
        content->SetAnchoredPosition({at.x, at.y - rowHeight * static_cast<float>(snap)});
    }

    // Built from the bottom up, because the item list has to be in that order for AssignGroups.
    for (int group = _bottomGroupIndex; group <= _topGroupIndex; ++group) {
        CreateGroup(group);
    }
    AssignGroups();
}

void VeltoVerticalScrollRectPoolController::CreateGroup(int group) {
    engine::RectTransform* content = _scrollContainer.Get();
    for (int position = 0; position < _itemSizePerColumn; ++position) {
        engine::GameObject* object = GetWorld().Instantiate(_scrollItemPrefab, &content->GetTransform());
        engine::RectTransform* item =
            object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (item == nullptr) {
            engine::Log::Error(std::string(Tag) + "the template \"" + _scrollItemPrefab +
                               "\" gave no widget; the row is left short");
            if (object != nullptr) {
                // An object without a widget never enters the item list, so Clear could not find
                // it later; it is destroyed here.
                GetWorld().DestroyImmediate(*object);
            }
            continue;
        }
        SetupItem(*item, ItemIndex(group, position));
        item->SetAnchoredPosition(ItemPosition(*item, group, position));
        // Activated last, so an item from an inactive template appears only once it is filled and
        // placed.
        object->SetActive(true);
        _instantiatedPoolItemList.emplace_back(item);
    }
}

void VeltoVerticalScrollRectPoolController::SetupItem(engine::RectTransform& item, int index) const {
    // An item without the component is still placed and moved, but is never told its index.
    if (auto* poolItem = item.GetComponent<IVeltoScrollPoolItem>()) {
        poolItem->Setup(index);
    }
}

engine::Vector2 VeltoVerticalScrollRectPoolController::ItemPosition(const engine::RectTransform& item,
                                                                    int group, int position) const {
    // With a height of 100 and a spacing of 10, group 0 lies at 50 + 10 = 60 and group 2 at 60 + 2
    // * 110 = 280.
    const float y = _itemSize.y * 0.5f + _itemSpacing.y + GetTotalItemHeight() * static_cast<float>(group);
    return {ItemX(item, position), y};
}

float VeltoVerticalScrollRectPoolController::ItemX(const engine::RectTransform& item, int position) const {
    const bool cornerAnchored =
        item.AnchorMin() == engine::Vector2{0.0f, 0.0f} && item.AnchorMax() == engine::Vector2{0.0f, 0.0f};
    const auto k = static_cast<float>(position);
    // Items anchored to the corner count from the left edge; others spread evenly around the
    // anchor. With a width of 100, a spacing of 10, no padding and three a row, the first form
    // gives 50, 160 and 270, the second -110, 0 and 110.
    return cornerAnchored ? _leftPadding + _itemSize.x * 0.5f + GetTotalItemWidth() * k
                          : GetTotalItemWidth() * (k - static_cast<float>(_itemSizePerColumn - 1) * 0.5f);
}

// Cuts the end groups from the two ends of the item list; when just one group exists, both lists
// name the same items. With fewer items than a group, the top list is left as it was.
void VeltoVerticalScrollRectPoolController::AssignGroups() {
    const auto perGroup = static_cast<std::size_t>(_itemSizePerColumn);
    const std::size_t count = _instantiatedPoolItemList.size();
    const std::size_t bottomCount = std::min(perGroup, count);
    _instantiatedPoolItemBottomGroupList.assign(
        _instantiatedPoolItemList.begin(),
        _instantiatedPoolItemList.begin() + static_cast<long>(bottomCount));
    if (count < perGroup) {
        return;
    }
    _instantiatedPoolItemTopGroupList.assign(_instantiatedPoolItemList.end() - static_cast<long>(perGroup),
                                             _instantiatedPoolItemList.end());
}

void VeltoVerticalScrollRectPoolController::Clear() {
    for (const auto& item : _instantiatedPoolItemList) {
        if (engine::RectTransform* rect = item.Get()) {
            engine::Object::Destroy(&rect->GetGameObject());
        }
    }
    // Released items are held apart from the items on show, so they need a pass of their own.
    for (const auto& item : _releasedRowItems) {
        if (engine::RectTransform* rect = item.Get()) {
            engine::Object::Destroy(&rect->GetGameObject());
        }
    }
    _instantiatedPoolItemList.clear();
    // Empty end lists also make the scroll handler return early, so the group indexes left from
    // the last Setup are not used.
    _instantiatedPoolItemBottomGroupList.clear();
    _instantiatedPoolItemTopGroupList.clear();
    _ownHeights = false;
    _rowTops.clear();
    _rowBottoms.clear();
    _rowItems.clear();
    _releasedRowItems.clear();
    _shownSpan.reset();
}

void VeltoVerticalScrollRectPoolController::OnScrollValueChanged(engine::Vector2) {
    if (_ownHeights) {
        ShowRowsInView();
        return;
    }
    const engine::ScrollRect* scroll = _scrollRect.Get();
    const engine::RectTransform* topMarker = _scrollTopCheckTransform.Get();
    const engine::RectTransform* bottomMarker = _scrollBottomCheckTransform.Get();
    if (scroll == nullptr || topMarker == nullptr || bottomMarker == nullptr ||
        _instantiatedPoolItemBottomGroupList.empty() || _instantiatedPoolItemTopGroupList.empty()) {
        return;
    }
    const engine::RectTransform* bottomItem = _instantiatedPoolItemBottomGroupList.front().Get();
    const engine::RectTransform* topItem = _instantiatedPoolItemTopGroupList.front().Get();
    if (bottomItem == nullptr || topItem == nullptr) {
        return;
    }
    // A negative velocity means the content moves down, so the bottom group is the one leaving the
    // view. At zero nothing moves.
    const float velocity = scroll->Velocity().y;
    if (velocity < 0.0f) {
        // The first item stands for its whole group, since a group shares one height. World
        // positions let items and markers be compared whatever their parents. The index test stops
        // at the last group, 99 of 100.
        if (WorldY(*bottomItem) <= WorldY(*bottomMarker) && _topGroupIndex < _totalGroupSize - 1) {
            MoveBottomGroupToTop();
        }
    } else if (velocity > 0.0f) {
        if (WorldY(*topItem) >= WorldY(*topMarker) && _bottomGroupIndex > 0) {
            MoveTopGroupToBottom();
        }
    }
}

// With groups 48 to 56 on show, group 48 is filled again as 57 and the range becomes 49 to 57. The
// end lists stay unchanged during the loop, so each item is paired with the one in its own column.
void VeltoVerticalScrollRectPoolController::MoveBottomGroupToTop() {
    const float rowHeight = GetTotalItemHeight();
    const int newGroup = _topGroupIndex + 1;
    const std::size_t count =
        std::min(_instantiatedPoolItemBottomGroupList.size(), _instantiatedPoolItemTopGroupList.size());
    for (std::size_t k = 0; k < count; ++k) {
        engine::RectTransform* item = _instantiatedPoolItemBottomGroupList[k].Get();
        const engine::RectTransform* above = _instantiatedPoolItemTopGroupList[k].Get();
        if (item == nullptr || above == nullptr) {
            continue;
        }
        SetupItem(*item, ItemIndex(newGroup, static_cast<int>(k)));
        // Copying the position of the item above keeps the column's x and adds one row height.
        item->SetAnchoredPosition(above->AnchoredPosition() + engine::Vector2{0.0f, rowHeight});
        auto at = std::find(_instantiatedPoolItemList.begin(), _instantiatedPoolItemList.end(), item);
        if (at != _instantiatedPoolItemList.end()) {
            // Taken out of its old place first, or the item would be listed twice.
            _instantiatedPoolItemList.erase(at);
        }
        _instantiatedPoolItemList.emplace_back(item);
    }
    AssignGroups();
    ++_bottomGroupIndex;
    ++_topGroupIndex;
}

void VeltoVerticalScrollRectPoolController::MoveTopGroupToBottom() {
    const float rowHeight = GetTotalItemHeight();
    const int newGroup = _bottomGroupIndex - 1;
    const std::size_t count =
        std::min(_instantiatedPoolItemBottomGroupList.size(), _instantiatedPoolItemTopGroupList.size());
    // Runs backwards because each item goes in at the front: inserting positions 2, 1 and 0 leaves
    // them in the order 0, 1, 2.
    for (std::size_t k = count; k-- > 0;) {
        engine::RectTransform* item = _instantiatedPoolItemTopGroupList[k].Get();
        const engine::RectTransform* below = _instantiatedPoolItemBottomGroupList[k].Get();
        if (item == nullptr || below == nullptr) {
            continue;
        }
        SetupItem(*item, ItemIndex(newGroup, static_cast<int>(k)));
        item->SetAnchoredPosition(below->AnchoredPosition() - engine::Vector2{0.0f, rowHeight});
        auto at = std::find(_instantiatedPoolItemList.begin(), _instantiatedPoolItemList.end(), item);
        if (at != _instantiatedPoolItemList.end()) {
            _instantiatedPoolItemList.erase(at);
        }
        _instantiatedPoolItemList.insert(_instantiatedPoolItemList.begin(),
                                         engine::ObjectRef<engine::RectTransform>(item));
    }
    // The item list has changed at both ends, so the end lists are cut again before the next
    // scroll change reads them.
    AssignGroups();
    --_bottomGroupIndex;
    --_topGroupIndex;
}

}  // namespace velto
