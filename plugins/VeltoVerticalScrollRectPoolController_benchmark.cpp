#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "plugins/IVeltoScrollPoolItem.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace velto {
namespace {

using engine::RectTransform;
using engine::testing_ui::UiTestScene;

constexpr float RowHeight = 60.0f;
constexpr float RowSpacing = 4.0f;
constexpr float ViewHeight = 1200.0f;
// How far the pointer moves each frame, and how far it goes before it turns back.
constexpr float FrameScroll = 30.0f;
constexpr float Sweep = 600 * (RowHeight + RowSpacing);

class LabelRow final : public engine::Component, public IVeltoScrollPoolItem {
public:
    static inline long Setups = 0;
    void Setup(int index) override {
        ++Setups;
        GetGameObject().GetTransform().Find("Label")->GetGameObject().GetComponent<engine::Text>()->SetText(
            "Row " + std::to_string(index));
    }
};

// A list screen of a button and a label a row in a 600 x 1200 view, on the recycling list: rows
// of one height grow up from the content's bottom, rows of their own heights hang from its top.
struct ListScreen {
    explicit ListScreen(bool ownHeights) {
        const engine::Vector2 anchor{0.5f, ownHeights ? 1.0f : 0.0f};
        scene.world.Templates().Register("Row", [this, anchor, ownHeights](engine::GameObject& root) {
            RectTransform& rect = root.AddComponent<RectTransform>();
            rect.SetAnchors(anchor, anchor);
            if (ownHeights) {
                rect.SetPivot(anchor);
            }
            rect.SetSizeDelta({600, RowHeight});
            root.AddComponent<engine::Image>();
            root.AddComponent<engine::Button>().OnClick().Add([this] { ++clicks; });
            RectTransform& label = scene.Widget("Label", root, {0, 0}, {0, 0});
            label.StretchToParent();
            label.GetGameObject().AddComponent<engine::Text>();
            root.AddComponent<LabelRow>();
        });
        RectTransform& view = scene.Widget("List", scene.Root(), {0, 0}, {600, ViewHeight});
        view.GetGameObject().AddComponent<engine::Image>();
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        // The content stops when the pointer lets go.
        scroll->SetDecelerationRate(0.0f);
        RectTransform& content = scene.Widget("Content", view.GetGameObject(), {0, 0}, {0, 0});
        content.SetAnchors({0, anchor.y}, {1, anchor.y});
        content.SetPivot(anchor);
        content.SetAnchoredPosition({0, 0});
        scroll->SetContent(&content);
        list = &view.GetGameObject().AddComponent<VeltoVerticalScrollRectPoolController>();
        list->_scrollRect = scroll;
        list->_scrollContainer = &content;
        list->_scrollTopCheckTransform = scene.Widget("Top", scene.Root(), {0, ViewHeight / 2 + 150}, {1, 1});
        list->_scrollBottomCheckTransform =
            scene.Widget("Bottom", scene.Root(), {0, -ViewHeight / 2 - 150}, {1, 1});
        list->_scrollItemPrefab = "Row";
        list->_itemSize = {600, RowHeight};
        list->_itemSpacing = {0, RowSpacing};
        scene.engine.Step();
    }

    // An endless drag, one step a frame: the pointer goes along the view half a row a frame (down
    // for -1, up for 1) and, near its end, lets go and takes hold again at the other end; after a
    // sweep of rows it goes the other way. Each frame also hit-tests the view's centre.
    void Measure(benchmark::State& state, float direction) {
        LabelRow::Setups = 0;
        float pointer = 0.0f;
        float travelled = 0.0f;
        bool held = false;
        for (auto _ : state) {
            if (!held) {
                if (travelled >= Sweep) {
                    direction = -direction;
                    travelled = 0.0f;
                }
                pointer = 960.0f - direction * (ViewHeight / 2 - 100);
                engine::Input::QueuePointer(engine::PointerAction::Down, {540, pointer});
                held = true;
            } else {
                pointer += direction * FrameScroll;
                travelled += FrameScroll;
                engine::Input::QueuePointer(engine::PointerAction::Move, {540, pointer});
                if (std::fabs(pointer - 960.0f) >= ViewHeight / 2 - 100) {
                    engine::Input::QueuePointer(engine::PointerAction::Up, {540, pointer});
                    held = false;
                }
            }
            scene.engine.Step();
            benchmark::DoNotOptimize(scene.ui.Events().Raycast({540, 960}));
        }
        state.counters["rows made"] = static_cast<double>(list->Items().size());
        // Rows filled again for a new place: the recycling is part of what is measured.
        state.counters["refills"] =
            benchmark::Counter(static_cast<double>(LabelRow::Setups), benchmark::Counter::kAvgIterations);
    }

    UiTestScene scene;
    int clicks = 0;
    engine::ScrollRect* scroll = nullptr;
    VeltoVerticalScrollRectPoolController* list = nullptr;
};

// The plain list's screen on the recycling list's rows of one height: the drag, the recycling and
// the hit test.
void BM_RecycledListScreenFrame(benchmark::State& state) {
    ListScreen screen(false);
    screen.list->Setup(0, static_cast<int>(state.range(0)));
    screen.scene.engine.Step();
    screen.Measure(state, -1.0f);
}
BENCHMARK(BM_RecycledListScreenFrame)->Arg(200)->Arg(10'000);

// The same screen on rows of their own heights, as a chat's bubbles are: 40 to 140 high by the
// row's place, so the rows that come and go differ in number from frame to frame. Scrolled from
// the top, as the list starts.
void BM_RecycledChatListFrame(benchmark::State& state) {
    ListScreen screen(true);
    std::vector<float> heights;
    for (int row = 0; row < state.range(0); ++row) {
        heights.push_back(40.0f + 20.0f * static_cast<float>(row * 7 % 6));
    }
    screen.list->SetupRows(std::move(heights));
    screen.scene.engine.Step();
    // Up: the rows below the first come into the view.
    screen.Measure(state, 1.0f);
}
BENCHMARK(BM_RecycledChatListFrame)->Arg(200)->Arg(10'000);

}  // namespace
}  // namespace velto
