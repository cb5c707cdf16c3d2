/*
 * Puts together what the player and the enemies wear: meshes, materials and the colour of the ring
 * at their feet. Both use the same base body mesh; the enemy differs by a repainted palette and a
 * hooded costume made of primitives. Each look is built on first use and then handed out as a
 * copy.
 */
#include "scenes/art/Clothes.h"
#include "scenes/art/RunnerBody.h"
#include "scenes/art/RunnerRig.h"

namespace Art {

namespace {

using engine::Vector3;
using namespace Clothes;
namespace P = BodyParts;

constexpr engine::Color kPlayerRing{0.35f, 1.0f, 0.6f, 0.75f};
constexpr engine::Color kEnemyRing{1.0f, 0.3f, 0.25f, 0.75f};

// Replaces just these paints; Eye, for one, is not listed and is left to BasePalette.
const PaintColour kEnemyPaints[] = {
    {Paint::Skin, {0.22f, 0.22f, 0.26f}},  {Paint::Suit, {0.7f, 0.12f, 0.16f}},   {Paint::Sole, {0.1f, 0.1f, 0.12f}},
    {Paint::Main, {0.56f, 0.07f, 0.11f}},  {Paint::Dark, {0.05f, 0.05f, 0.07f}},  {Paint::Glow, {1.0f, 0.84f, 0.2f}},
    {Paint::Trim, {0.3f, 0.3f, 0.34f}},
};

// The hood is 0.076 wide over a head of 0.062, a margin of 0.007 on each side. The dark face
// reaches 0.041 in front of the head's centre and the hood 0.035, so the face shows through, and
// the eyes sit at that same 0.041 to stay visible.
Pieces HoodPieces() {
    const Vector3 head = P::kHead.at;
    const Piece eye{Bone::Head, Shape::Box, {0.013f, 0.007f, 0.004f}, head + Vector3{0.012f, 0.004f, 0.041f},
                    Paint::Glow, {0, 0, 15}};
    return Join({{{Bone::Head, Shape::Sphere, {0.076f, 0.074f, 0.078f}, head + Vector3{0, 0.004f, -0.004f}, Paint::Main},
                  {Bone::Head, Shape::Cone, {0.03f, 0.036f, 0.03f}, head + Vector3{0, 0.03f, -0.032f}, Paint::Main,
                   {-55, 0, 0}},
                  {Bone::Head, Shape::Sphere, {0.056f, 0.05f, 0.03f}, head + Vector3{0, -0.002f, 0.026f}, Paint::Dark},
                  eye, Mirrored(eye),
                  {Bone::Spine, Shape::Cone, {0.1f, 0.05f, 0.07f}, {0, 0.058f, -0.004f}, Paint::Main},
                  {Bone::Spine, Shape::Box, {0.07f, 0.09f, 0.006f}, {0, 0.022f, -0.029f}, Paint::Main, {10, 0, 0}},
                  Belt(Paint::Trim)},
                 Gloves(Paint::Trim), Boots(Paint::Trim)});
}

// Body and hood are painted from one palette, so a changed colour reaches both.
RunnerLook MakeEnemyLook() {
    const PaletteColours paints = Repainted(BasePalette(), kEnemyPaints);
    const Pieces hood = HoodPieces();
    return {BaseBodyMesh(), PaletteMaterial("enemy_body", paints), AssembleFigure("enemy_hood", hood),
            PaletteMaterial("enemy_hood", paints), kEnemyRing};
}

}  // namespace

// The game swaps these materials on the renderers but never changes them, so one look serves
// every load of the scene.
RunnerLook PlayerLook() {
    // The costume's mesh and material are null: the player starts in the base body alone.
    static const RunnerLook look{BaseBodyMesh(), PaletteMaterial("runner_body", BasePalette()), nullptr, nullptr,
                                 kPlayerRing};
    return look;
}

RunnerLook EnemyLook() {
    static const RunnerLook look = MakeEnemyLook();
    return look;
}

}  // namespace Art
