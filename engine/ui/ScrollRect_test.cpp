#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

constexpr int kRows = 20;
constexpr float kRowHeight = 100;
constexpr float kSpacing = 10;
constexpr float kTopPadding = 16;
constexpr float kViewHeight = 600;
// The list's top edge on screen: the view is centred on the screen.
constexpr float kViewTop = 960 + kViewHeight / 2;

// A scroll view of 20 rows, each a button, in a vertical layout that sizes the content.
class ScrollRectTest : public testing::Test {
protected:
    ScrollRectTest() {
        RectTransform& view = scene.Widget("List", scene.Root(), {0, 0}, {400, kViewHeight});
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectMask2D>();
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        content = &scene.Widget("Content", view.GetGameObject(), {0, 0}, {0, 0});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        VerticalLayoutGroup& layout = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
        layout.SetSpacing(kSpacing);
        layout.SetPadding({0, 0, kTopPadding, 0});
        layout.SetChildForceExpandHeight(false);
        layout.SetChildControlHeight(false);
        content->GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < kRows; ++i) {
            scene.MakeButton("Row" + std::to_string(i), content->GetGameObject(), {0, 0}, {400, kRowHeight},
                             clicks[i]);
        }
        scroll->SetContent(content);
        scroll->OnValueChanged().Add([this](Vector2 position) { changes.push_back(position.y); });
        scene.engine.Step();
    }

    // Drags the pointer by `dy` pixels over `frames` frames, starting at the view's middle.
    void Drag(float dy, int frames) {
        const Vector2 start{540, 960};
        Input::QueuePointer(PointerAction::Down, start);
        scene.engine.Step();
        for (int i = 1; i <= frames; ++i) {
            Input::QueuePointer(PointerAction::Move,
                                {start.x, start.y + dy * static_cast<float>(i) / static_cast<float>(frames)});
            scene.engine.Step();
        }
        Input::QueuePointer(PointerAction::Up, {start.x, start.y + dy});
        scene.engine.StepFrames(2);
    }

    UiTestScene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks[kRows] = {};
    std::vector<float> changes;
};

constexpr float kContentHeight = kTopPadding + kRows * kRowHeight + (kRows - 1) * kSpacing;

TEST_F(ScrollRectTest, LayoutStacksTheRowsAndTheListStartsAtTheTop) {
    EXPECT_FLOAT_EQ(content->Height(), kContentHeight);
    const auto firstRow = content->GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>();
    EXPECT_NEAR(firstRow->WorldBounds().yMax(), kViewTop - kTopPadding, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(scroll->ViewBounds().height, kViewHeight);
    EXPECT_FLOAT_EQ(scroll->ContentBounds().height, kContentHeight);
    // Rows below the view are masked: they can be neither seen nor clicked.
    EXPECT_EQ(scene.ui.Click("Canvas/List/Content/Row1"), InputResult::Handled);
    EXPECT_EQ(scene.ui.Click("Canvas/List/Content/Row10"), InputResult::NotInteractable);
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[10], 0);
}

TEST_F(ScrollRectTest, DraggingScrollsWithoutClickingAndReportsTheNewPosition) {
    Drag(330, 6);
    // The drag started over a row: it scrolled the list and clicked nothing.
    for (int count : clicks) {
        EXPECT_EQ(count, 0);
    }
    const float hidden = kContentHeight - kViewHeight;
    const float moved = content->AnchoredPosition().y;
    // The list follows the pointer from where the drag began (past the drag threshold) and,
    // released with speed, inertia carries it on.
    EXPECT_GT(moved, 330.0f - 55.0f);
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 1.0f - content->AnchoredPosition().y / hidden, 1e-3f);

    // Inertia runs down and stops.
    scene.engine.StepFrames(300);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    const float rest = content->AnchoredPosition().y;
    const size_t reported = changes.size();
    scene.engine.StepFrames(5);
    EXPECT_EQ(changes.size(), reported);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, rest);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, NormalisedPositionMovesTheContentAndElasticEndsSpringBack) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, kContentHeight - kViewHeight, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
    scene.engine.Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], 0.0f, 1e-5f);
    // The last row is now inside the view and clickable.
    EXPECT_EQ(scene.ui.Click("Canvas/List/Content/Row19"), InputResult::Handled);

    // Pulled past the bottom, the list springs back to it.
    Drag(200, 4);
    scene.engine.StepFrames(120);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(1.0f);
    Drag(-300, 3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
