/*
 * Turns a block template into a tree of objects and returns the controller on its root. The body
 * below the root carries the collision wrapper, the picture and whatever must move with the block,
 * while the travel markers of a moving brick sit on the root. The template's category picks the
 * controller and the extra parts, and the fields common to every kind are filled in last.
 */
#include "game/field/BlockFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/board/BlockBodyBuilder.h"
#include "game/board/BoardGrid.h"
#include "game/field/BrickCollisionWrapper.h"
#include "game/field/BrickController.h"
#include "game/field/FixedBlockController.h"
#include "game/field/LaserBlockController.h"
#include "game/field/RandomBlockController.h"

namespace quendle {
namespace {

// A block's picture fills its cells less a thin gap, so neighbours read apart.
constexpr float CellGap = 0.035f;
constexpr float HealthFontSize = 0.3f;
// The lock bars are centred this far left and right of the body's origin.
constexpr float LockBarX = 0.3f;
// Least extent of the travel line on either axis; without it a purely horizontal or vertical path
// would have a side of zero.
constexpr float MoveLineHeight = 0.05f;

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 localPosition) {
    engine::GameObject& child = parent.GetWorld().CreateObject(name, &parent);
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

// The sorting orders used in this code are 1 for the travel line, 10 for the picture, 11 for the
// lock bars and 12 for the health text.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, engine::Vector2 size, int order) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSize(size);
    sprite.SetSortingOrder(order);
    return sprite;
}

// The picture of the block, centred on the cells it covers, on its body so it turns and slides with it.
engine::SpriteRenderer& AddPicture(engine::GameObject& body, const BlockTemplate& block) {
    // The offset counts cells beyond the anchor, hence the added one: offset (1, 0) gives two cell
    // widths less 0.035 by one cell height less 0.035.
    const engine::Vector2 size{
        (static_cast<float>(block.settleTilesOffset.x) + 1.0f) * BoardGrid::CellWidth - CellGap,
        (static_cast<float>(block.settleTilesOffset.y) + 1.0f) * BoardGrid::CellHeight - CellGap};
    // The collider's offset serves as the picture's centre, so a block wider than one cell is not
    // drawn around its anchor.
    auto& sprite = AddSprite(Child(body, "Sprite", block.collider.offset.ToVector()), size, 10);
    if (block.collider.shape == "Circle") {
        sprite.SetShape(engine::SpriteRenderer::Shape::Circle);
    }
    return sprite;
}

void SetUpBrick(BrickController& brick, engine::GameObject& root, engine::GameObject& body,
                const BlockTemplate& block, engine::SpriteRenderer& picture) {
    brick.MoveAxis = block.GetMoveAxis();
    brick.RotateDirection = block.rotateDirection;
    brick.SpriteRenderer = &picture;
    auto& text =
        Child(body, "HealthText", block.collider.offset.ToVector()).AddComponent<engine::WorldText>();
    text.SetFontSize(HealthFontSize);
    text.SetSortingOrder(12);
    brick.HeathText = &text;
    // Open and closed kinds both get the two bars, at the same starting size.
    if (block.type == BlockType::LockableOpen || block.type == BlockType::LockableClose) {
        brick.LeftLockSprite = &AddSprite(Child(body, "LeftLock", {-LockBarX, 0.0f}),
                                          {BrickController::ShowLockX, BrickController::LockBarHeight}, 11);
        brick.RightLockSprite = &AddSprite(Child(body, "RightLock", {LockBarX, 0.0f}),
                                           {BrickController::ShowLockX, BrickController::LockBarHeight}, 11);
    }
    // The end points and the line are children of the root, not the body, so they stay put while
    // the body slides between them.
    if (brick.MoveAxis != MoveAxis::None) {
        const engine::Vector2 from = block.moveFrom.ToVector();
        const engine::Vector2 to = block.moveTo.ToVector();
        brick.MoveFromTransform = &Child(root, "MoveFrom", from);
        brick.MoveToTransform = &Child(root, "MoveTo", to);
        // From (0, 0) to (2, 0) this gives 2 by 0.05, centred at (1, 0).
        const engine::Vector2 span{std::max(std::abs(to.x - from.x), MoveLineHeight),
                                   std::max(std::abs(to.y - from.y), MoveLineHeight)};
        brick.MoveLineSprites.emplace_back(&AddSprite(Child(root, "MoveLine", (from + to) * 0.5f), span, 1));
    }
}

void SetUpLaser(LaserBlockController& laser, engine::GameObject& body, const BlockTemplate& block,
                engine::SpriteRenderer& picture) {
    laser.Vertical = block.vertical;
    laser.Horizontal = block.horizontal;
    laser.RotateDirection = block.rotateDirection;
    laser.SpriteRenderer = &picture;
    // Both spawn points are made whichever directions the laser fires in. As children of the body
    // they turn with it, and the template's beam angles are relative to the body.
    engine::GameObject& vertical = Child(body, "VerticalEffectSpawn", {0.0f, 0.0f});
    vertical.GetTransform().SetLocalAngle(block.verticalBeamAngle);
    engine::GameObject& horizontal = Child(body, "HorizontalEffectSpawn", {0.0f, 0.0f});
    horizontal.GetTransform().SetLocalAngle(block.horizontalBeamAngle);
    laser.VerticalEffectSpawnTransform = &vertical;
    laser.HorizontalEffectSpawnTransform = &horizontal;
}

}  // namespace

BlockController* BlockFactory::Create(const BlockTemplate& block, engine::GameObject& parent,
                                      engine::Vector2 localPosition) {
    BlockController* controller = nullptr;
    {
        // BlockController::Awake reads BlockTransform, which is assigned only after the component
        // has been added. The batch covers both steps and closes at the inner brace, before the
        // controller is handed back.
        engine::World::CreationBatch batch(parent.GetWorld());
        engine::GameObject& root = parent.GetWorld().CreateObject(block.name, &parent);
        root.GetTransform().SetLocalPosition(localPosition);
        engine::GameObject& body = BlockBodyBuilder::Build(root, block);
        body.AddComponent<BrickCollisionWrapper>();
        engine::SpriteRenderer& picture = AddPicture(body, block);
        switch (block.Category()) {
            case BlockCategory::Brick: {
                auto& brick = root.AddComponent<BrickController>();
                SetUpBrick(brick, root, body, block, picture);
                controller = &brick;
                break;
            }
            case BlockCategory::Laser: {
                auto& laser = root.AddComponent<LaserBlockController>();
                SetUpLaser(laser, body, block, picture);
                controller = &laser;
                break;
            }
            case BlockCategory::Randomizer: {
                auto& randomizer = root.AddComponent<RandomBlockController>();
                randomizer.SpriteRenderer = &picture;
                controller = &randomizer;
                break;
            }
            case BlockCategory::Fixed:
                controller = &root.AddComponent<FixedBlockController>();
                break;
            case BlockCategory::None:
                // The root and body already exist by now, so the root is destroyed rather than
                // left under the parent. Callers get null, as CreateBlock in the level editor also
                // returns for a missing template.
                parent.GetWorld().Destroy(root);
                return nullptr;
        }
        // The controller is set here: each other category assigned it, and None has already
        // returned.
        controller->BlockType = block.type;
        controller->BlockTransform = &body;
        controller->SettleTilesOffset = block.settleTilesOffset;
    }
    return controller;
}

}  // namespace quendle
