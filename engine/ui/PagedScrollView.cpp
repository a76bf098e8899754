/*
 * Shows one page of a horizontal strip at a time and glides between pages. AddPage lays the pages
 * side by side in the scroll content, and the content's negative x selects the visible one. Drags,
 * toggles and callers all change the current page at once through SetCurrent, while LateUpdate
 * moves the content after it over the following frames.
 */
#include "engine/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {
// At 60 frames per second each frame covers 12 / 60 = 0.2 of the remaining distance.
constexpr float kGlideRate = 12.0f;  // per second: the share of the way left covered
constexpr float kSettled = 0.5f;     // units
constexpr float kSwipeShare = 0.25f;
}  // namespace

ScrollRect* PagedScrollView::Scroll() const {
    return GetComponent<ScrollRect>();
}

float PagedScrollView::PageWidth() const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
    // Read afresh on each call, whereas a page keeps the width it got in AddPage, so the viewport
    // needs its width before pages are added.
    return viewport != nullptr ? viewport->GetRect().width : 0.0f;
}

void PagedScrollView::Init() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    // Leaves _initialised false, so the next AddPage tries again once there is content.
    if (content == nullptr) {
        return;
    }
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // Inertia would move the content on its own and compete with the glide in LateUpdate.
    scroll->SetInertia(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Anchored to the left edge and stretched in height: the size delta's x is then the real
    // width, and a y of 0 means the full height of the parent.
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({PageWidth() * static_cast<float>(_pageCount), 0.0f});
    content->SetAnchoredPosition({-PageWidth() * static_cast<float>(_currentPage), 0.0f});
    _initialised = true;
}

void PagedScrollView::AddPage(RectTransform& page) {
    if (!_initialised) {
        Init();
    }
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    if (page.GetGameObject().Parent() != &content->GetGameObject()) {
        page.GetTransform().SetParent(&content->GetTransform(), false);
    }
    const float width = PageWidth();
    page.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    page.SetPivot({0.0f, 0.5f});
    page.SetSizeDelta({width, 0.0f});
    // Uses the count before it is raised: with pages 400 wide, the third one lands at 800.
    page.SetAnchoredPosition({width * static_cast<float>(_pageCount), 0.0f});
    ++_pageCount;
    content->SetSizeDelta({width * static_cast<float>(_pageCount), 0.0f});
    // A starting page can be requested before it exists. The request is kept and takes effect when
    // that page is added.
    if (_startingPage == _pageCount - 1) {
        SetStartingPage(_startingPage);
    }
}

float PagedScrollView::ContentX() const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    return content != nullptr ? content->AnchoredPosition().x : 0.0f;
}

void PagedScrollView::SetContentX(float x) const {
    const ScrollRect* scroll = Scroll();
    if (RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr) {
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    }
}

void PagedScrollView::SetStartingPage(int page) {
    _startingPage = page;
    if (page < 0 || page >= _pageCount) {
        return;
    }
    // Ends any glide first, or LateUpdate would go on animating after the jump.
    _gliding = false;
    SetContentX(-PageWidth() * static_cast<float>(page));
    SetCurrent(page);
}

void PagedScrollView::ChangePage(int page) {
    if (_pageCount == 0) {
        return;
    }
    // Out-of-range pages go to the nearest end, so a swipe past the last page glides back to it.
    SetCurrent(std::clamp(page, 0, _pageCount - 1));
    _gliding = true;
    if (ScrollRect* scroll = Scroll()) {
        scroll->StopMovement();
    }
}

void PagedScrollView::SetCurrent(int page) {
    const bool changed = page != _currentPage;
    _currentPage = page;
    // The toggle is updated before listeners hear of the change. LateUpdate reads a lit toggle of
    // another page as a pick, so this relies on the group to switch the former one off.
    ShowOnPagination();
    if (changed) {
        _onPageChanged.Invoke(_currentPage);
    }
}

void PagedScrollView::SetPagination(ToggleGroup* toggles) {
    _pagination = toggles;
    ShowOnPagination();
}

void PagedScrollView::ShowOnPagination() const {
    ToggleGroup* group = _pagination.Get();
    if (group == nullptr) {
        return;
    }
    const std::vector<Toggle*> toggles = group->Toggles();
    // There may be fewer toggles than pages; a page without one shows nothing.
    if (_currentPage >= 0 && static_cast<size_t>(_currentPage) < toggles.size() &&
        !toggles[static_cast<size_t>(_currentPage)]->IsOn()) {
        toggles[static_cast<size_t>(_currentPage)]->SetIsOn(true);
    }
}

void PagedScrollView::OnEndDrag(PointerEventData& data) {
    (void)data;
    const float width = PageWidth();
    if (width <= 0.0f) {
        return;
    }
    // Pulled a quarter of a page or more away from the current page: on to the next one that
    // way; otherwise the nearest.
    const float pulled = ContentX() + width * static_cast<float>(_currentPage);
    // With pages 400 wide and page 1 current, the content rests at -400. Released at -520 it was
    // pulled by -120, past the limit of 100, so page 2 follows. A longer pull still moves only one
    // page.
    if (std::fabs(pulled) >= width * kSwipeShare) {
        ChangePage(_currentPage + (pulled > 0.0f ? -1 : 1));
        return;
    }
    // Below a quarter page this rounds to the current page, so the content glides back and no
    // change event is raised.
    ChangePage(static_cast<int>(std::lround(-ContentX() / width)));
}

void PagedScrollView::LateUpdate() {
    // A toggle switched on by the player picks its page; the current page's toggle is shown on
    // (also one that joined the group after the page became current).
    if (ToggleGroup* group = _pagination.Get()) {
        const std::vector<Toggle*> toggles = group->Toggles();
        int picked = -1;
        // Toggles beyond the last page are ignored, and the first lit one that isn't the current
        // page's wins.
        for (size_t i = 0; i < toggles.size() && static_cast<int>(i) < _pageCount; ++i) {
            if (toggles[i]->IsOn() && static_cast<int>(i) != _currentPage) {
                picked = static_cast<int>(i);
                break;
            }
        }
        if (picked >= 0) {
            ChangePage(picked);
        } else {
            ShowOnPagination();
        }
    }
    const ScrollRect* scroll = Scroll();
    // A drag only suspends the glide, so the content doesn't fight the finger.
    if (!_gliding || (scroll != nullptr && scroll->IsDragging())) {
        return;
    }
    const float target = -PageWidth() * static_cast<float>(_currentPage);
    const float x = ContentX();
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float step = std::min(1.0f, static_cast<float>(Time::UnscaledDeltaTime()) * kGlideRate);
    // Each step covers only a share of the way left, so the content would creep towards the
    // target. Within half a unit it snaps there and the glide ends.
    if (std::fabs(target - x) <= kSettled) {
        SetContentX(target);
        _gliding = false;
        return;
    }
    SetContentX(x + (target - x) * step);
}

}  // namespace engine
