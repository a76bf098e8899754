/*
 * Builds the playable gameplay scene in code, with the level field, ball volley, level-end flow,
 * warning band and HUD. Install sets up the layer rules on the physics service it is given,
 * registers the templates and registers Build under the gameplay scene's name. When the scene is
 * loaded, Build creates the objects first and then ties their components together through public
 * references, ending with the HUD, which relies on the finished wiring. Board geometry, trigger
 * areas and the warning band are derived from the same class constants, so a changed line or wall
 * moves all of them together.
 */
#include "game/gameplay/GameplaySceneBuilder.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/WorldText.h"
#include "game/board/BallController.h"
#include "game/board/BlockPrefabController.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BoardPhysics.h"
#include "game/board/GameplayPoolController.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/field/EffectTemplates.h"
#include "game/field/LevelController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/GameplayCollectBrickItem.h"
#include "game/gameplay/GameplayHud.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/LevelEndFlow.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/TargetLineDisplayer.h"

namespace quendle {
namespace {

constexpr engine::Color BoardColor{0.07f, 0.08f, 0.16f, 1.0f};
constexpr engine::Color WallColor{0.25f, 0.28f, 0.45f, 1.0f};
constexpr engine::Color DotColor{1.0f, 1.0f, 1.0f, 0.8f};
// Alpha 0 keeps the band invisible until the animator raises it.
constexpr engine::Color WarningColor{0.9f, 0.15f, 0.15f, 0.0f};
// Peak of the pulse, low enough for the bricks to show through the band.
constexpr float WarningAlpha = 0.35f;

// Both kinds share one collider radius, so a resting ball of either kind sits on the bottom line
// without touching its collider; a big ball only looks bigger.
void BuildBall(engine::GameObject& root, int power, float spriteRadius) {
    root.SetTag("Ball");
    root.SetLayer(BoardPhysics::BallLayer);
    auto& body = root.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
    body.SetGravityScale(0.0f);
    body.SetFreezeRotation(true);
    // Uses the shared BallRadius and not spriteRadius, which affects only the sprite size below.
    root.AddComponent<engine::CircleCollider>(GameplaySceneBuilder::BallRadius).SetMaterial({0.0f, 1.0f});
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetShape(engine::SpriteRenderer::Shape::Circle);
    sprite.SetSize({spriteRadius * 2.0f, spriteRadius * 2.0f});
    sprite.SetSortingOrder(20);
    auto& ball = root.AddComponent<BallController>();
    ball.BallPower = power;
    ball.SpriteRenderer = sprite;
}

// Makes a solid box around a centre point and leaves layer, tag and sprite to the caller.
engine::GameObject& Box(engine::World& world, const char* name, engine::Vector2 center, engine::Vector2 size,
                        engine::GameObject* parent) {
    engine::GameObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetPosition(center);
    object.AddComponent<engine::BoxCollider>(size).SetMaterial({0.0f, 1.0f});
    return object;
}

// Creates the static board under one parent: background, walls, bottom and the two trigger areas.
// Build finds the fail area by its path afterwards, so renaming Board or FailArea breaks that
// lookup.
void BuildBoard(engine::World& world) {
    engine::GameObject& board = world.CreateObject("Board");
    auto& background = world.CreateObject("Background", &board).AddComponent<engine::SpriteRenderer>();
    background.SetSize({GameplaySceneBuilder::WallInnerX * 2.0f,
                        GameplaySceneBuilder::WallInnerTopY - BallController::BottomY});
    background.GetTransform().SetPosition(
        engine::Vector2{0.0f, (GameplaySceneBuilder::WallInnerTopY + BallController::BottomY) * 0.5f});
    background.SetColor(BoardColor);
    // Negative, so the background stays behind the warning band at -5 and everything drawn above
    // that.
    background.SetSortingOrder(-10);

    const float t = GameplaySceneBuilder::WallThickness;
    const float height = 20.0f;
    for (const float side : {-1.0f, 1.0f}) {
        // The centre is moved out by half a thickness, which puts the inner face exactly at
        // WallInnerX. For an inner edge of 3 and a thickness of 1 the left wall is centred on -3.5
        // and spans -4 to -3.
        engine::GameObject& wall =
            Box(world, side < 0.0f ? "LeftWall" : "RightWall",
                {side * (GameplaySceneBuilder::WallInnerX + t * 0.5f), 0.0f}, {t, height}, &board);
        wall.SetLayer(BoardPhysics::WallLayer);
        auto& sprite = wall.AddComponent<engine::SpriteRenderer>();
        sprite.SetSize({t, height});
        sprite.SetColor(WallColor);
    }
    // Spans the playfield plus both side walls, which closes the upper corners.
    engine::GameObject& top = Box(world, "TopWall", {0.0f, GameplaySceneBuilder::WallInnerTopY + t * 0.5f},
                                  {GameplaySceneBuilder::WallInnerX * 2.0f + 2.0f * t, t}, &board);
    top.SetLayer(BoardPhysics::WallLayer);
    auto& topSprite = top.AddComponent<engine::SpriteRenderer>();
    topSprite.SetSize({GameplaySceneBuilder::WallInnerX * 2.0f + 2.0f * t, t});
    topSprite.SetColor(WallColor);

    // A resting ball's centre is on the bottom line, so the line's collider lies one radius lower,
    // with a gap that keeps the contact solver from nudging resting balls.
    engine::GameObject& bottom = Box(world, "Bottom",
                                     {0.0f, BallController::BottomY - GameplaySceneBuilder::BallRadius -
                                                GameplaySceneBuilder::BottomGap - t * 0.5f},
                                     {GameplaySceneBuilder::WallInnerX * 2.0f, t}, &board);
    // Recognised by tag; unlike the walls it has no wall layer and no sprite.
    bottom.SetTag("Bottom");

    // Turns a lower and an upper edge into a centre and a height, so the calls below can be given
    // in board lines. Edges at -4 and -3 would give a centre of -3.5 and a height of 1. The
    // trigger flag lets bricks move through while the overlap is reported.
    const auto area = [&](const char* name, const char* tag, float bottomY,
                          float topY) -> engine::GameObject& {
        engine::GameObject& object = world.CreateObject(name, &board);
        object.SetTag(tag);
        object.SetLayer(GameplaySceneBuilder::AreaLayer);
        object.GetTransform().SetPosition(engine::Vector2{0.0f, (bottomY + topY) * 0.5f});
        object
            .AddComponent<engine::BoxCollider>(
                engine::Vector2{GameplaySceneBuilder::WallInnerX * 2.0f, topY - bottomY})
            .SetTrigger(true);
        return object;
    };
    // A brick in the lowest row (centre y -3.44) lies in the warning area; one row lower it
    // reaches the fail area.
    area("WarningArea", "WarningArea", GameplaySceneBuilder::FailLineY, GameplaySceneBuilder::WarningLineY);
    // Reaches 0.8 down from the fail line, where the warning area ends, so the two areas touch
    // without overlapping.
    area("FailArea", "FailArea", GameplaySceneBuilder::FailLineY - 0.8f, GameplaySceneBuilder::FailLineY);
}

// A red band over the lowest rows that pulses while bricks are near the fail line.
engine::Animator& BuildWarning(engine::World& world) {
    // The band runs from the bottom line up to the warning line, and its position is the middle of
    // the two. It has no collider: it only shows the warning, while the trigger areas do the
    // detecting.
    engine::GameObject& warning = world.CreateObject("Warning");
    const float bottom = BallController::BottomY;
    warning.GetTransform().SetPosition(
        engine::Vector2{0.0f, (bottom + GameplaySceneBuilder::WarningLineY) * 0.5f});
    auto& band = warning.AddComponent<engine::SpriteRenderer>();
    band.SetSize({GameplaySceneBuilder::WallInnerX * 2.0f, GameplaySceneBuilder::WarningLineY - bottom});
    band.SetColor(WarningColor);
    band.SetSortingOrder(-5);
    // One cycle takes a second: alpha goes from 0 to 0.35 at the half and back to 0. Starting and
    // ending on the same value keeps the loop from jumping.
    auto pulse = std::make_shared<engine::AnimationClip>("Warning", 1.0f, true);
    pulse->AddCustomCurve("alpha", engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, WarningAlpha}, {1.0f, 0.0f}});
    // The resting state also drives alpha, to a constant 0, so that a pulse left halfway does not
    // leave the band tinted.
    auto still = std::make_shared<engine::AnimationClip>("Default", 0.0f);
    still->AddCustomCurve("alpha", engine::AnimationCurve{{0.0f, 0.0f}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Default", std::move(still));
    controller->AddState("Warning", std::move(pulse));
    auto& animator = warning.AddComponent<engine::Animator>();
    animator.SetController(std::move(controller));
    // The callback keeps an ObjectRef instead of a plain reference and checks it on each call, so
    // it does nothing once the sprite is gone.
    engine::ObjectRef<engine::SpriteRenderer> handle(band);
    animator.BindCustom(
        "alpha",
        [handle](float alpha) {
            if (engine::SpriteRenderer* sprite = handle.Get()) {
                // Reads the current colour back and changes only alpha, leaving the red as it is.
                engine::Color color = sprite->GetColor();
                color.a = alpha;
                sprite->SetColor(color);
            }
        },
        &band);
    return animator;
}

}  // namespace

// Makes the scene loadable without building it. Physics comes from the engine services, so nothing
// is created or owned here.
void GameplaySceneBuilder::Install(engine::Engine& engine, engine::EngineServices& services) {
    engine::PhysicsSystem& physics = services.Physics();
    // Configure goes first so that the ball and area rule below is applied on top of its settings
    // and is not overwritten by them.
    BoardPhysics::Configure(physics);
    // The areas are for the bricks; balls fly through them unnoticed.
    physics.SetLayerCollision(BoardPhysics::BallLayer, AreaLayer, false);
    RegisterTemplates(engine.GetWorld());
    // Keeps the scene from being registered twice under one name.
    if (!engine.Scenes().IsRegistered(GameplaySceneName)) {
        engine.Scenes().Register(std::string(GameplaySceneName), &Build);
    }
}

// Registers the builders for objects that are created while playing. They capture nothing and
// reach the world through the root they are given, so they do not depend on this call's argument
// staying around.
void GameplaySceneBuilder::RegisterTemplates(engine::World& world) {
    EffectTemplates::Register(world.Templates());
    world.Templates().Register("SmallBall", [](engine::GameObject& root) {
        BuildBall(root, BallVolley::SmallBallPower, BallRadius);
    });
    world.Templates().Register("BigBall", [](engine::GameObject& root) {
        // The factor 1.6 enlarges only the sprite; the ball differs in play by its power.
        BuildBall(root, BallVolley::BigBallPower, BallRadius * 1.6f);
    });
    world.Templates().Register(GameplayCollectBrickItem::TemplateName, [](engine::GameObject& root) {
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        // Orders 40 and 41 draw a collected brick over balls and counters, with its number in
        // front of it.
        sprite.SetSortingOrder(40);
        auto& text = root.GetWorld().CreateObject("HealthText", &root).AddComponent<engine::WorldText>();
        text.SetFontSize(0.3f);
        text.SetSize({0.7f, 0.7f});
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetSortingOrder(41);
        auto& item = root.AddComponent<GameplayCollectBrickItem>();
        // The item's references are filled here, while both parts are at hand, so it need not
        // search for them.
        item._collectBrickSpriteRenderer = sprite;
        item._brickHealthText = text;
    });
    world.Templates().Register("MiniTargetBall", [](engine::GameObject& root) {
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite.SetShape(engine::SpriteRenderer::Shape::Circle);
        sprite.SetSize({0.09f, 0.09f});
        sprite.SetColor(DotColor);
        sprite.SetSortingOrder(15);
    });
}

// Creates the scene's objects and wires them. Components refer to each other in both directions,
// so they are added first and connected afterwards.
void GameplaySceneBuilder::Build(engine::World& world) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, CameraY, -CameraDistance});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(CameraFieldOfView);

    BuildBoard(world);
    engine::GameObject& fieldObject = world.CreateObject("LevelController");
    // Made early because the volley, the flow, the scene controller and the HUD are all given this
    // field.
    auto& field = fieldObject.AddComponent<LevelController>();
    const ControllerManager* locator = ControllerManager::Instance();
    // The locator is tested before its member is read. Only the fallback sets field.BlockPrefabs
    // here; when the locator has a controller, the reference is left untouched.
    if (locator == nullptr || !locator->BlockPrefabController) {
        // Without the starter scene's copy the scene reads the block templates itself.
        engine::GameObject& templates = world.CreateObject("BlockPrefabController");
        auto& controller = templates.AddComponent<BlockPrefabController>();
        controller.BlockPrefabs = BlockTemplates::LoadFromResources();
        field.BlockPrefabs = controller;
    }

    engine::GameObject& pools = world.CreateObject("GameplayPoolController");
    // Pooled objects get the controller's own object as their parent transform.
    pools.AddComponent<GameplayPoolController>().InstantiateTransform = pools;

    engine::GameObject& sceneObject = world.CreateObject("GamePlaySceneController");
    auto& scene = sceneObject.AddComponent<GamePlaySceneController>();
    auto& volley = sceneObject.AddComponent<BallVolley>();
    scene.BallVolley = volley;
    auto& flow = sceneObject.AddComponent<LevelEndFlow>();
    scene.LevelEndFlow = flow;
    // The scene controller and the flow point at each other, which is why both had to be added
    // before this line.
    flow.GamePlaySceneController = scene;
    flow.BallVolley = volley;
    volley.BallParent = world.CreateObject("Balls");
    // Gives both ball counters the same look; they hang under the scene object and draw at 30,
    // above the balls.
    const auto counter = [&](const char* name) -> engine::WorldText& {
        auto& text = world.CreateObject(name, &sceneObject).AddComponent<engine::WorldText>();
        text.SetFontSize(0.3f);
        text.SetSize({1.2f, 0.4f});
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetSortingOrder(30);
        return text;
    };
    volley.ShootingBallCountText = counter("ShootingBallCountText");
    engine::WorldText& returning = counter("ReturningBallCountText");
    // Starts hidden, and stays reachable through the reference stored on the volley.
    returning.GetGameObject().SetActive(false);
    volley.ReturningBallCountText = returning;
    volley.LevelController = field;
    flow.LevelController = field;
    // Needs the board from BuildBoard above; the area is active, so the world search can find it.
    scene.FailArea = world.Find("Board/FailArea");
    scene.LevelController = field;
    scene.WarningAnimator = BuildWarning(world);

    auto& line = sceneObject.AddComponent<TargetLineDisplayer>();
    engine::GameObject& marker = world.CreateObject("TargetBall", &sceneObject);
    auto& markerSprite = marker.AddComponent<engine::SpriteRenderer>();
    markerSprite.SetShape(engine::SpriteRenderer::Shape::Circle);
    markerSprite.SetSize({0.2f, 0.2f});
    markerSprite.SetColor(DotColor);
    markerSprite.SetSortingOrder(16);
    // The aiming marker is hidden at first; the displayer switches it through the reference set on
    // the next line.
    marker.SetActive(false);
    line.TargetBall = marker;
    auto& player = sceneObject.AddComponent<PlayerController>();
    player.GamePlaySceneController = scene;
    player.BallVolley = volley;
    player.TargetLineDisplayer = line;
    // Input passes from InputController to the player, which has the scene controller, the volley
    // and the target line to act on.
    sceneObject.AddComponent<InputController>().PlayerController = player;

    // Comes last because the HUD is built from the scene controller and the field, which by now
    // have their volley, flow and level references.
    GameplayHud::Build(world, scene, field);
}

}  // namespace quendle
