#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/sprite/RenderTexture.h"

namespace engine {
namespace {

TEST(CameraTest, ScreenPointsAtADepthAndViewportPointsAreInverse) {
    Engine engine;
    World& world = engine.GetWorld();
    GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(60);
    EXPECT_EQ(Camera::Main(), &camera);

    // The screen centre at depth 10 is the board origin; the top edge is tan(30 deg) * 10 up.
    const Vector3 centre = camera.ScreenToWorldPoint({540, 960, 10});
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    EXPECT_NEAR(centre.z, 0, 1e-4f);
    const float halfHeight = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    const Vector3 top = camera.ScreenToWorldPoint({1080, 1920, 10});
    EXPECT_NEAR(top.y, halfHeight, 1e-4f);
    EXPECT_NEAR(top.x, halfHeight * 1080.0f / 1920.0f, 1e-4f);

    for (const Vector3 world3 : {Vector3(1.5f, -2.0f, 0.0f), Vector3(-3.0f, 4.0f, 5.0f)}) {
        const Vector3 viewport = camera.WorldToViewportPoint(world3);
        const Vector3 back = camera.ViewportToWorldPoint(viewport);
        EXPECT_NEAR(back.x, world3.x, 1e-4f);
        EXPECT_NEAR(back.y, world3.y, 1e-4f);
        EXPECT_NEAR(viewport.z, world3.z + 10.0f, 1e-4f);
    }
    // A wider field of view shows more: the same point moves toward the centre.
    const float before = camera.WorldToViewportPoint({0, 3, 0}).y;
    camera.SetFieldOfView(70.5f);
    EXPECT_LT(camera.WorldToViewportPoint({0, 3, 0}).y, before);

    // Drawing into a texture, it is not the screen's camera.
    auto texture = std::make_shared<RenderTexture>(1080, 1920, 24);
    EXPECT_TRUE(texture->Create());
    camera.SetTargetTexture(texture);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(texture->AsTexture()->width, 1080);
    camera.SetTargetTexture(nullptr);
    object.SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_FALSE(RenderTexture(0, 10, 24).Create());
}

}  // namespace
}  // namespace engine
