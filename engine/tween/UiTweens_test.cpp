/*
 * Drives the tween shortcuts for UI components through a manager owned by the fixture, stepping
 * time by hand and reading the components back. Each test builds its objects in the fixture's
 * world, starts tweens, then calls Frame with a chosen number of seconds, so expected values
 * follow from elapsed time over duration. The cases cover sizes and positions, colours and alphas,
 * fill with a delay, and stopping tweens by target.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class UiTweensTest : public ::testing::Test {
protected:
    // Tweens started by a test land in this fixture's manager; the one replaced is kept so that
    // TearDown can put it back.
    void SetUp() override { _previous = TweenManager::SetCurrent(&_tweens); }
    void TearDown() override { TweenManager::SetCurrent(_previous); }
    void Frame(float seconds) { _tweens.Update(seconds, seconds); }

    GameObject& Widget(const char* name) {
        GameObject& object = _world.CreateObject(name);
        object.AddComponent<RectTransform>();
        return object;
    }

    World _world;
    // Declared after the world, so it is destroyed before the objects its tweens point at.
    TweenManager _tweens;
    TweenManager* _previous = nullptr;
};

TEST_F(UiTweensTest, RectangleSizeAndAnchoredPosition) {
    GameObject& bar = Widget("Mask");
    auto& rect = *bar.GetComponent<RectTransform>();
    rect.SetAnchoredPosition({10.0f, 20.0f});
    Tweens::SizeDelta(rect, {3823.0f, 252.0f}, 0.2f).SetEase(Ease::Linear);
    Tweens::AnchorPosY(rect, 5.0f, 0.6f).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frame(0.1f);
    // 0.1 s of a 0.2 s linear tween is halfway from the starting width of 100: 1961.5.
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, (100.0f + 3823.0f) / 2.0f);
    Frame(0.5f);
    EXPECT_EQ(rect.SizeDelta(), Vector2(3823.0f, 252.0f));
    EXPECT_NEAR(rect.AnchoredPosition().y, 25.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 10.0f);
    // 0.9 s in all: one 0.6 s leg up to 25, then half a leg back gives 22.5.
    Frame(0.3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 22.5f, 1e-4f);  // on its way back down
}

TEST_F(UiTweensTest, ColoursAlphasFillsAndCanvasGroups) {
    GameObject& panel = Widget("Panel");
    auto& image = panel.AddComponent<Image>();
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& sprite = _world.CreateObject("Band").AddComponent<SpriteRenderer>();
    image.SetFillAmount(0.0f);
    Tweens::ColorTo(image, Color::Black(), 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1.0f, 1.0f).SetDelay(0.25f).SetEase(Ease::OutSine);
    Tweens::Fade(sprite, 0.0f, 0.5f).SetEase(Ease::InBack);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(sprite.Alpha(), 1.0f - Evaluate(Ease::InBack, 0.5f));  // above 1 while it winds up
    Frame(0.25f);
    EXPECT_EQ(image.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    // After 0.5 s in total the 0.25 s delay has used up half, leaving a quarter of the one-second
    // tween.
    EXPECT_NEAR(image.FillAmount(), Evaluate(Ease::OutSine, 0.25f / 1.0f), 1e-5f);
    EXPECT_FLOAT_EQ(sprite.Alpha(), 0.0f);
}

TEST_F(UiTweensTest, KillingAWidgetStopsItsTransformAndRectangleTweens) {
    GameObject& icon = Widget("Icon");
    auto& rect = *icon.GetComponent<RectTransform>();
    auto& image = icon.AddComponent<Image>();
    Tweens::Scale(icon.GetTransform(), 2.0f, 1.0f);
    Tweens::AnchorPosX(rect, 50.0f, 1.0f);
    Tweens::Fade(image, 0.0f, 1.0f);
    // Counts the scale tween on the transform and the position tween on the rectangle; the image's
    // fade is left running.
    EXPECT_EQ(Tweens::Kill(rect), 2);
    EXPECT_TRUE(Tweens::IsTweening(&image));
    EXPECT_EQ(Tweens::Kill(image), 1);

    // A destroyed image is never written again.
    Tweens::Fade(image, 0.0f, 1.0f);
    Frame(0.5f);
    _world.DestroyImmediate(image);
    Frame(1.0f);
    EXPECT_EQ(_tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
