/*
 * Times 500 steps of the same brick board at three levels: bare Box2D, PhysicsWorld, and the
 * components driven by PhysicsSystem. Each benchmark takes its walls, bricks and balls from
 * BrickFieldScene and builds a new world per iteration with the clock paused, then resumes the
 * clock for the stepping. The area argument adds one sensor box when it is 1, so the price of a
 * sensor shows as the difference between the two rows of a benchmark. The contacts counter shows
 * whether the three levels are doing comparable work.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BrickFieldScene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

constexpr int Steps = 500;  // 10 s of game time
constexpr int BallCount = 100;
constexpr int BallLayer = 8;
// Balls carry this bit and leave it out of their mask, so two balls never collide, while boxes
// with Box2D's default filter still meet them.
constexpr uint16 BallCategory = 0x0002;

Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Counts solid contacts for the bare Box2D run. A new listener is made per iteration, so its total
// covers one run of the board.
class CountingBox2DListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        // The condition is the whole || expression: a pair with a sensor on either side adds 0, a
        // solid pair adds 1. That keeps overlaps with the fail area out of the contacts counter.
        begins += contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor() ? 0 : 1;
    }
    long begins = 0;
};

void Box2DBox(b2World& world, const BrickFieldScene::Box& box, bool sensor) {
    b2BodyDef bodyDef;
    bodyDef.position = box.center;
    b2PolygonShape shape;
    // SetAsBox takes half extents, so a box 2 wide and 1 high is passed as 1 and 0.5.
    shape.SetAsBox(0.5f * box.size.x, 0.5f * box.size.y);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0.0f;
    fixture.restitution = 1.0f;
    // Box2D's default threshold is 1 m/s, and slower approaches do not bounce. A ball grazing a
    // wall would lose its small sideways speed without this.
    fixture.restitutionThreshold = 0.001f;
    fixture.isSensor = sensor;
    // A b2BodyDef describes a static body by default. CreateFixture clones the shape, so the local
    // one may go out of scope afterwards.
    world.CreateBody(&bodyDef)->CreateFixture(&fixture);
}

// The same board straight on Box2D: what our layer is measured against.
void RawBox2D(benchmark::State& state) {
    const BrickFieldScene scene = BrickFieldScene::Make(BallCount);
    long contacts = 0;
    for (auto _ : state) {
        // Building the board is not part of the measurement, so the clock stands still until the
        // balls are in place.
        state.PauseTiming();
        b2World world(b2Vec2(0.0f, 0.0f));
        CountingBox2DListener listener;
        world.SetContactListener(&listener);
        for (const auto& wall : scene.walls) {
            Box2DBox(world, wall, false);
        }
        for (const auto& brick : scene.bricks) {
            Box2DBox(world, brick, false);
        }
        if (state.range(0) != 0) {
            Box2DBox(world, scene.failArea, true);
        }
        std::vector<b2Body*> balls;
        for (std::size_t i = 0; i < scene.ballPositions.size(); ++i) {
            b2BodyDef bodyDef;
            bodyDef.type = b2_dynamicBody;
            bodyDef.position = scene.ballPositions[i];
            // Without rotation no energy can go into spin, so the balls keep it in their linear
            // motion.
            bodyDef.fixedRotation = true;
            b2CircleShape shape;
            shape.m_radius = BrickFieldScene::BallRadius;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1.0f;
            fixture.friction = 0.0f;
            fixture.restitution = 1.0f;
            fixture.restitutionThreshold = 0.001f;
            fixture.filter.categoryBits = BallCategory;
            // The ~ operator promotes to int, hence the cast back: ~0x0002 becomes 0xFFFD, every
            // category except the balls' own.
            fixture.filter.maskBits = static_cast<uint16>(~BallCategory);
            b2Body* body = world.CreateBody(&bodyDef);
            body->CreateFixture(&fixture);
            body->SetLinearVelocity(scene.ballVelocities[i]);
            balls.push_back(body);
        }
        state.ResumeTiming();
        for (int step = 0; step < Steps; ++step) {
            // 8 velocity and 3 position iterations per step.
            world.Step(BrickFieldScene::StepSeconds, 8, 3);
        }
        contacts += listener.begins;
        // Reading a ball's position gives the loop a visible result, so the compiler cannot
        // discard the work.
        benchmark::DoNotOptimize(balls.front()->GetPosition());
    }
    // kAvgIterations divides by the iteration count: 3 iterations with 3000 contacts in total
    // report 1000 per run.
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}
// Registers two rows, area:0 without the sensor and area:1 with it, both in milliseconds.
BENCHMARK(RawBox2D)->ArgName("area")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Counterpart of Box2DBox with the same friction and restitution. It passes the full size, where
// SetAsBox needs halves.
ColliderId OurBox(PhysicsWorld& world, const BrickFieldScene::Box& box, bool sensor) {
    BodyDef body;
    body.position = box.center;
    ColliderDef def;
    def.shape = ShapeDef::Box(box.size);
    def.friction = 0.0f;
    def.restitution = 1.0f;
    def.isSensor = sensor;
    return world.CreateCollider(world.CreateBody(body), def);
}

// Our world: matrix filtering, the sensor pass (which also sees the bricks) and the dispatch.
void OurWorld(benchmark::State& state) {
    const BrickFieldScene scene = BrickFieldScene::Make(BallCount);
    long contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PhysicsWorld world({0.0f, 0.0f});
        // Does through the layer matrix what the category and mask bits do in RawBox2D: balls
        // ignore each other.
        world.SetLayerCollision(BallLayer, BallLayer, false);
        for (const auto& wall : scene.walls) {
            OurBox(world, wall, false);
        }
        for (const auto& brick : scene.bricks) {
            OurBox(world, brick, false);
        }
        if (state.range(0) != 0) {
            OurBox(world, scene.failArea, true);
        }
        std::vector<BodyId> balls;
        for (std::size_t i = 0; i < scene.ballPositions.size(); ++i) {
            BodyDef body;
            body.type = BodyType::Dynamic;
            body.position = scene.ballPositions[i];
            body.fixedRotation = true;
            ColliderDef def;
            def.shape = ShapeDef::Circle(BrickFieldScene::BallRadius);
            def.layer = BallLayer;
            def.friction = 0.0f;
            def.restitution = 1.0f;
            const BodyId id = world.CreateBody(body);
            world.CreateCollider(id, def);
            world.SetLinearVelocity(id, scene.ballVelocities[i]);
            balls.push_back(id);
        }
        state.ResumeTiming();
        for (int step = 0; step < Steps; ++step) {
            world.Step(BrickFieldScene::StepSeconds);
            // Dispatch runs after every step and inside the timed part, so its cost belongs to the
            // result. Trigger events pass through the handler too but add 0.
            world.DispatchEvents(
                [&](const PhysicsEvent& e) { contacts += e.type == PhysicsEventType::ContactBegin ? 1 : 0; });
        }
        benchmark::DoNotOptimize(world.Position(balls.front()));
    }
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OurWorld)->ArgName("area")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Counts contacts into a variable owned by the benchmark, which has to outlive the component. Two
// touching objects that both carry one add 2 for a single contact.
class CountingListener final : public Component, public PhysicsListener {
public:
    explicit CountingListener(long& contacts) : _contacts(contacts) {}
    void OnContactBegin(const Collision&) override { ++_contacts; }

private:
    long& _contacts;
};

GameObject& ComponentBox(World& world, const BrickFieldScene::Box& box, int layer) {
    GameObject& object = world.CreateObject("Box");
    object.GetTransform().SetPosition(FromB2(box.center));
    object.SetLayer(layer);
    object.AddComponent<BoxCollider>(FromB2(box.size)).SetMaterial({0.0f, 1.0f});
    return object;
}

// The whole layer as the game uses it: objects, components, transform sync and listeners.
void OurComponents(benchmark::State& state) {
    const BrickFieldScene scene = BrickFieldScene::Make(BallCount);
    long contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            // RigidBody looks up PhysicsSystem::Current() when it wakes, so the system has to
            // exist before the balls are created.
            PhysicsSystem physics;
            physics.SetGravity({0.0f, 0.0f});
            physics.SetLayerCollision(BallLayer, BallLayer, false);
            World& world = engine.GetWorld();
            for (const auto& wall : scene.walls) {
                ComponentBox(world, wall, 9).AddComponent<CountingListener>(contacts);
            }
            for (const auto& brick : scene.bricks) {
                ComponentBox(world, brick, 14).AddComponent<CountingListener>(contacts);
            }
            if (state.range(0) != 0) {
                // The area gets no CountingListener, and the listeners on other objects override
                // OnContactBegin alone.
                ComponentBox(world, scene.failArea, 0).GetComponent<BoxCollider>()->SetTrigger(true);
            }
            for (std::size_t i = 0; i < scene.ballPositions.size(); ++i) {
                GameObject& ball = world.CreateObject("Ball");
                // The transform is set before the RigidBody is added, because the body takes its
                // starting pose from it.
                ball.GetTransform().SetPosition(FromB2(scene.ballPositions[i]));
                ball.SetLayer(BallLayer);
                auto& body = ball.AddComponent<RigidBody>(BodyType::Dynamic);
                body.SetFreezeRotation(true);
                body.SetVelocity(FromB2(scene.ballVelocities[i]));
                ball.AddComponent<CircleCollider>(BrickFieldScene::BallRadius).SetMaterial({0.0f, 1.0f});
                ball.AddComponent<CountingListener>(contacts);
            }
            state.ResumeTiming();
            for (int step = 0; step < Steps; ++step) {
                physics.Step(BrickFieldScene::StepSeconds);
            }
            // Pausing before the inner block closes keeps the destruction of the engine, the
            // system and the objects out of the measured time. The clock has to run again before
            // the next iteration, hence the resume after the block.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    // Both parties hear each contact.
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(contacts) / 2.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(OurComponents)->ArgName("area")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
