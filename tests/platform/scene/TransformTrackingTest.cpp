// World values kept between reads, and the stamps that tell mirrors (physics, animation) whether
// anything moved.
#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// root ─ mid ─ leaf
//      └ side
struct Tree {
    Tree() {
        root = GameObject::Create("root")->transform();
        mid = GameObject::Create("mid", root)->transform();
        leaf = GameObject::Create("leaf", mid)->transform();
        side = GameObject::Create("side", root)->transform();
        other = GameObject::Create("other")->transform();
        // Reading the position brings the kept world values up to date, so the stamps recorded
        // later start from a settled tree.
        for (Transform* t : all()) t->position();  // every value fresh before a test changes one
    }
    // The order matters: the setter test addresses the stamps by index, with 0 root, 1 mid, 2
    // leaf, 3 side and 4 other.
    std::vector<Transform*> all() const { return {root, mid, leaf, side, other}; }

    Transform *root, *mid, *leaf, *side, *other;
};

std::vector<std::uint64_t> StampsOf(const std::vector<Transform*>& transforms) {
    std::vector<std::uint64_t> stamps;
    for (const Transform* t : transforms) stamps.push_back(t->worldStamp());
    return stamps;
}

// What a transform's world values are by definition, worked out from the local values alone.
void ExpectFreshValues(const Transform& t, const std::string& context) {
    const Transform* parent = t.parent();
    // Only the last link is recomputed here, as the parent's side comes from its own world
    // accessors. A whole chain is proved by running the check on every transform in it, as the
    // callers do when they loop over the tree.
    const Vector3 position = parent ? parent->TransformPoint(t.localPosition()) : t.localPosition();
    Quaternion rotation = t.localRotation();
    Vector3 scale = t.localScale();
    if (parent) {
        // Normalised after the product, as an exact comparison needs the same operations in the
        // same order as the kept value.
        rotation = (parent->rotation() * rotation).normalized();
        scale = Vector3::Scale(parent->lossyScale(), scale);
    }
    // Compared for equality and not within a tolerance, so a stale or differently rounded value
    // does not slip through.
    EXPECT_EQ(t.position(), position) << t.name() << " after " << context;
    EXPECT_EQ(t.rotation(), rotation) << t.name() << " after " << context;
    EXPECT_EQ(t.lossyScale(), scale) << t.name() << " after " << context;
}

}  // namespace

