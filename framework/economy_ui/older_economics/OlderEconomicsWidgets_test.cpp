/*
 * Checks the small pieces around the screens: fitting a raw image into its parent, the coin
 * counter, and the free-standing rewarded button. The fitting test needs just a UI scene, while
 * the widget tests run on the shared fixture. There the order of creation matters, because a
 * widget may exist before the controller does: the counter waits for it, but the rewarded button
 * removes itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sprite/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene.h"
#include "framework/economy_ui/older_economics/CanvasExtention.h"
#include "framework/economy_ui/older_economics/NorvoCurrencyUI.h"
#include "framework/economy_ui/older_economics/NorvoResultScreen.h"
#include "framework/economy_ui/older_economics/NorvoRewardedButton.h"
#include "framework/economy_ui/older_economics/OlderEconomicsFixture.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

// The frame is 400 x 300. A 200 x 100 texture is limited by width and becomes 400 x 200; a 100 x
// 200 one is limited by height and becomes 150 x 300. A margin of 0.5 halves that to 75 x 150, so
// the margin is a fraction and not a length. Turned by 90 degrees, the image may be 400 long,
// giving 200 x 400.
TEST(CanvasExtentionTest, ARawImageFitsItsParentKeepingTheTexturesAspect) {
    engine::testing_ui::UiTestScene scene;
    engine::GameObject& parent =
        scene.Widget("Frame", scene.canvas->GetGameObject(), {0, 0}, {400, 300}).GetGameObject();
    engine::RectTransform& rect = scene.Widget("Preview", parent, {0, 0}, {50, 50});
    engine::RawImage& image = rect.GetGameObject().AddComponent<engine::RawImage>();
    struct Case {
        int width, height;
        float margin, angle;
        engine::Vector2 size;
    };
    for (const Case& fit : {Case{0, 0, 0.0f, 0.0f, {0, 0}}, Case{200, 100, 0.0f, 0.0f, {400, 200}},
                            Case{100, 200, 0.0f, 0.0f, {150, 300}}, Case{100, 200, 0.5f, 0.0f, {75, 150}},
                            Case{100, 200, 0.0f, 90.0f, {200, 400}}}) {
        SCOPED_TRACE(std::to_string(fit.width) + "x" + std::to_string(fit.height) + " at " +
                     std::to_string(fit.angle));
        auto texture = std::make_shared<engine::Texture>();
        texture->width = fit.width;
        texture->height = fit.height;
        // A width of 0 stands for no texture at all, and the expected size is then zero.
        image.SetTexture(fit.width > 0 ? texture : nullptr);
        // Set for each case, since the same rect is reused and would otherwise keep the previous
        // angle.
        rect.GetTransform().SetLocalAngle(fit.angle);
        const engine::Vector2 size = CanvasExtention::SizeToParent(image, fit.margin);
        EXPECT_FLOAT_EQ(size.x, fit.size.x);
        EXPECT_FLOAT_EQ(size.y, fit.size.y);
        // The size is applied to the rect as well as returned.
        EXPECT_FLOAT_EQ(rect.SizeDelta().x, fit.size.x);
    }
}

class OlderEconomicsWidgetsTest : public testing::OlderEconomicsFixture {};

// The counter is created while there is no controller, and picks up the balance of 100 some steps
// after the start. From then on a change reaches the label inside AddCoins, without another step.
TEST_F(OlderEconomicsWidgetsTest, TheCoinCounterWaitsForTheControllerAndFollowsTheBalance) {
    Enable();
    engine::GameObject& object = engine.GetWorld().CreateObject("Coins");
    // Kept across the framework's scene load, which comes after it.
    engine.GetWorld().DontDestroyOnLoad(object);
    object.AddComponent<engine::RectTransform>();
    engine::Text& label = object.AddComponent<engine::Text>();
    object.AddComponent<NorvoCurrencyUI>().CoinAmountText = &label;
    EXPECT_EQ(GameEconomicsController::Instance(), nullptr);
    GameEconomicsController& controller = Start();
    EXPECT_TRUE(StepUntil([&] { return label.GetText() == "100"; }));
    controller.AddCoins(25);
    EXPECT_EQ(label.GetText(), "125");
}

// The button belongs to no screen, yet clicking it while the result screen is open acts as that
// screen's own offer: 100 + 3 x 110 = 430.
TEST_F(OlderEconomicsWidgetsTest, TheRewardedButtonWorksForTheScreenShownLast) {
    Enable("\"DevelopmentMode\": true");
    GameEconomicsController& controller = Start();
    engine::GameObject& object = engine.GetWorld().CreateObject("Rewarded");
    object.AddComponent<engine::RectTransform>();
    engine::Button* button = nullptr;
    NorvoRewardedButton* rewarded = nullptr;
    {
        // Groups the creation of the button, the component and the toggle, so the toggle is
        // assigned before the batch ends.
        const engine::World::CreationBatch batch(engine.GetWorld());
        button = &object.AddComponent<engine::Button>();
        rewarded = &object.AddComponent<NorvoRewardedButton>();
        engine::GameObject& toggle = engine.GetWorld().CreateObject("Loading", &object);
        toggle.AddComponent<engine::RectTransform>();
        rewarded->_loadingToggle = &toggle.AddComponent<engine::Toggle>();
    }
    Steps(2);
    // Development mode: always enabled, no loading shown.
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FALSE(rewarded->_loadingToggle->IsOn());
    EXPECT_FALSE(rewarded->_loadingToggle->IsInteractable());
    controller.ShowResultScreen(true, 10);
    button->OnClick().Invoke();
    EXPECT_EQ(Coins(), 430);
}

// Neither Enable nor Start is called, so both objects lack a controller. The first also lacks a
// button and the log names that, so the button is looked for first. Just the component goes; the
// object can still be queried.
TEST_F(OlderEconomicsWidgetsTest, WithoutAButtonOrAControllerTheRewardedButtonRemovesItself) {
    engine::GameObject& object = engine.GetWorld().CreateObject("Rewarded");
    object.AddComponent<NorvoRewardedButton>();
    Steps(2);
    EXPECT_TRUE(log.Contains(
        "[Norvo_Rewarded_Button] Add a button component to this object. Destroying myself 3...2..1."));
    EXPECT_EQ(object.GetComponent<NorvoRewardedButton>(), nullptr);
    engine::GameObject& other = engine.GetWorld().CreateObject("Rewarded2");
    {
        // The button and the component are created as one batch, which leaves the missing
        // controller as the reason for the removal.
        const engine::World::CreationBatch batch(engine.GetWorld());
        other.AddComponent<engine::Button>();
        other.AddComponent<NorvoRewardedButton>();
    }
    Steps(2);
    EXPECT_TRUE(log.Contains(
        "[Norvo_Rewarded_Button] Game economics module is not initialized. Destroying myself 3...2..1."));
    EXPECT_EQ(other.GetComponent<NorvoRewardedButton>(), nullptr);
}

}  // namespace
}  // namespace NorvoExternals::NorvoGameEconomics
