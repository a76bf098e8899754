/*
 * Checks the byte conversion of colours and the order in which a renderer picks its size: one
 * unit, then the sprite's size, then the size set by hand.
 */
#include "engine/sprite/Sprite.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/sprite/Color.h"
#include "engine/sprite/SpriteRenderer.h"

namespace engine {
namespace {

TEST(ColorTest, ByteColoursSurviveTheRoundTrip) {
    // Both ends of the byte range and values between them, since a conversion that truncated could
    // lose one on the way back.
    for (int value : {0, 1, 89, 128, 164, 254, 255}) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color color = Color::FromBytes(byte, byte, byte, byte);
        EXPECT_EQ(color.RedByte(), byte);
        EXPECT_EQ(color.AlphaByte(), byte);
    }
    EXPECT_FLOAT_EQ(Color::FromBytes(89, 0, 0).r, 0.34901962f);
    // Channels outside 0..1 are held at the nearest end and do not wrap.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).RedByte(), 255);
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).GreenByte(), 0);
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
}

TEST(SpriteRendererTest, SizeFollowsTheSpriteUntilSetAndShapesDefaultToOneUnit) {
    World world;
    SpriteRenderer& renderer = world.CreateObject("Brick").AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.Size(), (Vector2{1.0f, 1.0f}));
    renderer.SetSprite(Sprite::FromAsset("sprites/brick.png", 150, 50));
    // 150 by 50 pixels at the default 100 per unit.
    EXPECT_EQ(renderer.Size(), (Vector2{1.5f, 0.5f}));
    renderer.SetSize({2.0f, 1.51f});
    EXPECT_EQ(renderer.Size(), (Vector2{2.0f, 1.51f}));
    EXPECT_EQ(renderer.GetSprite()->Name(), "brick");
    EXPECT_EQ(renderer.GetSprite()->GetTexture()->assetPath, "sprites/brick.png");
}

}  // namespace
}  // namespace engine
