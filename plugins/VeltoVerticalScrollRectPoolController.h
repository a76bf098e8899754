#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace velto {

// A long vertical list inside a scroll view that creates only the rows near the view, in one of
// two forms. Rows of one height (Setup): items come in row groups of `_itemSizePerColumn`; group 0
// is at the bottom of the content and the groups grow upward. While the player scrolls, the group
// that leaves the view at one end moves to the other end and is filled for its new place, at most
// one group per scroll change. Rows of their own heights (SetupRows): one item a row, stacked down
// from the content's top in index order; the rows overlapping the view and `_groupBufferSize` rows
// beyond each end exist, and as the view moves the rows that leave it are filled again for those
// that come. The items are known only through their IVeltoScrollPoolItem component.
class VeltoVerticalScrollRectPoolController final : public engine::Component {
public:
    // Scene values.
    engine::ObjectRef<engine::ScrollRect> _scrollRect;
    engine::ObjectRef<engine::RectTransform> _scrollContainer;
    // Markers above and below the viewport: a group past one of them moves to the other end.
    engine::ObjectRef<engine::RectTransform> _scrollTopCheckTransform;
    engine::ObjectRef<engine::RectTransform> _scrollBottomCheckTransform;
    // The item template's name.
    std::string _scrollItemPrefab;
    engine::Vector2 _itemSize{100.0f, 100.0f};
    engine::Vector2 _itemSpacing;
    int _itemSizePerColumn = 1;
    int _groupBufferSize = 2;
    int _groupShowOffset = 0;
    // Snake order: every odd group lists its items right to left.
    bool _isConsecutiveLayout = false;
    float _topPadding = 0.0f;
    float _bottomPadding = 0.0f;
    float _leftPadding = 0.0f;
    float _rightPadding = 0.0f;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Builds the list with the start item's row near the bottom of the view.
    void Setup(int startIndex, int totalCount);
    // Rows of their own heights, as measured for each item: the content is anchored and pivoted at
    // its top, and so are the items' anchors; each row's item is given the row's height.
    void SetupRows(std::vector<float> rowHeights);
    // A row after the last (rows of their own heights), made when it comes into the view.
    void AddRow(float height);
    int RowCount() const { return static_cast<int>(_rowTops.size()); }
    // The distance from the content's top to the row's top.
    float RowTop(int index) const { return _rowTops[static_cast<std::size_t>(index)]; }
    // Destroys every created item and empties the list.
    void Clear();
    float GetTotalItemHeight() const { return _itemSize.y + _itemSpacing.y; }
    float GetTotalItemWidth() const { return _itemSize.x + _itemSpacing.x; }

    // The list index shown at position k (0-based, left to right) of row group g.
    int ItemIndex(int group, int position) const;

    int TotalGroupSize() const { return _totalGroupSize; }
    int VisibleGroupSize() const { return _visibleGroupSize; }
    int BottomGroupIndex() const { return _bottomGroupIndex; }
    int TopGroupIndex() const { return _topGroupIndex; }
    // The items on show: bottom group first, or, for rows of their own heights, top row first.
    const std::vector<engine::ObjectRef<engine::RectTransform>>& Items() const {
        return _instantiatedPoolItemList;
    }

    // Moves at most one row group, by the content's direction of movement; rows of their own
    // heights follow the view wherever it went.
    void OnScrollValueChanged(engine::Vector2 position);

private:
    void CreateGroup(int group);
    void SetupItem(engine::RectTransform& item, int index) const;
    // The anchored position of position k of group g.
    engine::Vector2 ItemPosition(const engine::RectTransform& item, int group, int position) const;
    float ItemX(const engine::RectTransform& item, int position) const;
    // Rows of their own heights (VeltoVerticalScrollRectPoolRows.cpp). The view's span below the
    // content's top, in the content's units.
    struct Span {
        float from = 0.0f;
        float to = 0.0f;
    };
    std::optional<Span> ViewSpan() const;
    bool HasRowParts(const char* call) const;
    void AppendRow(float height);
    void SizeRowContent();
    void ShowRowsInView();
    // An item for the row: a released one, or one made from the template; null when none can be made.
    engine::RectTransform* TakeRowItem();
    void AssignGroups();
    void MoveBottomGroupToTop();
    void MoveTopGroupToBottom();

    int _totalGroupSize = 0;
    int _visibleGroupSize = 0;
    int _bottomGroupIndex = 0;
    int _topGroupIndex = 0;
    std::vector<engine::ObjectRef<engine::RectTransform>> _instantiatedPoolItemList;
    std::vector<engine::ObjectRef<engine::RectTransform>> _instantiatedPoolItemBottomGroupList;
    std::vector<engine::ObjectRef<engine::RectTransform>> _instantiatedPoolItemTopGroupList;
    engine::EventToken _scrollToken;
    bool _subscribed = false;
    // Rows of their own heights: each row's top and bottom from the content's top, the rows on show
    // by index, and the items released for later rows (inactive).
    bool _ownHeights = false;
    std::vector<float> _rowTops;
    std::vector<float> _rowBottoms;
    std::map<int, engine::ObjectRef<engine::RectTransform>> _rowItems;
    std::vector<engine::ObjectRef<engine::RectTransform>> _releasedRowItems;
    // The span the rows on show were made for.
    std::optional<Span> _shownSpan;
};

}  // namespace velto
