/*
 * Builds a small paged view in a test scene and checks where the content, current page, indicator
 * toggles and change events end up. The fixture makes the viewport, the content and an empty
 * toggle group; each paging test then calls AddPages and steps the engine so that input and
 * gliding can run. Page changes are collected in a vector, which lets a test check their number as
 * well as their order. The last test stands apart from the fixture and covers the clamping of
 * quality levels.
 */
#include "engine/ui/PagedScrollView.h"

#include <gtest/gtest.h>

#include "engine/ui/QualitySettings.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

constexpr float kPage = 400;

class PagedScrollViewTest : public testing::Test {
protected:
    PagedScrollViewTest() {
        RectTransform& view = scene.Widget("Shop", scene.Root(), {0, 0}, {kPage, 600});
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectMask2D>();
        ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
        // The content starts with no size, so the width checked later has to come from adding
        // pages.
        content = &scene.Widget("Pages", view.GetGameObject(), {0, 0}, {0, 0});
        scroll.SetContent(content);
        paged = &view.GetGameObject().AddComponent<PagedScrollView>();
        RectTransform& ticks = scene.Widget("Ticks", scene.Root(), {0, -400}, {300, 40});
        group = &ticks.GetGameObject().AddComponent<ToggleGroup>();
        paged->SetPagination(group);
        paged->OnPageChanged().Add([this](int page) { changes.push_back(page); });
    }

    // Each page starts as a 1 by 1 rectangle, so a width of 400 shows that AddPage resized it.
    // Ticks join the group in page order, which makes toggle i stand for page i.
    void AddPages(int count) {
        for (int i = 0; i < count; ++i) {
            RectTransform& page =
                scene.Widget("Page" + std::to_string(i), content->GetGameObject(), {0, 0}, {1, 1});
            paged->AddPage(page);
            RectTransform& tick = scene.Widget("Tick" + std::to_string(i), group->GetGameObject(),
                                               {-100.0f + 100.0f * static_cast<float>(i), 0}, {40, 40});
            tick.GetGameObject().AddComponent<Image>();
            tick.GetGameObject().AddComponent<Toggle>().SetGroup(group);
        }
    }

    UiTestScene scene;
    RectTransform* content = nullptr;
    PagedScrollView* paged = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<int> changes;
};

TEST_F(PagedScrollViewTest, PagesSitSideBySideAndTheStartingPageShowsAtOnce) {
    // Set before there are any pages: the request has to wait until the third page is added, and
    // the single event {2} shows that no page was announced on the way.
    paged->SetStartingPage(2);
    AddPages(3);
    EXPECT_EQ(paged->PageCount(), 3);
    EXPECT_FLOAT_EQ(content->Width(), 3 * kPage);
    const auto* third = content->GetTransform().GetChild(2).GetGameObject().GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(third->AnchoredPosition().x, 2 * kPage);
    EXPECT_FLOAT_EQ(third->Width(), kPage);
    EXPECT_EQ(paged->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -2 * kPage);
    // The toggle of page 2 joined after the page became current; the next frame shows it.
    scene.engine.Step();
    EXPECT_TRUE(group->Toggles()[2]->IsOn());
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(PagedScrollViewTest, ChangesGlideDragsSettleOnTheNearestPageAndTogglesPickPages) {
    AddPages(3);
    paged->ChangePage(10);
    EXPECT_EQ(paged->CurrentPage(), 2);
    // The current page changes at once, while the content needs frames to glide to it.
    scene.engine.StepFrames(60);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -2 * kPage);
    EXPECT_TRUE(group->Toggles()[2]->IsOn());
    EXPECT_FALSE(group->Toggles()[0]->IsOn());

    // A drag to the right by half a page: back to page 1.
    Input::QueuePointer(PointerAction::Down, {540, 960});
    scene.engine.Step();
    for (int i = 1; i <= 5; ++i) {
        Input::QueuePointer(PointerAction::Move, {540.0f + 50.0f * static_cast<float>(i), 960});
        scene.engine.Step();
    }
    // The pointer has moved 250 pixels, taking the content from -800 to about -550. That is nearer
    // to page 1 at -400 than to page 2 at -800.
    Input::QueuePointer(PointerAction::Up, {540 + 250, 960});
    scene.engine.StepFrames(60);
    EXPECT_EQ(paged->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -kPage);

    EXPECT_EQ(scene.ui.Click("Canvas/Ticks/Tick0"), InputResult::Handled);
    scene.engine.StepFrames(60);
    EXPECT_EQ(paged->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
}

// The level is shared static state, hence the Reset at both ends.
TEST(QualitySettingsTest, LevelsClampToTheList) {
    QualitySettings::Reset();
    QualitySettings::SetNames({"Low", "Medium", "High"});
    // The default level 5 is clamped to 2 by the three-name list.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::Names()[static_cast<size_t>(QualitySettings::GetQualityLevel())], "Medium");
    QualitySettings::SetNames({});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::Reset();
}

}  // namespace
}  // namespace engine
