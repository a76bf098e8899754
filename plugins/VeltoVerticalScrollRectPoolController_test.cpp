#include "plugins/VeltoVerticalScrollRectPoolController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"
#include "plugins/IVeltoScrollPoolItem.h"

namespace velto {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::testing_ui::UiTestScene;

constexpr float RowHeight = 100.0f;
constexpr float ViewHeight = 500.0f;
// The view is centred on the 1920-high screen.
constexpr float ViewBottom = 960.0f - ViewHeight / 2;

// Notes every index it is set up with.
class IndexItem final : public engine::Component, public IVeltoScrollPoolItem {
public:
    static inline int SetupCalls = 0;
    int Index = -1;
    void Setup(int index) override {
        Index = index;
        ++SetupCalls;
    }
};

// A 500-high view of rows 100 high (5 visible rows), buffers of 2 groups, and markers 150 beyond
// the view at either end.
class RecyclingListTest : public testing::Test {
protected:
    RecyclingListTest() {
        IndexItem::SetupCalls = 0;
        scene.world.Templates().Register("IndexItem", [](engine::GameObject& root) {
            RectTransform& rect = root.AddComponent<RectTransform>();
            rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            rect.SetSizeDelta({RowHeight, RowHeight});
            root.AddComponent<IndexItem>();
        });
        RectTransform& view = scene.Widget("List", scene.Root(), {0, 0}, {600, ViewHeight});
        view.GetGameObject().AddComponent<engine::Image>();
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        // The drag's speed is measured, and the content stops when it is let go.
        scroll->SetDecelerationRate(0.0f);
        content = &scene.Widget("Content", view.GetGameObject(), {0, 0}, {0, 0});
        content->SetAnchors({0, 0}, {1, 0});
        content->SetPivot({0.5f, 0});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        list = &view.GetGameObject().AddComponent<VeltoVerticalScrollRectPoolController>();
        list->_scrollRect = scroll;
        list->_scrollContainer = content;
        list->_scrollTopCheckTransform = scene.Widget("Top", scene.Root(), {0, ViewHeight / 2 + 150}, {1, 1});
        list->_scrollBottomCheckTransform =
            scene.Widget("Bottom", scene.Root(), {0, -ViewHeight / 2 - 150}, {1, 1});
        list->_scrollItemPrefab = "IndexItem";
        list->_itemSize = {RowHeight, RowHeight};
        scene.engine.Step();
    }

    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const auto& item : list->Items()) {
            indices.push_back(item->GetComponent<IndexItem>()->Index);
        }
        return indices;
    }

    int ItemObjects() { return static_cast<int>(scene.world.FindObjectsOfType<IndexItem>().size()); }

    // Drags the content by `dy` screen pixels in `frames` equal steps: a press at the view's
    // middle, a first move that starts the drag without moving the content, then the steps.
    void Drag(float dy, int frames, const std::function<void()>& afterEachFrame = nullptr) {
        const float threshold = dy < 0 ? -20.0f : 20.0f;
        engine::Input::QueuePointer(engine::PointerAction::Down, {540, 960 - threshold});
        scene.engine.Step();
        const Vector2 start{540, 960};
        engine::Input::QueuePointer(engine::PointerAction::Move, start);
        scene.engine.Step();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::QueuePointer(
                engine::PointerAction::Move,
                {start.x, start.y + dy * static_cast<float>(i) / static_cast<float>(frames)});
            scene.engine.Step();
            if (afterEachFrame) {
                afterEachFrame();
            }
        }
        engine::Input::QueuePointer(engine::PointerAction::Up, {start.x, start.y + dy});
        scene.engine.StepFrames(2);
    }

    UiTestScene scene;
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    VeltoVerticalScrollRectPoolController* list = nullptr;
};

TEST_F(RecyclingListTest, SetupCreatesTheGroupsAroundTheStartItemAndPlacesTheView) {
    struct Case {
        int start;
        int bottom;
        int top;
        bool atTop;
    };
    for (const Case c : {Case{0, 0, 8, false}, Case{1199, 1192, 1200, true}, Case{600, 598, 606, false}}) {
        SCOPED_TRACE(c.start);
        list->Clear();
        content->SetAnchoredPosition({0, 0});
        scene.engine.Step();
        list->Setup(c.start, 1200);
        scene.engine.Step();
        EXPECT_EQ(list->TotalGroupSize(), 1200);
        EXPECT_EQ(list->VisibleGroupSize(), 5);
        EXPECT_EQ(list->BottomGroupIndex(), c.bottom);
        EXPECT_EQ(list->TopGroupIndex(), c.top);
        std::vector<int> expected;
        for (int group = c.bottom; group <= c.top; ++group) {
            expected.push_back(group);
        }
        // The row past the last one (index 1200) is created too: items take indices from n up.
        EXPECT_EQ(Indices(), expected);
        EXPECT_EQ(ItemObjects(), 9);
        EXPECT_FLOAT_EQ(content->Height(), 1200 * RowHeight);
        if (c.atTop) {
            EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
        } else {
            // The start item's row rests at the bottom of the view.
            EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -RowHeight * static_cast<float>(c.start));
            const RectTransform& first = *list->Items()[static_cast<std::size_t>(c.start - c.bottom)];
            EXPECT_NEAR(first.WorldBounds().yMin(), ViewBottom, 1e-2f);
        }
    }
}

