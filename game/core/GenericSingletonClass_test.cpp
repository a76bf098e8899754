/*
 * Two ways of getting the single instance are covered: a component that wakes in the world and
 * registers itself, and a first request that has to create one.
 */
#include "game/core/GenericSingletonClass.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"

namespace quendle {
namespace {

class Settings final : public GenericSingletonClass<Settings> {
public:
    static constexpr std::string_view TypeName = "Settings";
};

TEST(GenericSingletonClass, TheFirstToWakeIsKeptAndLaterOnesRemoveThemselves) {
    engine::EngineHarness harness;
    engine::Engine& engine = harness.engine;
    engine::World& world = engine.GetWorld();
    Settings& first = world.CreateObject("A").AddComponent<Settings>();
    EXPECT_EQ(Settings::Instance(), &first);
    // Instance could also find the component by searching, so the kept scene is what shows that
    // Awake registered it.
    EXPECT_EQ(first.GetGameObject().GetScene(), world.DontDestroyOnLoadScene());

    engine::GameObject& second = world.CreateObject("B");
    second.AddComponent<Settings>();
    // The second object is removed by its own Awake; the step lets that destruction finish.
    engine.Step();
    EXPECT_EQ(world.Find("B"), nullptr);
    EXPECT_EQ(Settings::Instance(), &first);
}

TEST(GenericSingletonClass, InstanceCreatesAnObjectNamedAfterTheType) {
    // The harness supplies the running engine, without which Instance returns null.
    const engine::EngineHarness harness;
    Settings* created = Settings::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject().Name(), "Settings");
    EXPECT_EQ(Settings::Instance(), created);
}

}  // namespace
}  // namespace quendle
