#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

namespace engine {
namespace {

// Leaves something behind when destroyed, as an effect spawned at a brick's end would.
class LeavesDebris final : public Component {
public:
    void OnDestroy() override { GetWorld().CreateObject("Debris"); }
};

TEST(SceneManager, NothingMadeDuringAnUnloadOutlivesTheNextLoad) {
    World world;
    SceneManager scenes(world);
    scenes.Register("Level", [](World& w) { w.CreateObject("Brick").AddComponent<LeavesDebris>(); });
    scenes.Register("Menu", [](World& w) { w.CreateObject("Title"); });
    ObjectRef<GameObject> note;
    scenes.SceneUnloaded.Add([&](const Scene&) {
        if (!note) {
            note = &world.CreateObject("Note");
        }
    });

    ASSERT_TRUE(scenes.LoadSceneNow("Level"));
    // A second loaded scene whose debris lands in the active one, while that is still loaded.
    const Scene level = world.ActiveScene();
    world.SetActiveScene(world.CreateScene("Side"));
    world.CreateObject("Block").AddComponent<LeavesDebris>();
    world.SetActiveScene(level);

    ASSERT_TRUE(scenes.LoadSceneNow("Menu"));
    EXPECT_EQ(world.Find("Debris"), nullptr);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->GetScene(), world.ActiveScene());
    EXPECT_EQ(world.ObjectCount(), 2);  // the title and the note

    ASSERT_TRUE(scenes.LoadSceneNow("Level"));
    EXPECT_EQ(world.Find("Title"), nullptr);
    EXPECT_EQ(world.ObjectCount(), 2);  // the brick and the note made at this unload
    EXPECT_EQ(note->GetScene(), world.ActiveScene());
}

}  // namespace
}  // namespace engine