TEST_F(RecyclingListTest, SnakeOrderListsOddGroupsRightToLeftAndALastPartialRowIsLeftOut) {
    list->_itemSizePerColumn = 3;
    list->_isConsecutiveLayout = true;
    list->Setup(0, 3 * 20 + 2);
    scene.engine.Step();
    EXPECT_EQ(list->TotalGroupSize(), 20);
    std::vector<std::pair<float, int>> groupOne;
    for (const auto& item : list->Items()) {
        const int index = item->GetComponent<IndexItem>()->Index;
        if (index >= 3 && index < 6) {
            groupOne.emplace_back(item->AnchoredPosition().x, index);
        }
    }
    std::sort(groupOne.begin(), groupOne.end());
    ASSERT_EQ(groupOne.size(), 3u);
    EXPECT_EQ(groupOne[0].second, 5);
    EXPECT_EQ(groupOne[1].second, 4);
    EXPECT_EQ(groupOne[2].second, 3);
    // Centred rows: positions -100, 0, 100.
    EXPECT_FLOAT_EQ(groupOne[0].first, -RowHeight);
    EXPECT_FLOAT_EQ(groupOne[2].first, RowHeight);
    EXPECT_EQ(list->ItemIndex(2, 0), 6);
    EXPECT_EQ(list->ItemIndex(3, 0), 11);
}

TEST_F(RecyclingListTest, ScrollingMovesOneGroupPerChangeAndKeepsTheItemCount) {
    list->_itemSizePerColumn = 3;
    list->_isConsecutiveLayout = true;
    list->Setup(0, 3 * 100);
    scene.engine.Step();
    const int items = ItemObjects();
    ASSERT_EQ(items, 27);

    // The bottom group's row passes the bottom marker after 200 of travel; each further row
    // height of travel moves one more group to the top, and only its three items are set up.
    IndexItem::SetupCalls = 0;
    Drag(-(200 + RowHeight), 15);
    EXPECT_EQ(list->BottomGroupIndex(), 2);
    EXPECT_EQ(list->TopGroupIndex(), 10);
    EXPECT_EQ(IndexItem::SetupCalls, 2 * 3);
    EXPECT_EQ(ItemObjects(), items);
    std::multiset<int> shown;
    for (const int index : Indices()) {
        shown.insert(index);
    }
    for (int index = 6; index < 33; ++index) {
        EXPECT_EQ(shown.count(index), 1u) << index;
    }

    // A jump of five rows in one frame still moves a single group.
    Drag(-5 * RowHeight, 1);
    EXPECT_EQ(list->BottomGroupIndex(), 3);

    // Back up again, in steps small enough to keep up: the groups return below.
    int largestStep = 0;
    int previous = list->BottomGroupIndex();
    Drag(12 * RowHeight, 60, [&] {
        largestStep = std::max(largestStep, std::abs(list->BottomGroupIndex() - previous));
        previous = list->BottomGroupIndex();
    });
    EXPECT_EQ(list->BottomGroupIndex(), 0);
    EXPECT_EQ(largestStep, 1);
    EXPECT_EQ(ItemObjects(), items);
    EXPECT_EQ(Indices().front(), 0);
}

TEST_F(RecyclingListTest, ScrollingPastEitherEndMovesNothingAndClearDestroysTheItems) {
    list->Setup(0, 9);
    scene.engine.Step();
    const std::vector<int> before = Indices();
    Drag(-3 * RowHeight, 10);
    Drag(6 * RowHeight, 10);
    EXPECT_EQ(Indices(), before);
    list->Clear();
    scene.engine.Step();
    EXPECT_TRUE(list->Items().empty());
    EXPECT_EQ(ItemObjects(), 0);
}

// Rows of their own heights: the content hangs from the view's top and the rows from the
// content's top, 60, 140 or 220 high in turn with 10 between them.
class RowsOfTheirOwnHeightsTest : public RecyclingListTest {
protected:
    static constexpr float Spacing = 10.0f;

    RowsOfTheirOwnHeightsTest() {
        scene.world.Templates().Register("RowItem", [](engine::GameObject& root) {
            RectTransform& rect = root.AddComponent<RectTransform>();
            rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect.SetPivot({0.5f, 1.0f});
            rect.SetSizeDelta({RowHeight, 1.0f});
            root.AddComponent<IndexItem>();
        });
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        list->_scrollItemPrefab = "RowItem";
        list->_itemSpacing = {0, Spacing};
        scene.engine.Step();
    }