TEST(TransformTracking, EverySetterMovesTheTransformAndItsSubtreeOnly) {
    struct Case {
        const char* name;
        std::function<void(Transform&)> change;
        bool local;  // a local value changes, not just the parent
    };
    // Every row changes mid, whose parent is root. The last two differ in what SetParent
    // preserves: keeping the world pose rewrites the local values, because side sits 3 units away
    // from root, while keeping the locals leaves them alone and shifts the world pose instead.
    const std::vector<Case> cases = {
        {"SetLocalPosition", [](Transform& t) { t.SetLocalPosition({1, 2, 3}); }, true},
        {"SetLocalRotation", [](Transform& t) { t.SetLocalRotation(Quaternion::Euler(0, 30, 0)); }, true},
        {"SetLocalEulerAngles", [](Transform& t) { t.SetLocalEulerAngles({10, 0, 0}); }, true},
        {"SetLocalScale", [](Transform& t) { t.SetLocalScale({2, 2, 2}); }, true},
        {"SetPosition", [](Transform& t) { t.SetPosition({-1, 0, 4}); }, true},
        {"SetRotation", [](Transform& t) { t.SetRotation(Quaternion::Euler(0, 0, 45)); }, true},
        {"Translate", [](Transform& t) { t.Translate({0, 1, 0}); }, true},
        {"Rotate self", [](Transform& t) { t.Rotate({0, 15, 0}); }, true},
        {"Rotate world", [](Transform& t) { t.Rotate({0, 15, 0}, Space::World); }, true},
        {"LookAt", [](Transform& t) { t.LookAt({5, 0, 5}); }, true},
        {"SetParent keeping the world pose", [](Transform& t) { t.SetParent(t.root()->Find("side")); }, true},
        {"SetParent keeping the locals", [](Transform& t) { t.SetParent(t.root()->Find("side"), false); }, false},
    };
    for (const Case& c : cases) {
        World world;
        Tree tree;
        // Gives root and side poses of their own, so world and local values differ and a setter
        // that confuses the two shows up in the final check.
        tree.root->SetPosition({0, 1, 0});
        tree.root->SetEulerAngles({0, 90, 0});
        tree.side->SetLocalPosition({3, 0, 0});
        // The set-up moves above have left values stale. Reading them again means that the
        // difference measured below comes from the one change under test.
        for (Transform* t : tree.all()) t->position();
        const std::vector<std::uint64_t> before = StampsOf(tree.all());
        const std::uint64_t midLocal = tree.mid->localStamp();

        c.change(*tree.mid);

        const std::vector<std::uint64_t> after = StampsOf(tree.all());
        EXPECT_EQ(after[0], before[0]) << c.name << ": root";
        // Expected even for the SetParent that keeps the world pose: a new parent counts as a
        // move, though the pose itself is meant to stay.
        EXPECT_NE(after[1], before[1]) << c.name << ": mid";
        EXPECT_NE(after[2], before[2]) << c.name << ": leaf, below mid";
        EXPECT_EQ(after[3], before[3]) << c.name << ": side";
        EXPECT_EQ(after[4], before[4]) << c.name << ": another root";
        // The local stamp must move exactly when a local value does, so a reader of local values
        // is not woken by a change of parent alone.
        EXPECT_EQ(tree.mid->localStamp() != midLocal, c.local) << c.name << ": local stamp";
        // Runs after the stamps are collected, and covers the untouched transforms too.
        for (Transform* t : tree.all()) ExpectFreshValues(*t, c.name);
    }
}

TEST(TransformTracking, AMoveWhileTheSubtreeIsStaleStillReachesIt) {
    World world;
    Tree tree;
    const std::uint64_t seen = tree.leaf->worldStamp();
    tree.mid->SetLocalPosition({0, 1, 0});  // leaf stale, not read
    tree.root->SetLocalPosition({5, 0, 0});  // marking stops at mid, already stale
    // The second move never walked down to the leaf, yet asking for its stamp must still show a
    // change. The position then holds both moves: 5 from root and 1 from mid.
    EXPECT_NE(tree.leaf->worldStamp(), seen);
    EXPECT_EQ(tree.leaf->position(), Vector3(5, 1, 0));

    // Read once fresh, a later move of the grandparent is a new change again.
    const std::uint64_t fresh = tree.leaf->worldStamp();
    // The reads above cleared the stale marks, so this move has to pass through mid and reach the
    // leaf again. If a mark were left behind on mid, the walk would stop there and the leaf would
    // keep x = 5.
    tree.root->SetLocalPosition({6, 0, 0});
    EXPECT_NE(tree.leaf->worldStamp(), fresh);
    EXPECT_EQ(tree.leaf->position(), Vector3(6, 1, 0));
}

TEST(TransformTracking, DetachingAndReparentingAreMoves) {
    World world;
    Tree tree;
    tree.root->SetPosition({10, 0, 0});
    tree.leaf->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(tree.leaf->position(), Vector3(11, 0, 0));

    std::uint64_t seen = tree.leaf->worldStamp();
    // With false mid keeps its local values, so the root's x = 10 drops out and the leaf goes from
    // 11 to 1.
    tree.mid->SetParent(nullptr, false);  // the subtree leaves the root's frame
    EXPECT_NE(tree.leaf->worldStamp(), seen);
    EXPECT_EQ(tree.leaf->position(), Vector3(1, 0, 0));

    seen = tree.leaf->worldStamp();
    tree.mid->SetParent(tree.other, false);
    // The new ancestor's move must reach the leaf through the new link: z = 7 comes from other, x
    // = 1 from the leaf's own local position.
    tree.other->SetPosition({0, 0, 7});
    EXPECT_NE(tree.leaf->worldStamp(), seen);
    EXPECT_EQ(tree.leaf->position(), Vector3(1, 0, 7));
}

