/*
 * Exercises buttons, toggles, input fields, sliders and the tree dump against a small scene of one
 * panel with one button. Input arrives in two ways: Click and the event system's Tap act at once,
 * while UiSystem::Tap and the Input queue need engine frames stepped before their effects can be
 * checked. The tests rely on widgets placed by offset from the screen centre, and on later
 * siblings being drawn over earlier ones. Messages are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/WidgetTree.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

// The middle of the 1080 by 1920 screen, where the button sits: half of each side.
constexpr Vector2 kCentre{540, 960};

// Each test gets a fresh fixture. Panel spans x 140 to 940 and y 560 to 1360; Play spans x 390 to
// 690 and y 900 to 1020. Points such as {10, 10} therefore miss both.
class WidgetsTest : public testing::Test {
protected:
    WidgetsTest() {
        panel = &scene.Widget("Panel", scene.Root(), {0, 0}, {800, 800});
        // The button is handed the counter itself, so the tests read its clicks from playClicks.
        // It already holds 0 here, because member initializers run before the constructor body.
        play = &scene.MakeButton("Play", panel->GetGameObject(), {0, 0}, {300, 120}, playClicks);
    }

    UiTestScene scene;
    LogCapture log;
    RectTransform* panel = nullptr;
    Button* play = nullptr;
    int playClicks = 0;
};

TEST_F(WidgetsTest, ClickByPathGoesThroughTheHitTest) {
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::Handled);
    EXPECT_EQ(playClicks, 1);

    struct Case {
        const char* path;
        InputResult result;
    };
    // An object that can't be found and an object that can't be clicked give different results, so
    // a script can tell a wrong path from a blocked widget.
    const Case missing[] = {
        {"Canvas/Panel/Nope", InputResult::NothingThere},
        {"Nope/Panel/Play", InputResult::NothingThere},
        {"", InputResult::NothingThere},
        {"Canvas/Panel", InputResult::NotInteractable}};  // a bare rectangle takes no pointer
    for (const Case& c : missing) {
        EXPECT_EQ(scene.ui.Click(c.path), c.result) << c.path;
    }
    // Still the one click from the start: the refused attempts didn't reach the button.
    EXPECT_EQ(playClicks, 1);

    // An inactive button is still found by its path, so the result is NotInteractable and not
    // NothingThere.
    play->GetGameObject().SetActive(false);
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::NotInteractable);
    play->GetGameObject().SetActive(true);
    play->SetInteractable(false);
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::NotInteractable);
    // A pointer tap on a non-interactable button does not click it either.
    scene.ui.Events().Tap(kCentre);
    EXPECT_EQ(playClicks, 1);
    EXPECT_TRUE(log.Contains("'Canvas/Panel/Play' is not interactable"));
}

TEST_F(WidgetsTest, CoveringWidgetsAndCanvasGroupsDecideWhoGetsThePointer) {
    // A full-screen veil drawn after the panel takes the hit.
    RectTransform& veil = scene.Widget("Veil", scene.Root(), {0, 0}, {1080, 1920});
    veil.GetGameObject().AddComponent<Image>();
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::NotInteractable);
    EXPECT_TRUE(log.Contains("covered by 'Canvas/Veil'"));
    // The tap meets the veil first and isn't passed on to the button beneath it, so no object is
    // returned.
    EXPECT_EQ(scene.ui.Events().Tap(kCentre), nullptr);

    // A group that lets the pointer through makes the veil transparent to hits.
    CanvasGroup& veilGroup = veil.GetGameObject().AddComponent<CanvasGroup>();
    veilGroup.SetBlocksRaycasts(false);
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::Handled);
    EXPECT_EQ(playClicks, 1);

    // A non-interactable group on the panel locks the button inside it, and its alpha fades it.
    CanvasGroup& panelGroup = panel->GetGameObject().AddComponent<CanvasGroup>();
    panelGroup.SetInteractable(false);
    panelGroup.SetAlpha(0.5f);
    EXPECT_FALSE(play->IsInteractable());
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::NotInteractable);
    // The button's image has no fade of its own here; the 0.5 comes from the group on its parent.
    EXPECT_FLOAT_EQ(play->GetComponent<Image>()->EffectiveAlpha(), 0.5f);
    // A group ignoring its parents is not locked by them.
    CanvasGroup& own = play->GetGameObject().AddComponent<CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    EXPECT_TRUE(play->IsInteractable());
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::Handled);
    EXPECT_EQ(playClicks, 2);

    // A canvas with a higher sorting order is on top even though it was made first.
    panelGroup.SetInteractable(true);
    GameObject& popupObject = scene.world.CreateObject("Popup");
    Canvas& popup = popupObject.AddComponent<Canvas>();
    popup.SetSortingOrder(30000);
    // The blocker is 200 wide against the button's 300, so the button's ends stay clear. Covering
    // its middle is enough to refuse the click.
    scene.Widget("Blocker", popupObject, {0, 0}, {200, 200}).GetGameObject().AddComponent<Image>();
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::NotInteractable);
    EXPECT_TRUE(log.Contains("covered by 'Popup/Blocker'"));
    // The popup was made after the scene's canvas, yet with the lower order it falls behind it:
    // the sorting order outweighs the order of creation.
    popup.SetSortingOrder(-1);
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Play"), InputResult::Handled);
}

TEST_F(WidgetsTest, TapsReachWidgetsThroughFramesAndReleasingElsewhereCancels) {
    {
        UiSystem second(scene.engine);  // refused: input would be applied twice a frame
        EXPECT_TRUE(log.Contains(LogType::Error, "already installed"));
    }
    // Checked after the second system is destroyed, so this also shows that its destructor leaves
    // the first one installed as the input target.
    EXPECT_EQ(scene.engine.Input().Target(), &scene.ui);
    // Handled here means the tap was accepted. The click itself comes with the frames stepped
    // below, which is why the counter is checked only after them.
    EXPECT_EQ(scene.ui.Tap(kCentre), InputResult::Handled);
    // A negative x lies off the screen, so nothing is queued for the game either.
    EXPECT_EQ(scene.ui.Tap({-5, 10}), InputResult::NothingThere);
    EXPECT_EQ(scene.ui.Tap({10, 10}), InputResult::Handled);  // the board's: game code sees it
    bool gameSawTap = false;
    const Engine::HookId watch = scene.engine.AddFrameHook(FramePhase::Update, [&gameSawTap] {
        // The button-down state lasts one frame, so the result is accumulated over all the frames.
        // The position check tells this tap from the earlier one at the centre.
        gameSawTap =
            gameSawTap || (Input::GetMouseButtonDown(0) && Input::MousePosition() == Vector3(10, 10, 0));
    });
    scene.engine.StepFrames(6);
    // The hook refers to a local variable while the engine belongs to the fixture and outlives it,
    // so the hook has to go before the test body ends.
    scene.engine.RemoveHook(watch);
    EXPECT_EQ(playClicks, 1);
    EXPECT_TRUE(gameSawTap);

    // Press on the button, release outside it: no click.
    Input::QueuePointer(PointerAction::Down, kCentre);
    scene.engine.StepFrames(2);
    EXPECT_TRUE(scene.ui.Events().IsPointerOverGameObject());
    Input::QueuePointer(PointerAction::Up, {10, 10});
    scene.engine.StepFrames(2);
    // The count stays at the 1 left by the first tap: a click needs press and release on the same
    // widget.
    EXPECT_EQ(playClicks, 1);
    EXPECT_FALSE(scene.ui.Events().IsPointerOverGameObject());
}

// Notes, in each Update, whether this frame holds the press of the space key and of the pointer.
class InputWatcher final : public Component {
public:
    // Stores frame numbers and not a flag, so a press seen twice or one frame late shows up as a
    // different list.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Space)) {
            keyDownFrames.push_back(Time::FrameCount());
        }
        if (Input::GetMouseButtonDown(0)) {
            pointerDownFrames.push_back(Time::FrameCount());
        }
    }
    std::vector<std::int64_t> keyDownFrames;
    std::vector<std::int64_t> pointerDownFrames;
};

TEST_F(WidgetsTest, InputQueuedBeforeAFrameIsSeenByThatFramesUpdates) {
    InputWatcher& watcher = scene.world.CreateObject("Watcher").AddComponent<InputWatcher>();
    // Lets the watcher go through a frame before input is queued, so the frames that follow differ
    // only in their input.
    scene.engine.Step();
    // Press and release are queued together, as in a very quick key stroke. They must be spread
    // over two frames, or the press would be gone before any Update saw it.
    Input::QueueKey(KeyCode::Space, true);
    Input::QueueKey(KeyCode::Space, false);
    scene.engine.Step();
    // Read straight after the step, while the counter still holds the number that the step's
    // Update calls saw.
    const std::int64_t keyFrame = Time::FrameCount();
    scene.engine.Step();  // the release
    EXPECT_EQ(scene.ui.Tap({10, 10}), InputResult::Handled);
    scene.engine.Step();
    const std::int64_t tapFrame = Time::FrameCount();
    scene.engine.StepFrames(3);
    // Comparing whole lists checks both the frame and that the press was reported once, even
    // though more frames follow.
    EXPECT_EQ(watcher.keyDownFrames, (std::vector<std::int64_t>{keyFrame}));
    EXPECT_EQ(watcher.pointerDownFrames, (std::vector<std::int64_t>{tapFrame}));
}

TEST_F(WidgetsTest, TogglesRaiseChangesFromCodeAndGroupsKeepOneOn) {
    ToggleGroup& group = panel->GetGameObject().AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    for (const char* name : {"Common", "Rare", "Epic"}) {
        // All three toggles share one spot, so only the last one made, Epic, can be reached by the
        // pointer.
        RectTransform& rect = scene.Widget(name, panel->GetGameObject(), {0, 200}, {100, 100});
        rect.GetGameObject().AddComponent<Image>();
        Toggle& toggle = rect.GetGameObject().AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // The list is captured by reference to gather changes from all toggles; the name is
        // copied, because the loop variable changes with each pass.
        toggle.OnValueChanged().Add(
            [&changes, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    // Turning Rare on switches Common off first, so listeners hear "Common-" before "Rare+" and
    // don't see two toggles on.
    EXPECT_EQ(changes, (std::vector<std::string>{"Common+", "Common-", "Rare+"}));
    // Without switch-off the last one on stays on; the quiet setter raises nothing.
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->IsOn());
    // From here on the group may be empty of active toggles, so the same SetIsOn(false) that was
    // refused above now goes through.
    group.SetAllowSwitchOff(true);
    toggles[1]->SetIsOn(false);
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"Common+", "Common-", "Rare+", "Rare-"}));
    EXPECT_EQ(group.FirstActiveToggle(), toggles[2]);
    // The player's click goes through the same path (the last toggle is the top-most one).
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Epic"), InputResult::Handled);
    // Epic was on through the quiet setter; the click flips it off, which the group now allows.
    EXPECT_FALSE(toggles[2]->IsOn());

    // A member that goes away leaves the group; so does one that never woke.
    GameObject& hidden = scene.world.CreateObject("Hidden", &panel->GetGameObject());
    hidden.SetActive(false);
    // The toggle joins the group while its parent is inactive, making four members with the three
    // above.
    scene.world.CreateObject("Legendary", &hidden).AddComponent<Toggle>().SetGroup(&group);
    EXPECT_EQ(group.Toggles().size(), 4u);
    scene.world.DestroyImmediate(hidden);
    // After this toggles[0] dangles and must not be used again. Destroying the hidden branch and
    // Common takes the count from 4 to 2.
    scene.world.DestroyImmediate(toggles[0]->GetGameObject());
    EXPECT_EQ(group.Toggles().size(), 2u);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(group.FirstActiveToggle(), toggles[1]);
}

TEST_F(WidgetsTest, InputFieldChangeEventsAreReentrantAndTheLimitCountsCharacters) {
    RectTransform& rect = scene.Widget("Name", panel->GetGameObject(), {0, -300}, {400, 80});
    rect.GetGameObject().AddComponent<Image>();
    InputField& field = rect.GetGameObject().AddComponent<InputField>();
    Text& label =
        scene.Widget("Label", rect.GetGameObject(), {0, 0}, {400, 80}).GetGameObject().AddComponent<Text>();
    field.SetTextComponent(&label);
    field.SetCharacterLimit(5);
    std::vector<std::string> seen;
    // A validator that refuses digits by dropping the last character, as the chat field does.
    field.OnValueChanged().Add([&](const std::string& text) {
        seen.push_back(text);
        if (!text.empty() && text.back() >= '0' && text.back() <= '9') {
            field.SetText(text.substr(0, text.size() - 1));
        }
    });
    field.SetText("ab1");
    EXPECT_EQ(seen, (std::vector<std::string>{"ab1", "ab"}));
    EXPECT_EQ(field.GetText(), "ab");
    // The label must show the inner result; an outer call that wrote its own text after the event
    // would leave "ab1" here.
    EXPECT_EQ(label.GetText(), "ab");
    field.SetText("h\xC3\xA9llo world");  // six bytes of "héllo" are five characters
    EXPECT_EQ(field.GetText(), "h\xC3\xA9llo");

    std::vector<std::string> ended;
    field.OnEndEdit().Add([&ended](const std::string& text) { ended.push_back(text); });
    // The field is full at five characters, so it is emptied to make room for the typed text.
    field.SetText("");
    EXPECT_EQ(scene.ui.Click("Canvas/Panel/Name"), InputResult::Handled);
    EXPECT_TRUE(field.IsFocused());
    // The backspace removes the 'y', so the keys leave "he!". Return then ends the edit, which
    // drops the focus and raises the end event once.
    Input::QueueText("hey\b!");
    Input::QueueKey(KeyCode::Return, true);
    scene.engine.StepFrames(3);
    EXPECT_EQ(field.GetText(), "he!");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"he!"}));
}

TEST_F(WidgetsTest, SlidersClampAndFillsStayInRange) {
    RectTransform& rect = scene.Widget("Volume", panel->GetGameObject(), {0, 300}, {500, 40});
    rect.GetGameObject().AddComponent<Image>();
    Slider& slider = rect.GetGameObject().AddComponent<Slider>();
    RectTransform& fill = scene.Widget("Fill", rect.GetGameObject(), {0, 0}, {0, 0});
    fill.StretchToParent();
    slider.SetFillRect(&fill);
    slider.SetMaxValue(10);
    std::vector<float> values;
    // Connected after the maximum is set, so the list holds just the changes made by the two calls
    // below.
    slider.OnValueChanged().Add([&values](float v) { values.push_back(v); });
    // 25 is cut to the maximum of 10, and a value that is not a number falls to 0 instead of
    // spreading into the fill's anchors.
    slider.SetValue(25);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(values, (std::vector<float>{10, 0}));
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0);
    // Pressing three quarters along sets the value there.
    scene.ui.Events().Tap({540 - 250 + 375, 960 + 300});
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.75f);

    Image& ring = *rect.GetComponent<Image>();
    // The last amount, 3, is also the one checked after the loop, where it must have been cut to
    // exactly 1.
    for (float amount : {-1.0f, 0.4f, 3.0f}) {
        ring.SetFillAmount(amount);
        EXPECT_GE(ring.FillAmount(), 0.0f);
        EXPECT_LE(ring.FillAmount(), 1.0f);
    }
    EXPECT_FLOAT_EQ(ring.FillAmount(), 1.0f);
}

TEST_F(WidgetsTest, TheTreeDumpShowsNamesActivityTextsAndInteractivity) {
    Text& title = scene.Widget("Title", panel->GetGameObject(), {0, 350}, {600, 80})
                      .GetGameObject()
                      .AddComponent<Text>();
    title.SetText("Level 12");
    play->SetInteractable(false);
    scene.Widget("Hidden", panel->GetGameObject(), {0, 0}, {10, 10}).GetGameObject().SetActive(false);

    // Parsing the text checks that it is well-formed JSON; malformed text would throw and fail the
    // test.
    const nlohmann::json dump = nlohmann::json::parse(scene.ui.DescribeTree());
    // An assertion that stops the test, since indexing a constant JSON array beyond its end is
    // undefined.
    ASSERT_EQ(dump.size(), 1u);
    EXPECT_EQ(dump[0]["name"], "Canvas");
    // The first index is the canvas, the second its panel. The panel's children keep their order
    // of creation: Play from the fixture, then Title, then Hidden.
    const nlohmann::json& children = dump[0]["children"][0]["children"];
    EXPECT_EQ(children[0]["name"], "Play");
    EXPECT_EQ(children[0]["interactable"], false);
    EXPECT_EQ(children[1]["text"], "Level 12");
    EXPECT_EQ(children[2]["active"], false);
    EXPECT_EQ(WidgetTree::Find(scene.world, "Canvas/Panel/Hidden")->Name(), "Hidden");
    EXPECT_EQ(WidgetTree::PathOf(play->GetGameObject()), "Canvas/Panel/Play");
}

}  // namespace
}  // namespace engine
