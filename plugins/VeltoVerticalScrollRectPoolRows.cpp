/*
 * Lays out rows that each have their own height and keeps items just for those in or near the
 * view. Row tops and bottoms are stored as distances down from the content's top, and the view is
 * turned into the same measure, so finding the rows to show is a pair of binary searches. Setting
 * up, adding a row and a moved view all end in ShowRowsInView, which releases items before it
 * takes any, so rows that leave supply those that come.
 */
#include "plugins/VeltoVerticalScrollRectPoolController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// The recycling list's rows of their own heights.
namespace velto {
namespace {

constexpr const char* Tag = "[VeltoVerticalScrollRectPoolController] ";

}  // namespace

bool VeltoVerticalScrollRectPoolController::HasRowParts(const char* call) const {
    if (_scrollContainer.Get() != nullptr && _scrollRect.Get() != nullptr) {
        return true;
    }
    engine::Log::Error(std::string(Tag) + call + " needs a scroll view and its content; no row is shown");
    return false;
}

void VeltoVerticalScrollRectPoolController::SetupRows(std::vector<float> rowHeights) {
    Clear();
    if (!HasRowParts("SetupRows")) {
        return;
    }
    _ownHeights = true;
    for (const float height : rowHeights) {
        AppendRow(height);
    }
    // The content must have its new height first, as ViewSpan measures the view against the
    // content's bounds.
    SizeRowContent();
    ShowRowsInView();
}

void VeltoVerticalScrollRectPoolController::AddRow(float height) {
    if (!_ownHeights) {
        engine::Log::Error(std::string(Tag) +
                           "AddRow needs rows of their own heights (SetupRows); no row is added");
        return;
    }
    AppendRow(height);
    SizeRowContent();
    // A new row can leave the span unchanged, which LateUpdate would pass over, so the rows are
    // refreshed here.
    ShowRowsInView();
}

// With no top padding and a spacing of 10, heights 60, 140 and 220 give tops 0, 70, 220 and
// bottoms 60, 210, 440. A negative height counts as 0; with a spacing of at least 0 both lists
// then ascend, as the searches in ShowRowsInView need.
void VeltoVerticalScrollRectPoolController::AppendRow(float height) {
    const float top = _rowBottoms.empty() ? _topPadding : _rowBottoms.back() + _itemSpacing.y;
    _rowTops.push_back(top);
    _rowBottoms.push_back(top + std::max(height, 0.0f));
}

void VeltoVerticalScrollRectPoolController::SizeRowContent() {
    if (engine::RectTransform* content = _scrollContainer.Get()) {
        const float rows = _rowBottoms.empty() ? _topPadding : _rowBottoms.back();
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rows + _bottomPadding);
    }
}

// Reuses the item released last, dropping handles whose item is gone, and instantiates the
// template when none is left. The content is used unchecked: ShowRowsInView gets here only after
// ViewSpan has found it. Null means the template gave no widget.
engine::RectTransform* VeltoVerticalScrollRectPoolController::TakeRowItem() {
    while (!_releasedRowItems.empty()) {
        engine::RectTransform* item = _releasedRowItems.back().Get();
        _releasedRowItems.pop_back();
        if (item != nullptr) {
            return item;
        }
    }
    engine::RectTransform* content = _scrollContainer.Get();
    engine::GameObject* object = GetWorld().Instantiate(_scrollItemPrefab, &content->GetTransform());
    engine::RectTransform* item = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (item == nullptr) {
        engine::Log::Error(std::string(Tag) + "the template \"" + _scrollItemPrefab +
                           "\" gave no widget; the row is left empty");
        if (object != nullptr) {
            GetWorld().DestroyImmediate(*object);
        }
    }
    return item;
}

std::optional<VeltoVerticalScrollRectPoolController::Span> VeltoVerticalScrollRectPoolController::ViewSpan()
    const {
    const engine::ScrollRect* scroll = _scrollRect.Get();
    const engine::RectTransform* content = _scrollContainer.Get();
    const engine::RectTransform* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
    if (content == nullptr || viewport == nullptr) {
        return std::nullopt;
    }
    const engine::Rect area = content->WorldBounds();
    const engine::Rect view = viewport->WorldBounds();
    // World units per content unit. At scale 2, a content top 300 above the view's top gives a
    // span starting at 150. Without a height the scale is 1, which avoids dividing by zero.
    const float scale =
        content->Height() > 0.0f && area.height > 0.0f ? area.height / content->Height() : 1.0f;
    const float from = (area.yMax() - view.yMax()) / scale;
    return Span{from, from + view.height / scale};
}

void VeltoVerticalScrollRectPoolController::LateUpdate() {
    // The scroll view reports no move in the frame it is enabled, nor a resize of its view: rows of
    // their own heights also follow a view that moved without a report.
    if (!_ownHeights) {
        return;
    }
    const std::optional<Span> span = ViewSpan();
    if (span && (!_shownSpan || std::fabs(span->from - _shownSpan->from) > 0.01f ||
                 std::fabs(span->to - _shownSpan->to) > 0.01f)) {
        ShowRowsInView();
    }
}

void VeltoVerticalScrollRectPoolController::ShowRowsInView() {
    const std::optional<Span> span = ViewSpan();
    if (!span) {
        return;
    }
    _shownSpan = span;
    const float from = span->from;
    const float to = span->to;
    const auto rows = static_cast<int>(_rowTops.size());
    // The first row whose bottom lies beyond the span's start, and the last whose top lies before
    // its end. For a span of 0 to 500 and tops 0, 70, 220, 450, 520 these are rows 0 and 3; a
    // buffer of 2 widens that to 0 to 5. Without rows, last is -1 and nothing is filled.
    const int firstInView = static_cast<int>(std::upper_bound(_rowBottoms.begin(), _rowBottoms.end(), from) -
                                             _rowBottoms.begin());
    const int lastInView =
        static_cast<int>(std::lower_bound(_rowTops.begin(), _rowTops.end(), to) - _rowTops.begin()) - 1;
    const int first = std::max(0, firstInView - _groupBufferSize);
    const int last = std::min(rows - 1, lastInView + _groupBufferSize);

    for (auto row = _rowItems.begin(); row != _rowItems.end();) {
        if (row->first >= first && row->first <= last) {
            ++row;
            continue;
        }
        if (engine::RectTransform* item = row->second.Get()) {
            item->GetGameObject().SetActive(false);
            _releasedRowItems.push_back(row->second);
        }
        row = _rowItems.erase(row);
    }
    for (int index = first; index <= last; ++index) {
        // A row still on show keeps its item and is not set up again.
        if (_rowItems.contains(index)) {
            continue;
        }
        engine::RectTransform* item = TakeRowItem();
        // The row stays unrecorded, so the next refresh tries it again.
        if (item == nullptr) {
            continue;
        }
        // A row from 220 to 440 is 220 high; its item goes to y -220 with the pivot at its top, or
        // -330 with it in the middle.
        const auto at = static_cast<std::size_t>(index);
        const float height = _rowBottoms[at] - _rowTops[at];
        item->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
        SetupItem(*item, index);
        // The item's anchors are at the content's top: its pivot sits that far below the row's top.
        item->SetAnchoredPosition({ItemX(*item, 0), -(_rowTops[at] + (1.0f - item->Pivot().y) * height)});
        item->GetGameObject().SetActive(true);
        _rowItems.emplace(index, item);
    }
    _instantiatedPoolItemList.clear();
    for (const auto& row : _rowItems) {
        _instantiatedPoolItemList.push_back(row.second);
    }
}

}  // namespace velto
