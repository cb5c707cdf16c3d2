#include "platform/log/Log.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Renderers.h"
#include "platform/scene/World.h"
#include "scenes/art/PropLooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

struct Box {
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
};

// Every part's vertices, where they end up under `root`.
Box Bounds(const GameObject* root) {
    Box box;
    for (const engine::MeshRenderer* part : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Matrix4x4 place = engine::LocalToWorldMatrix(*part->transform());
        for (const Vector3& local : part->mesh->positions) {
            const Vector3 p = place.MultiplyPoint3x4(local);
            box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y), std::min(box.low.z, p.z)};
            box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y), std::max(box.high.z, p.z)};
        }
    }
    return box;
}

class ArtProps : public ::testing::Test {
protected:
    engine::Log::Capture log;
    engine::World world;
};

}  // namespace

// A pickup is taken through a 0.12 cube trigger standing on the ground: its look must show
// where that trigger is (a fuse or a beam may stick out a little, and the look is drawn larger
// for readability), neither sunk into the ground nor floating off it.
TEST_F(ArtProps, EveryPickupKindHasALookAroundItsTriggerAndARingOfItsColour) {
    for (size_t k = 0; k < kItemTypeNames.size(); ++k) {
        const auto kind = static_cast<ItemType>(k);
        SCOPED_TRACE(std::string(kItemTypeNames[k]));
        GameObject* holder = GameObject::Create("Holder");
        GameObject* bone = GameObject::Create("Look", holder->transform());
        Art::BuildPickupLook(bone->transform(), kind);
        ASSERT_GT(bone->transform()->childCount(), 0);
        const auto* body = bone->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->material->color.r, Art::PickupColor(kind).r);
        const Box box = Bounds(bone);
        EXPECT_GE(box.low.y, -0.001f);
        // Drawn larger than the trigger, about its centre.
        const float scale = kind == ItemType::Diamond ? Art::kGemLookScale : Art::kPickupLookScale;
        EXPECT_LE(box.high.y, 0.15f * scale);
        for (float extent : {box.low.x, box.high.x, box.low.z, box.high.z}) EXPECT_LE(std::abs(extent), 0.09f * scale);

        const GameObject* marker = Art::BuildPickupMarker(holder->transform(), kind);
        EXPECT_EQ(marker->name(), "Marker");
        const Box ring = Bounds(marker);
        EXPECT_LT(ring.high.y, 0.01f) << "flat on the ground";
        const engine::Color tint = marker->GetComponent<engine::MeshRenderer>()->material->color;
        EXPECT_EQ(tint.g, Art::PickupColor(kind).g);
        EXPECT_LT(tint.a, 1.0f);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ArtProps, AnUnknownKindIsLoggedAndLooksLikeAGem) {
    GameObject* bone = GameObject::Create("Look");
    Art::BuildPickupLook(bone->transform(), static_cast<ItemType>(42));
    EXPECT_TRUE(log.Contains("42"));
    EXPECT_EQ(bone->transform()->GetChild(0)->name(), "Gem");
}
