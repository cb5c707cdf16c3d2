/*
 * Puts runner capsules into a trigger box that carries a ChangeColorPlatform and reads the wall
 * renderer's material after each move. The expected path is normal material, see-through once the
 * player stands inside, and normal again once the player has left. The same steps run for both
 * placements of the renderer.
 */
#include "map/FixtureScene.h"

#include "map/ChangeColorPlatform.h"
#include "platform/render/Renderers.h"

#include <memory>

using engine::GameObject;

namespace {
class FixtureWall : public FixtureScene {};
}  // namespace

// The wall's renderer sits on the trigger's own object or on its parent.
TEST_F(FixtureWall, TurnsSeeThroughWhileThePlayerIsBehindIt) {
    for (const bool isChangeThis : {false, true}) {
        SCOPED_TRACE(isChangeThis ? "on this" : "on the parent");
        const auto normal = std::make_shared<engine::Material>();
        const auto seeThrough = std::make_shared<engine::Material>();
        world.BeginBatch();
        GameObject* body = At("Wall", {0, 0.5f, 0});
        auto* renderer = body->AddComponent<engine::MeshRenderer>();
        renderer->material = normal;
        // With isChangeThis false the trigger is a child at the wall's own position, so a runner
        // at the origin meets it in both rounds.
        GameObject* zone = isChangeThis ? body : At("Behind", {0, 0.5f, 0}, body->transform());
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        auto* platform = zone->AddComponent<ChangeColorPlatform>();
        platform->isChangeThis = isChangeThis;
        platform->moitruongblockCuaSo = normal;
        platform->materialAlpha = seeThrough;
        world.EndBatch();

        // The enemy takes the spot the player will take later, so the tag is what separates the
        // two outcomes.
        GameObject* enemy = Runner("Enemy", {0, 0, 0}, "enermy");
        Frames(2);
        EXPECT_EQ(renderer->material, normal);  // only the player counts
        enemy->SetActive(false);

        GameObject* player = Runner("Player", {0, 0, 0}, "Player");
        Frames(2);
        EXPECT_EQ(renderer->material, seeThrough);
        player->transform()->SetPosition({3, 0, 0});
        Frames(1);
        EXPECT_EQ(renderer->material, normal);
        // Both rounds share one world, so the old wall and player are hidden before the next pair
        // is built on the same spot.
        body->SetActive(false);
        player->SetActive(false);
    }
}
