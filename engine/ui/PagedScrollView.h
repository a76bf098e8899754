#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;
class ScrollRect;
class ToggleGroup;

// A horizontal scroll view that moves page by page. It sits next to a ScrollRect: pages are
// rectangles of the viewport's width laid side by side in the content; after a drag the view
// settles on the nearest page, and a page change (from code, a drag or a page-indicator toggle)
// glides there over a few frames. The indicator toggles are the toggles of a ToggleGroup, in
// order: the current page's toggle is on, and switching a toggle on goes to its page.
class PagedScrollView final : public Component, public IEndDragHandler {
public:
    // Lays the content out for paging; AddPage calls it when needed.
    void Init();
    void AddPage(RectTransform& page);
    int PageCount() const { return _pageCount; }
    int CurrentPage() const { return _currentPage; }
    // The page shown at once, without gliding, as soon as it exists.
    void SetStartingPage(int page);
    // Clamped to the pages there are.
    void ChangePage(int page);
    void NextPage() { ChangePage(_currentPage + 1); }
    void PreviousPage() { ChangePage(_currentPage - 1); }
    void SetPagination(ToggleGroup* toggles);
    Event<int>& OnPageChanged() { return _onPageChanged; }

    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    float PageWidth() const;
    float ContentX() const;
    void SetContentX(float x) const;
    void SetCurrent(int page);
    void ShowOnPagination() const;

    int _pageCount = 0;
    int _currentPage = 0;
    int _startingPage = -1;
    bool _gliding = false;
    bool _initialised = false;
    ObjectRef<ToggleGroup> _pagination;
    Event<int> _onPageChanged;
};

}  // namespace engine