    static std::vector<float> Heights(int rows) {
        std::vector<float> heights;
        for (int row = 0; row < rows; ++row) {
            heights.push_back(60.0f + 80.0f * static_cast<float>(row % 3));
        }
        return heights;
    }

    // The rows the view overlaps now, and the two beyond each end: what must be on show.
    std::vector<int> RowsNearTheView() const {
        const float viewTop = ViewBottom + ViewHeight;
        const float contentTop = content->WorldBounds().yMax();
        int first = -1;
        int last = -1;
        for (int row = 0; row < list->RowCount(); ++row) {
            const float top = contentTop - list->RowTop(row);
            const float bottom = top - heights[static_cast<std::size_t>(row)];
            if (bottom < viewTop && top > ViewBottom) {
                first = first < 0 ? row : first;
                last = row;
            }
        }
        std::vector<int> rows;
        for (int row = std::max(0, first - 2); first >= 0 && row <= std::min(list->RowCount() - 1, last + 2);
             ++row) {
            rows.push_back(row);
        }
        return rows;
    }

    // Each item on show sits at its row, as high as the row.
    void ExpectTheItemsAtTheirRows() const {
        const float contentTop = content->WorldBounds().yMax();
        for (const auto& item : list->Items()) {
            const int row = item->GetComponent<IndexItem>()->Index;
            SCOPED_TRACE(row);
            EXPECT_NEAR(item->WorldBounds().yMax(), contentTop - list->RowTop(row), 1e-2f);
            EXPECT_FLOAT_EQ(item->Height(), heights[static_cast<std::size_t>(row)]);
        }
    }

    std::vector<float> heights = Heights(300);
};

TEST_F(RowsOfTheirOwnHeightsTest, TheRowsStackDownFromTheTopAndOnlyThoseNearTheViewAreMade) {
    list->SetupRows(heights);
    scene.engine.Step();
    EXPECT_EQ(list->RowCount(), 300);
    // 100 of each height, and 299 gaps.
    EXPECT_FLOAT_EQ(content->Height(), 100 * (60 + 140 + 220) + 299 * Spacing);
    EXPECT_FLOAT_EQ(list->RowTop(3), 60 + 140 + 220 + 3 * Spacing);
    // 60, 140 and 220 reach 440 of the view's 500; the fourth row shows, then two beyond.
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Indices(), RowsNearTheView());
    EXPECT_EQ(ItemObjects(), 6);
    ExpectTheItemsAtTheirRows();
}

TEST_F(RowsOfTheirOwnHeightsTest, ScrollingFillsTheRowsThatLeaveForThoseThatComeEvenAfterAJump) {
    list->SetupRows(heights);
    scene.engine.Step();
    int mostItems = 0;
    IndexItem::SetupCalls = 0;
    Drag(2000.0f, 40, [&] {
        EXPECT_EQ(Indices(), RowsNearTheView());
        mostItems = std::max(mostItems, ItemObjects());
    });
    ExpectTheItemsAtTheirRows();
    const std::vector<int> shown = Indices();
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.front(), 10);
    // Only the rows that came were filled, each once, and items are reused for them.
    EXPECT_EQ(IndexItem::SetupCalls, shown.back() - 5);
    EXPECT_LE(mostItems, 10);

    // A jump to the bottom in one frame: the last rows are there at once.
    scroll->SetVerticalNormalizedPosition(0.0f);
    scene.engine.Step();
    EXPECT_EQ(Indices(), RowsNearTheView());
    EXPECT_EQ(Indices().back(), 299);
    ExpectTheItemsAtTheirRows();
    EXPECT_LE(ItemObjects(), 10);
}

TEST_F(RowsOfTheirOwnHeightsTest, ARowAddedBelowMovesNothingOnShowAndIsMadeOnceInView) {
    heights = Heights(3);
    list->SetupRows(heights);
    scene.engine.Step();
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
    const std::vector<float> more = Heights(40);
    for (std::size_t row = 3; row < more.size(); ++row) {
        list->AddRow(heights.emplace_back(more[row]));
    }
    EXPECT_EQ(list->RowCount(), 40);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 3, 4, 5}))
        << "the rows below are made only near the view";
    scene.engine.Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f) << "the view stays where it was";
    ExpectTheItemsAtTheirRows();

    scroll->SetVerticalNormalizedPosition(0.0f);
    scene.engine.Step();
    EXPECT_EQ(Indices().back(), 39);
    list->AddRow(heights.emplace_back(220.0f));
    EXPECT_EQ(Indices().back(), 40) << "within the two rows beyond the view";
    EXPECT_EQ(Indices(), RowsNearTheView());

    list->Clear();
    scene.engine.Step();
    EXPECT_EQ(ItemObjects(), 0);
    EXPECT_EQ(list->RowCount(), 0);
}

}  // namespace
}  // namespace velto
