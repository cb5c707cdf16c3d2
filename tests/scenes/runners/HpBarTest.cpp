/*
 * Checks that the health strip's width follows fillAmount while its left end stays put, and that
 * its renderer is switched off at zero.
 */
#include "platform/render/Renderers.h"
#include "platform/scene/World.h"
#include "scenes/runners/HpBar.h"
#include "scenes/runners/HpFillMirror.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(HpBar, TheStripShrinksTowardsItsLeftEndWithTheFillAndGoesAtZero) {
    World world;
    const HpBar bar = BuildHpBar(GameObject::Create("Runner")->transform(), Color{0, 1, 0});
    world.Frame(0.02f);
    Transform* strip = bar.fill->transform();
    const float full = strip->gameObject()->GetComponent<HpFillMirror>()->fullWidth;
    // The strip scales about its centre, so its left end is the position minus half the width. At
    // a quarter fill the centre has to move left by three eighths of the full width to keep that
    // end in place.
    const float leftEnd = strip->localPosition().x - strip->localScale().x / 2;
    EXPECT_FLOAT_EQ(strip->localScale().x, full);

    bar.fill->fillAmount = 0.25f;
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(strip->localScale().x, full / 4);
    EXPECT_NEAR(strip->localPosition().x - strip->localScale().x / 2, leftEnd, 1e-6f);
    EXPECT_TRUE(strip->gameObject()->GetComponent<MeshRenderer>()->enabled());

    bar.fill->fillAmount = 0.0f;
    world.Frame(0.02f);
    EXPECT_FALSE(strip->gameObject()->GetComponent<MeshRenderer>()->enabled());
}
