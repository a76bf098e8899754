/*
 * Checks how a Transform tree places objects in world space, orders siblings and passes activity
 * down, and how lookups by component, path and tag walk it. Each case builds a World of its own,
 * so no state carries over between them. Most cases compare against numbers worked out by hand;
 * the last one instead checks a rule on stamps over a long run of pseudo-random changes.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"

namespace engine {
namespace {

// Item and SpecialItem form a small class hierarchy so that lookups by a base type can be seen to
// find derived components too.
class Panel : public Component {};
class Item : public Component {};
class SpecialItem : public Item {};

// Compares with a tolerance because a rotation goes through float sines and cosines, where a 90
// degree turn need not give exact zeros and ones.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(Hierarchy, WorldPlacementComposesParentPositionRotationAndScale) {
    World world;
    GameObject& parent = world.CreateObject("Grid");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalAngle(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = world.CreateObject("Brick", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetLocalAngle(10);

    // Scale applies first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns
    // by 90 degrees to (0, 2, 0) and moves to (10, 2, 0). Angles simply add up: 90 + 10.
    ExpectNear(child.GetTransform().Position(), {10, 2, 0});
    EXPECT_FLOAT_EQ(child.GetTransform().Angle(), 100);
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 1});

    // Setting a world position runs the same steps backwards: (10, 4, 0) less the parent's
    // position is (0, 4, 0), turned back by 90 degrees (4, 0, 0), halved (2, 0, 0).
    child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {2, 0, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint(parent.GetTransform().TransformPoint({3, -1, 5})),
               {3, -1, 5});
}

TEST(Hierarchy, SetParentKeepsWorldPlacementOrLocalValues) {
    World world;
    GameObject& a = world.CreateObject("A");
    a.GetTransform().SetLocalPosition({5, 5, 0});
    GameObject& b = world.CreateObject("B");
    b.GetTransform().SetLocalPosition({1, 1, 0});

    // By default the world placement is kept, so the local position is recomputed: 1 - 5 = -4 on
    // both axes.
    b.GetTransform().SetParent(&a.GetTransform());
    ExpectNear(b.GetTransform().Position(), {1, 1, 0});
    ExpectNear(b.GetTransform().LocalPosition(), {-4, -4, 0});

    GameObject& c = world.CreateObject("C");
    c.GetTransform().SetLocalPosition({1, 1, 0});
    // With false the local values are kept and the object jumps in the world: 5 + 1 = 6 on both
    // axes.
    c.GetTransform().SetParent(&a.GetTransform(), false);
    ExpectNear(c.GetTransform().Position(), {6, 6, 0});
    EXPECT_EQ(world.RootObjects(), (std::vector<GameObject*>{&a}));
}

TEST(Hierarchy, RefusesAParentInsideItsOwnSubtree) {
    World world;
    LogCapture log;
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B", &a);
    // Accepting this would close a loop between A and B, and walks up the parents would not end.
    // The call is refused with a logged error and leaves both links as they were.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_TRUE(log.Contains(LogType::Error, "under its own descendant"));
}

TEST(Hierarchy, ChildOrderAndPathsFollowSiblingIndices) {
    World world;
    GameObject& grid = world.CreateObject("Grid");
    GameObject& b0 = world.CreateObject("Block0", &grid);
    GameObject& b1 = world.CreateObject("Block1", &grid);
    GameObject& b2 = world.CreateObject("Block2", &grid);
    // The order goes from 0, 1, 2 to 2, 0, 1 with this call and to 2, 1, 0 with the next, which
    // leaves Block1 in the middle at index 1.
    b2.GetTransform().SetAsFirstSibling();
    b0.GetTransform().SetAsLastSibling();
    std::vector<GameObject*> order;
    for (Transform* child : grid.GetTransform().Children()) {
        order.push_back(&child->GetGameObject());
    }
    EXPECT_EQ(order, (std::vector<GameObject*>{&b2, &b1, &b0}));
    EXPECT_EQ(b1.GetTransform().GetSiblingIndex(), 1);

    world.CreateObject("Label", &b1);
    EXPECT_EQ(world.Find("Grid/Block1/Label"), world.Find("Label"));
    EXPECT_NE(world.Find("/Grid/Block1/Label"), nullptr);
    EXPECT_EQ(world.Find("Grid/Missing"), nullptr);
    // Label itself is still set active, but its parent is not, and Find passes over objects that
    // are inactive in the hierarchy.
    b1.SetActive(false);
    EXPECT_EQ(world.Find("Grid/Block1/Label"), nullptr);
}

TEST(Hierarchy, LookupsWalkParentsAndChildrenAndSkipInactiveUnlessAsked) {
    World world;
    GameObject& root = world.CreateObject("Guild");
    auto& panel = root.AddComponent<Panel>();
    GameObject& list = world.CreateObject("List", &root);
    GameObject& row0 = world.CreateObject("Row0", &list);
    GameObject& row1 = world.CreateObject("Row1", &list);
    auto& item0 = row0.AddComponent<Item>();
    auto& item1 = row1.AddComponent<SpecialItem>();
    row1.SetTag("Special");

    EXPECT_EQ(row0.GetComponentInParent<Panel>(), &panel);
    EXPECT_EQ(item1.GetComponentInParent<Item>(), &item1);  // starts at the object itself
    EXPECT_EQ(root.GetComponentsInChildren<Item>(), (std::vector<Item*>{&item0, &item1}));
    EXPECT_EQ(world.FindObjectOfType<SpecialItem>(), &item1);
    EXPECT_EQ(world.FindWithTag("Special"), &row1);

    list.SetActive(false);
    EXPECT_FALSE(row0.ActiveInHierarchy());
    EXPECT_TRUE(row0.ActiveSelf());
    // Row0 holds an Item itself, yet it is skipped because List above it is inactive. List is
    // skipped as well, and Guild has no Item.
    EXPECT_EQ(row0.GetComponentInParent<Item>(), nullptr);
    EXPECT_EQ(row0.GetComponentInParent<Item>(true), &item0);
    // Inactive objects are passed over without ending the walk, so the Panel on the still active
    // Guild is found from an inactive row.
    EXPECT_EQ(row0.GetComponentInParent<Panel>(), &panel);
    EXPECT_TRUE(root.GetComponentsInChildren<Item>().empty());
    EXPECT_EQ(root.GetComponentsInChildren<Item>(true).size(), 2u);
    EXPECT_EQ(world.FindObjectOfType<Item>(), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Item>(true).size(), 2u);
    EXPECT_EQ(world.FindWithTag("Special"), nullptr);
}

TEST(Hierarchy, MovingUnderAnInactiveParentDeactivates) {
    struct Counter : Component {
        int enables = 0;
        int disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    // Row is active on its own throughout; only its parent changes. Enables count 1 when the
    // component is added, disables 1 under Hidden, and enables 2 once Row is a root again.
    World world;
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& row = world.CreateObject("Row");
    auto& counter = row.AddComponent<Counter>();
    row.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(counter.disables, 1);
    row.GetTransform().SetParent(nullptr);
    EXPECT_EQ(counter.enables, 2);
}

// Readers keep world values while the stamps stay: whatever changes a world placement (or scale),
// on the transform itself or above it, must move its stamp on.
TEST(Hierarchy, StampsMoveOnWheneverAWorldPlacementChanges) {
    // What a caching reader would hold for one transform. Position and angle belong to the pose
    // stamp, scale to a stamp of its own.
    struct Seen {
        std::uint64_t stamp;
        std::uint64_t scaleStamp;
        Vector3 position;
        float angle;
        Vector3 scale;
    };
    World world;
    std::vector<Transform*> transforms;
    // Builds a binary tree: T1 and T2 under T0, T3 and T4 under T1, T5 under T2. A change near the
    // top therefore has to reach transforms two levels down.
    for (int i = 0; i < 6; ++i) {
        GameObject* parent =
            i == 0 ? nullptr : &transforms[static_cast<std::size_t>(i - 1) / 2]->GetGameObject();
        transforms.push_back(&world.CreateObject("T" + std::to_string(i), parent).GetTransform());
    }
    const auto read = [](const Transform& t) {
        return Seen{t.PoseStamp(), t.ScaleStamp(), t.Position(), t.Angle(), t.LossyScale()};
    };
    std::vector<Seen> seen;
    for (const Transform* t : transforms) {
        seen.push_back(read(*t));
    }
    // The fixed seed makes a failure repeat at the same round.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    for (int round = 0; round < 400; ++round) {
        const std::size_t at = random() % transforms.size();
        Transform& t = *transforms[at];
        switch (random() % 8) {
            case 0:
                t.SetLocalPosition({value(random), value(random), 0.0f});
                break;
            case 1:
                t.SetLocalAngle(value(random) * 30.0f);
                break;
            case 2:
                t.SetLocalScale({value(random), value(random), 1.0f});
                break;
            case 3:
                t.Rotate(value(random));
                break;
            case 4:
                t.SetPosition({value(random), value(random), 1.0f});
                break;
            case 5:
                t.SetAngle(value(random) * 30.0f);
                break;
            // Values 6 and 7 both land here, so a new parent is twice as likely as any other
            // single change. Testing at == 0 first also keeps random() % at from dividing by zero.
            default: {
                // Only under an earlier transform: no cycles.
                Transform* parent = at == 0 || random() % 3 == 0 ? nullptr : transforms[random() % at];
                t.SetParent(parent, random() % 2 == 0);
                break;
            }
        }
        // All transforms are checked after each change, not just the one changed, since its
        // descendants move with it.
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            const Seen now = read(*transforms[i]);
            EXPECT_GE(now.stamp, seen[i].stamp);
            // The rule runs one way: an equal stamp demands exactly equal values, hence no
            // tolerance, while a stamp may move on although the values came out the same.
            if (now.stamp == seen[i].stamp) {
                EXPECT_EQ(now.position, seen[i].position) << "round " << round << ", transform " << i;
                EXPECT_EQ(now.angle, seen[i].angle) << "round " << round << ", transform " << i;
            }
            if (now.scaleStamp == seen[i].scaleStamp) {
                EXPECT_EQ(now.scale, seen[i].scale) << "round " << round << ", transform " << i;
            }
            seen[i] = now;
        }
    }
    // Reading moves nothing.
    EXPECT_EQ(transforms[5]->PoseStamp(), read(*transforms[5]).stamp);
}

}  // namespace
}  // namespace engine
