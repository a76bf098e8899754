#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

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

// The plain list's screen (a button and a label a row, 600 x 1200 view) on the recycling list,
// dragged by half a row a frame so that rows keep moving from one end to the other: the drag,
// the recycling and a hit test at the centre.
void BM_RecycledListScreenFrame(benchmark::State& state) {
    UiTestScene scene;
    int clicks = 0;
    scene.world.Templates().Register("Row", [&](engine::GameObject& root) {
        RectTransform& rect = root.AddComponent<RectTransform>();
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetSizeDelta({600, RowHeight});
        root.AddComponent<engine::Image>();
        root.AddComponent<engine::Button>().OnClick().Add([&clicks] { ++clicks; });
        RectTransform& label = scene.Widget("Label", root, {0, 0}, {0, 0});
        label.StretchToParent();
        label.GetGameObject().AddComponent<engine::Text>();
        root.AddComponent<LabelRow>();
    });
    RectTransform& view = scene.Widget("List", scene.Root(), {0, 0}, {600, ViewHeight});
    view.GetGameObject().AddComponent<engine::Image>();
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    // The content stops when the pointer lets go.
    scroll.SetDecelerationRate(0.0f);
    RectTransform& content = scene.Widget("Content", view.GetGameObject(), {0, 0}, {0, 0});
    content.SetAnchors({0, 0}, {1, 0});
    content.SetPivot({0.5f, 0});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    auto& list = view.GetGameObject().AddComponent<VeltoVerticalScrollRectPoolController>();
    list._scrollRect = &scroll;
    list._scrollContainer = &content;
    list._scrollTopCheckTransform = scene.Widget("Top", scene.Root(), {0, ViewHeight / 2 + 150}, {1, 1});
    list._scrollBottomCheckTransform =
        scene.Widget("Bottom", scene.Root(), {0, -ViewHeight / 2 - 150}, {1, 1});
    list._scrollItemPrefab = "Row";
    list._itemSize = {600, RowHeight};
    list._itemSpacing = {0, RowSpacing};
    scene.engine.Step();
    list.Setup(0, static_cast<int>(state.range(0)));
    scene.engine.Step();

    LabelRow::Setups = 0;
    // An endless drag: the pointer goes down the view half a row a frame and, near its end, lets
    // go and takes hold again at the other end; after a sweep of rows it goes the other way.
    float direction = -1.0f;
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
    state.counters["rows made"] = static_cast<double>(list.Items().size());
    // Rows filled again for a new place: the recycling is part of what is measured.
    state.counters["refills"] =
        benchmark::Counter(static_cast<double>(LabelRow::Setups), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecycledListScreenFrame)->Arg(200)->Arg(10'000);

}  // namespace
}  // namespace velto
