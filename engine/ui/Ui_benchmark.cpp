#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing_ui::UiTestScene;

// A widget nested `depth` deep: a query walks the tree once, so its cost grows with the depth.
void BM_DeepWidgetCorners(benchmark::State& state) {
    UiTestScene scene;
    GameObject* parent = &scene.Root();
    RectTransform* leaf = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        leaf = &scene.Widget("Level" + std::to_string(i), *parent, {1, 1}, {0, 0});
        leaf->StretchToParent();
        parent = &leaf->GetGameObject();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf->GetWorldCorners());
    }
}
BENCHMARK(BM_DeepWidgetCorners)->Arg(4)->Arg(8)->Arg(16);

// A frame of a screen with a list of rows (a button and a label each) in a vertical layout:
// the layout pass, and a hit test at the centre.
void BM_ListScreenFrame(benchmark::State& state) {
    UiTestScene scene;
    RectTransform& list = scene.Widget("List", scene.Root(), {0, 0}, {600, 1200});
    list.GetGameObject().AddComponent<Image>();
    VerticalLayoutGroup& layout = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(4);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    int clicks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        Button& row =
            scene.MakeButton("Row" + std::to_string(i), list.GetGameObject(), {0, 0}, {600, 60}, clicks);
        RectTransform& label = scene.Widget("Label", row.GetGameObject(), {0, 0}, {0, 0});
        label.StretchToParent();
        label.GetGameObject().AddComponent<Text>().SetText("Row " + std::to_string(i));
    }
    for (auto _ : state) {
        scene.engine.Step();
        benchmark::DoNotOptimize(scene.ui.Events().Raycast({540, 960}));
    }
}
BENCHMARK(BM_ListScreenFrame)->Arg(50)->Arg(200);

}  // namespace
}  // namespace engine
