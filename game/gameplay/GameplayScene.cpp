/*
 * Installs the gameplay scene into an engine and builds its objects in code. Install runs once per
 * engine: it makes sure that physics and pools exist, sets the layer rules, registers the ball and
 * dot templates and hands Build to the scene manager. Build then runs when the scene is loaded and
 * creates the camera, the board, the pools, the scene controller and the input chain, joining them
 * through their public references. Walls, balls and areas interact according to the layers set in
 * Install, so both halves have to use the same layer constants.
 */
#include "game/gameplay/GameplayScene.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/pool/ObjectPools.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/WorldText.h"
#include "game/board/BallController.h"
#include "game/board/GameplayPoolController.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/GameplayHud.h"
#include "game/gameplay/GameplayLayers.h"
#include "game/gameplay/GameplaySceneNames.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/TargetLineDisplayer.h"

namespace quendle {
namespace {

constexpr engine::Color BoardColor{0.07f, 0.08f, 0.16f, 1.0f};
constexpr engine::Color WallColor{0.25f, 0.28f, 0.45f, 1.0f};
constexpr engine::Color DotColor{1.0f, 1.0f, 1.0f, 0.8f};

// Physics and pools for the whole run, kept on an object that outlives every scene; the engine's
// shutdown ends them with the rest.
class GameplayServicesHost final : public engine::Component {
public:
    // Creates only the services that are not current yet. A service that already exists is not
    // taken over: its pointer here stays null and OnDestroy leaves it alone.
    explicit GameplayServicesHost(engine::Engine& engine) {
        if (engine::PhysicsSystem::Current() == nullptr) {
            _physics = std::make_unique<engine::PhysicsSystem>(engine);
        }
        if (engine::ObjectPools::Current() == nullptr) {
            _pools = std::make_unique<engine::ObjectPools>(engine.GetWorld());
        }
    }
    void OnDestroy() override {
        // Pools are released before physics, the reverse of the order in which the constructor
        // made them.
        _pools.reset();
        _physics.reset();
    }

private:
    std::unique_ptr<engine::PhysicsSystem> _physics;
    std::unique_ptr<engine::ObjectPools> _pools;
};

// Writes the name only if it does not already lead to this layer, so a table that is set up
// correctly is left untouched.
void NameLayer(engine::LayerTable& layers, int layer, std::string_view name) {
    if (layers.NameToLayer(name) != layer) {
        layers.SetName(layer, name);
    }
}

// Fills an empty template root with the parts of a ball. The radius sets both the collider and the
// sprite, so a ball looks as large as it collides.
void BuildBall(engine::GameObject& root, int power, float radius) {
    root.SetTag("Ball");
    root.SetLayer(GameplayLayers::BallLayer);
    auto& body = root.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
    // Without gravity and rotation a ball keeps a straight path between bounces.
    body.SetGravityScale(0.0f);
    body.SetFreezeRotation(true);
    root.AddComponent<engine::CircleCollider>(radius).SetMaterial({0.0f, 1.0f});
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetShape(engine::SpriteRenderer::Shape::Circle);
    sprite.SetSize({radius * 2.0f, radius * 2.0f});
    sprite.SetSortingOrder(20);
    auto& ball = root.AddComponent<BallController>();
    ball.BallPower = power;
    ball.SpriteRenderer = sprite;
}

// Makes a solid box without a sprite, layer or tag; the caller adds those it needs. The center is
// the middle of the box, so callers shift by half a thickness to place an edge.
engine::GameObject& Box(engine::World& world, const char* name, engine::Vector2 center, engine::Vector2 size,
                        engine::GameObject* parent) {
    engine::GameObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetPosition(center);
    object.AddComponent<engine::BoxCollider>(size).SetMaterial({0.0f, 1.0f});
    return object;
}

// Lays out the background, three visible walls, the invisible bottom and two trigger areas, all
// under one Board object. Build later looks up the fail area by its path, so the object names
// matter.
void BuildBoard(engine::World& world) {
    engine::GameObject& board = world.CreateObject("Board");
    auto& background = world.CreateObject("Background", &board).AddComponent<engine::SpriteRenderer>();
    background.SetSize(
        {GameplayScene::WallInnerX * 2.0f, GameplayScene::WallInnerTopY - BallController::BottomY});
    background.GetTransform().SetPosition(
        engine::Vector2{0.0f, (GameplayScene::WallInnerTopY + BallController::BottomY) * 0.5f});
    background.SetColor(BoardColor);
    background.SetSortingOrder(-10);

    const float t = GameplayScene::WallThickness;
    const float height = 20.0f;
    for (const float side : {-1.0f, 1.0f}) {
        // Half a thickness is added so that the inner face, not the middle, lies at WallInnerX.
        // With an inner edge at 3 and a thickness of 1, the right wall is centred on 3.5 and spans
        // 3 to 4.
        engine::GameObject& wall =
            Box(world, side < 0.0f ? "LeftWall" : "RightWall",
                {side * (GameplayScene::WallInnerX + t * 0.5f), 0.0f}, {t, height}, &board);
        wall.SetLayer(GameplayLayers::WallLayer);
        auto& sprite = wall.AddComponent<engine::SpriteRenderer>();
        sprite.SetSize({t, height});
        sprite.SetColor(WallColor);
    }
    // One thickness wider on each side than the playfield, so it covers the tops of the side walls
    // and leaves no gap in the corners.
    engine::GameObject& top = Box(world, "TopWall", {0.0f, GameplayScene::WallInnerTopY + t * 0.5f},
                                  {GameplayScene::WallInnerX * 2.0f + 2.0f * t, t}, &board);
    top.SetLayer(GameplayLayers::WallLayer);
    auto& topSprite = top.AddComponent<engine::SpriteRenderer>();
    topSprite.SetSize({GameplayScene::WallInnerX * 2.0f + 2.0f * t, t});
    topSprite.SetColor(WallColor);

    // A resting ball's centre is on the bottom line, so the line's collider lies one radius lower.
    engine::GameObject& bottom =
        Box(world, "Bottom", {0.0f, BallController::BottomY - GameplayScene::BallRadius - t * 0.5f},
            {GameplayScene::WallInnerX * 2.0f, t}, &board);
    // The bottom is told apart by its tag; it gets neither the wall layer nor a sprite.
    bottom.SetTag("Bottom");

    // Takes the lower and upper edge and works out centre and height. The warning area from -3.8
    // to -2.0 gets its centre at -2.9 and a height of 1.8. As a trigger it reports overlaps
    // without blocking anything.
    const auto area = [&](const char* name, const char* tag, float bottomY,
                          float topY) -> engine::GameObject& {
        engine::GameObject& object = world.CreateObject(name, &board);
        object.SetTag(tag);
        object.SetLayer(GameplayScene::AreaLayer);
        object.GetTransform().SetPosition(engine::Vector2{0.0f, (bottomY + topY) * 0.5f});
        object
            .AddComponent<engine::BoxCollider>(
                engine::Vector2{GameplayScene::WallInnerX * 2.0f, topY - bottomY})
            .SetTrigger(true);
        return object;
    };
    area("WarningArea", "WarningArea", -3.8f, -2.0f);
    // Its upper edge is the warning area's lower edge, so a sinking brick passes from one into the
    // other without a gap.
    area("FailArea", "FailArea", -4.3f, -3.8f);
}

}  // namespace

// Prepares everything the scene needs before it can be loaded; it builds no scene objects itself.
void GameplayScene::Install(engine::Engine& engine) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& host = world.CreateObject("_GameplayServices");
    // Has to come before the physics settings below, which use whatever system is current by then.
    host.AddComponent<GameplayServicesHost>(engine);
    world.DontDestroyOnLoad(host);
    if (engine::PhysicsSystem* physics = engine::PhysicsSystem::Current()) {
        physics->SetGravity({0.0f, 0.0f});
        NameLayer(physics->Layers(), GameplayLayers::BallLayer, GameplayLayers::Ball);
        NameLayer(physics->Layers(), GameplayLayers::WallLayer, GameplayLayers::Wall);
        // Balls of one volley pass through each other, and the trigger areas ignore them as well.
        physics->SetLayerCollision(GameplayLayers::BallLayer, GameplayLayers::BallLayer, false);
        physics->SetLayerCollision(GameplayLayers::BallLayer, AreaLayer, false);
    }
    RegisterTemplates(world);
    // Registers the scene name only once, even if something else has already done so.
    if (!engine.Scenes().IsRegistered(GameplaySceneName)) {
        engine.Scenes().Register(std::string(GameplaySceneName), &Build);
    }
}

