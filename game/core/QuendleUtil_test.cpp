/*
 * Exercises the shared helpers: the screen ratio and its limit, tracker names, random picks,
 * shuffling and the projection onto a canvas. The tests that need a screen or a world run on the
 * core fixture, while the others call the static helpers directly. Because the ratio is kept once
 * read, a test that walks through several screens has to reset it after each change of size.
 */
#include "game/core/QuendleUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CoreFixture.h"

namespace quendle {
namespace {

using QuendleUtilTest = testing::CoreFixture;

TEST_F(QuendleUtilTest, AspectRatioAndTheUltraWideBoundary) {
    struct Case {
        int width, height;
        float ratio;
        bool ultraWide;
    };
    // Portrait and landscape must agree: 2400x1080 is inverted to 0.45 before it is compared.
    // 1120x2000 lies right on the limit.
    for (const Case& c :
         {Case{1080, 1920, 0.5625f, false}, Case{1080, 2400, 0.45f, true}, Case{1080, 2160, 0.5f, true},
          Case{1080, 2340, 1080.0f / 2340.0f, true}, Case{1920, 1080, 1920.0f / 1080.0f, false},
          Case{2400, 1080, 2400.0f / 1080.0f, true}, Case{1120, 2000, 0.56f, false},
          Case{1000, 1000, 1.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetScreen(c.width, c.height);
        // Without this reset the first case's ratio would come back for the later ones.
        QuendleUtil::ResetAspectRatio();
        EXPECT_FLOAT_EQ(QuendleUtil::AspectRatio(), c.ratio);
        EXPECT_EQ(QuendleUtil::IsUltraWide(), c.ultraWide);
    }
}

TEST_F(QuendleUtilTest, TheRatioIsKeptWhenTheScreenChanges) {
    SetScreen(1080, 1920);
    EXPECT_FLOAT_EQ(QuendleUtil::AspectRatio(), 0.5625f);
    SetScreen(1080, 2400);
    EXPECT_FLOAT_EQ(QuendleUtil::AspectRatio(), 0.5625f);
}

TEST(QuendleUtil, TrackerTypesAreParsedByTheirExactName) {
    EXPECT_EQ(QuendleUtil::GetTrackerTypeEnumValueFromString("Google"), TrackerTypes::Google);
    EXPECT_EQ(static_cast<int>(QuendleUtil::GetTrackerTypeEnumValueFromString("Google")), 2);
    EXPECT_EQ(QuendleUtil::GetTrackerTypeEnumValueFromString("Facebook"), TrackerTypes::Facebook);
    // A difference in case and a number written as text count as unknown names too.
    for (const char* other : {"google", "", "Unknown", "3"}) {
        EXPECT_EQ(QuendleUtil::GetTrackerTypeEnumValueFromString(other), TrackerTypes::None) << other;
    }
}

TEST(QuendleUtil, RandomPicksStayInsideTheList) {
    EXPECT_EQ(QuendleUtil::GetRandomElementFromList(std::vector<int>{}), std::nullopt);
    const std::vector<int> list{4, 8, 15};
    std::vector<int> seen;
    // The chance that a given one of three values is missed in 200 draws is (2/3)^200, so the
    // check below does not fail by bad luck in practice.
    for (int i = 0; i < 200; ++i) {
        const auto picked = QuendleUtil::GetRandomElementFromList(list);
        ASSERT_TRUE(picked.has_value());
        seen.push_back(*picked);
    }
    for (int value : list) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), value), seen.end()) << value;
    }
}

TEST(QuendleUtil, RandomElementsAreDistinctAndAtMostTheList) {
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    struct Case {
        int count;
        std::size_t size;
    };
    // A count above the list's size is cut to it and a negative one picks nothing: 25 gives 10 and
    // -2 gives 0.
    for (const Case& c : {Case{3, 3}, Case{10, 10}, Case{25, 10}, Case{0, 0}, Case{-2, 0}}) {
        std::vector<int> picked = QuendleUtil::GetRandomElementsFromList(list, c.count);
        ASSERT_EQ(picked.size(), c.size) << c.count;
        // Sorting puts equal values side by side, where adjacent_find sees a repeated element.
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end());
    }
    // Every element reaches every place over enough draws, so the order is random, not the list's.
    bool firstMoved = false;
    for (int i = 0; i < 50 && !firstMoved; ++i) {
        firstMoved = QuendleUtil::GetRandomElementsFromList(list, 25).front() != 0;
    }
    EXPECT_TRUE(firstMoved);
}

TEST(QuendleUtil, ShuffleKeepsTheElements) {
    std::vector<int> empty;
    // With fewer than two elements the swap loop is not entered at all.
    QuendleUtil::ShuffleList(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    QuendleUtil::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    bool changed = false;
    // One shuffle may happen to keep the order, so a single change in five runs is enough. Sorting
    // back shows that nothing was lost or doubled.
    for (int i = 0; i < 5; ++i) {
        std::vector<int> shuffled = list;
        QuendleUtil::ShuffleList(shuffled);
        changed = changed || shuffled != list;
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, list);
    }
    EXPECT_TRUE(changed);
}

TEST_F(QuendleUtilTest, WorldPointsLandRelativeToTheCanvasCentre) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The size is half the visible height, so the view reaches from y -10 to y 10 and y 10 lands
    // at 1920 / 2 = 960.
    camera.SetOrthographicSize(10.0f);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::RectTransform& canvas = world.CreateObject("Canvas").AddComponent<engine::RectTransform>();
    canvas.SetSizeDelta({1080.0f, 1920.0f});

    // No camera is passed, so this goes through the main camera.
    const engine::Vector2 centre = QuendleUtil::WorldPositionToCanvasPosition(canvas, {0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 0.0f, 1e-3);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3);
    const engine::Vector2 top =
        QuendleUtil::WorldPositionToCanvasPosition(canvas, {0.0f, 10.0f, 0.0f}, &camera);
    EXPECT_NEAR(top.y, 960.0f, 1e-2);
    // Half the view is aspect * 10 wide, so aspect * 5 lies at 0.75 of the width: 810 - 540 = 270,
    // whatever the aspect.
    const engine::Vector2 halfRight =
        QuendleUtil::WorldPositionToCanvasPosition(canvas, {camera.Aspect() * 5.0f, 0.0f, 0.0f});
    EXPECT_NEAR(halfRight.x, 270.0f, 1e-2);
}

}  // namespace
}  // namespace quendle