TEST(TransformTracking, SettingTheHeldValueOrReadingChangesNothing) {
    World world;
    Tree tree;
    tree.root->SetPosition({1, 2, 3});
    tree.root->SetLocalScale({2, 2, 2});
    tree.leaf->position();
    // Taken before the stamps are collected, so the final comparison also shows that reading
    // stamps does not advance the latest one.
    const std::uint64_t latest = Transform::latestWorldStamp();
    const std::vector<std::uint64_t> stamps = StampsOf(tree.all());
    const std::uint64_t local = tree.root->localStamp();

    // Root has no parent, so its world position is its local position and comes back without
    // rounding. Under a parent, the trip through world space could change the last bits and count
    // as a real move.
    tree.root->SetPosition(tree.root->position());
    tree.root->SetLocalScale(tree.root->localScale());
    tree.root->SetRotation(Quaternion::identity());  // exactly normalised: the same bits once stored
    // A direction is derived from the world rotation; computing it must not mark anything as
    // changed.
    for (Transform* t : tree.all()) t->forward();

    EXPECT_EQ(Transform::latestWorldStamp(), latest);
    EXPECT_EQ(StampsOf(tree.all()), stamps);
    EXPECT_EQ(tree.root->localStamp(), local);
}

// Kept values must be bit-identical to a fresh computation, whatever the order of changes and reads.
TEST(TransformTracking, KeptValuesMatchAFreshComputationThroughRandomEdits) {
    World world;
    std::vector<Transform*> nodes;
    // Lays the nodes out as a binary tree: n1 and n2 under n0, n3 and n4 under n1, down to n7
    // under n3. A change near the top therefore has several levels to pass through.
    for (int i = 0; i < 8; ++i) {
        nodes.push_back(GameObject::Create("n" + std::to_string(i), i > 0 ? nodes[(i - 1) / 2] : nullptr)->transform());
    }
    // The fixed seed makes a failing step come back on the next run of the same build.
    std::mt19937 random(42);
    auto pick = [&] { return nodes[random() % nodes.size()]; };
    // Gives -4 to 4 in steps of 0.004; a draw of 1500 becomes 500 / 250 = 2. The cast to int comes
    // before the subtraction because the generator returns an unsigned number, which would wrap
    // below zero.
    auto value = [&] { return static_cast<float>(static_cast<int>(random() % 2001) - 1000) / 250.0f; };
    for (int step = 0; step < 400; ++step) {
        Transform* t = pick();
        switch (random() % 6) {
            case 0: t->SetLocalPosition({value(), value(), value()}); break;
            case 1: t->SetLocalEulerAngles({value() * 20, value() * 20, value() * 20}); break;
            // Keeps each factor between 0.5 and 1.5. A scale of zero could not be undone when
            // SetPosition converts a world position back to a local one.
            case 2: t->SetLocalScale({1 + value() / 8, 1 + value() / 8, 1 + value() / 8}); break;
            case 3: t->SetPosition({value(), value(), value()}); break;
            case 4: t->Rotate({value() * 10, 0, value() * 10}, Space::World); break;
            case 5: t->SetParent(pick(), random() % 2 == 0); break;  // cycles are refused
        }
        // Reads happen on about one step in three and on a single node, so other nodes stay stale
        // through several edits. That mixture of stale and fresh nodes is what the test is after.
        if (random() % 3 == 0) ExpectFreshValues(*pick(), "step " + std::to_string(step));
    }
    // Covers the nodes that the random checks happened to miss.
    for (Transform* t : nodes) ExpectFreshValues(*t, "the last step");
}