// The builder functions capture nothing, only using class constants, so they stay valid after this
// call has returned.
void GameplayScene::RegisterTemplates(engine::World& world) {
    world.Templates().Register("SmallBall", [](engine::GameObject& root) {
        BuildBall(root, GamePlaySceneController::SmallBallPower, BallRadius);
    });
    world.Templates().Register("BigBall", [](engine::GameObject& root) {
        BuildBall(root, GamePlaySceneController::BigBallPower, BallRadius * 1.6f);
    });
    world.Templates().Register("MiniTargetBall", [](engine::GameObject& root) {
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite.SetShape(engine::SpriteRenderer::Shape::Circle);
        sprite.SetSize({0.09f, 0.09f});
        sprite.SetColor(DotColor);
        sprite.SetSortingOrder(15);
    });
}

// Builds the scene from nothing in an order that matters: an object has to exist before another
// can refer to it.
void GameplayScene::Build(engine::World& world) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    // The camera stands back along negative z, looking at a board that lies at z 0.
    cameraObject.GetTransform().SetPosition({0.0f, CameraY, -CameraDistance});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(CameraFieldOfView);

    BuildBoard(world);
    world.CreateObject("Field");

    engine::GameObject& pools = world.CreateObject("GameplayPoolController");
    pools.AddComponent<GameplayPoolController>().InstantiateTransform = pools;

    engine::GameObject& sceneObject = world.CreateObject("GamePlaySceneController");
    auto& scene = sceneObject.AddComponent<GamePlaySceneController>();
    scene.BallParent = world.CreateObject("Balls");
    // Both ball counters share this setup; sorting order 30 draws them over the balls at 20.
    const auto counter = [&](const char* name) -> engine::WorldText& {
        auto& text = world.CreateObject(name, &sceneObject).AddComponent<engine::WorldText>();
        text.SetFontSize(0.3f);
        text.SetSize({1.2f, 0.4f});
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetSortingOrder(30);
        return text;
    };
    scene.ShootingBallCountText = counter("ShootingBallCountText");
    engine::WorldText& returning = counter("ReturningBallCountText");
    // Hidden until there are returning balls to count. The reference is kept because a search of
    // the world finds only active objects.
    returning.GetGameObject().SetActive(false);
    scene.ReturningBallCountText = returning;
    // Works only after BuildBoard, which creates the area under this path.
    scene.FailArea = world.Find("Board/FailArea");

    auto& line = sceneObject.AddComponent<TargetLineDisplayer>();
    engine::GameObject& marker = world.CreateObject("TargetBall", &sceneObject);
    auto& markerSprite = marker.AddComponent<engine::SpriteRenderer>();
    markerSprite.SetShape(engine::SpriteRenderer::Shape::Circle);
    markerSprite.SetSize({0.2f, 0.2f});
    markerSprite.SetColor(DotColor);
    markerSprite.SetSortingOrder(16);
    marker.SetActive(false);
    line.TargetBall = marker;
    auto& player = sceneObject.AddComponent<PlayerController>();
    player.GamePlaySceneController = scene;
    player.TargetLineDisplayer = line;
    // Closes the input chain: InputController refers to the player, which refers to the scene
    // controller and the target line.
    sceneObject.AddComponent<InputController>().PlayerController = player;

    GameplayHud::Build(world, scene);
}

}  // namespace quendle
