/*
 * Pins down the conventions of rotations and of the transform hierarchy with small hand-computed
 * cases. The first tests use quaternions alone and need no World; the later ones create objects in
 * one and check how local values combine through parents, what reparenting preserves, and which
 * objects a component search visits. Vector results are compared with a tolerance because they
 * pass through trigonometric functions.
 */
#include "platform/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles come back in the range from 0 to 360: -90 returns as 270, and {-10, 370, 0} as {350,
    // 10, 0}. Several triples can describe one rotation, so the {45, 180, 0} row also fixes which
    // of them is returned.
    for (const Case& c : {Case{{0, 90, 0}, {0, 90, 0}}, Case{{0, -90, 0}, {0, 270, 0}},
                          Case{{30, 45, 60}, {30, 45, 60}}, Case{{-10, 370, 0}, {350, 10, 0}},
                          Case{{45, 180, 0}, {45, 180, 0}}, Case{{0, 0, 200}, {0, 0, 200}}}) {
        ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out);
    }
}

TEST(Transform, YawTurnsForwardTowardsRight) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // A positive pitch tips forward downwards.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    ExpectNear(Quaternion::LookRotation({0, 0, -1}).eulerAngles(), {0, 180, 0});
}

TEST(Transform, WorldValuesComposeThroughParents) {
    World world;
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetPosition({1, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by the 90 degree yaw to (2,
    // 0, 0), then moved by the parent's (1, 0, 0) to give (3, 0, 0).
    ExpectNear(child->transform()->position(), {3, 0, 0});
    ExpectNear(child->transform()->eulerAngles(), {0, 90, 0});
    ExpectNear(child->transform()->InverseTransformPoint({3, 0, 0}), {0, 0, 0});

    child->transform()->Translate({0, 0, 1});  // along its own forward (+x in the world)
    // The step is one world unit, from 3 to 4: the parent's scale of 2 does not stretch it.
    ExpectNear(child->transform()->position(), {4, 0, 0});
}

TEST(Transform, SetParentKeepsWorldOrLocal) {
    World world;
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({1, 2, 3});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 2, 3});

    // With true the world position stays and the local one is recomputed. With false the local (1,
    // 2, 3) stays and is now read from the parent at x = 10, giving (11, 2, 3).
    a->transform()->SetParent(parent->transform(), true);
    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(a->transform()->position(), {1, 2, 3});
    ExpectNear(b->transform()->position(), {11, 2, 3});
    EXPECT_EQ(parent->transform()->childCount(), 2);
    // Children are kept in the order they were attached, so b starts at index 1 until
    // SetSiblingIndex moves it to the front.
    EXPECT_EQ(parent->transform()->GetChild(1), b->transform());
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(parent->transform()->GetChild(0), b->transform());
}

TEST(Transform, ComponentLookupWalksTheHierarchy) {
    struct Marker : Cloneable<Marker> {};
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    auto* marker = leaf->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
    // The upward search begins at the object itself, so the leaf's own Transform is found before
    // any ancestor's.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    // Switching off the middle object hides the leaf from the default search although the leaf's
    // own flag is still on. Passing true brings inactive objects back in.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
}
