/*
 * Measures the cost of a frame with many active components, and of creating and destroying objects
 * from a template. Both cases use a default headless engine, so every Step advances time by the
 * same amount however fast the machine is.
 */
#include <benchmark/benchmark.h>

#include "engine/routine/Waits.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A component doing a little per-frame and per-step work, as a brick or widget would.
class Spinner final : public Component {
public:
    void Update() override { GetTransform().Rotate(static_cast<float>(90.0 * Time::DeltaTime())); }
    void FixedUpdate() override { _steps += 1; }
    void LateUpdate() override { _late = GetTransform().LocalAngle(); }

private:
    int _steps = 0;
    float _late = 0;
};

Routine Blink() {
    for (;;) {
        // At the default frame time of about 16.67 ms this wait spans about six frames, so in most
        // frames the routine stays suspended.
        co_await WaitForSeconds(0.1);
    }
}

void BM_FrameWithActiveComponents(benchmark::State& state) {
    Engine engine;
    World& world = engine.GetWorld();
    GameObject& field = world.CreateObject("Field");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& brick = world.CreateObject("Brick", &field);
        Spinner& spinner = brick.AddComponent<Spinner>();
        if (state.range(1) != 0) {
            spinner.StartRoutine(Blink());
        }
    }
    // Boots the engine and runs the start pass outside the timed loop.
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 1000 components; the second argument adds one game-time routine per component.
BENCHMARK(BM_FrameWithActiveComponents)->Args({1000, 0})->Args({1000, 1})->Args({10000, 0});

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
    Engine engine;
    World& world = engine.GetWorld();
    world.Templates().Register("Brick", [](GameObject& root) { root.AddComponent<Spinner>(); });
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            // Destruction is deferred to the end of the Step below; without that Step each
            // iteration would leave 100 more objects behind.
            world.Destroy(*world.Instantiate("Brick"));
        }
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

}  // namespace
}  // namespace engine
