/*
 * Builds the designs of the costumes that replace the base body. Each builder sets up a BodyStyle,
 * has BodyPieces turn it into a body, and joins on gear placed by offsets from a bone's rest
 * position. Style changes must come before the BodyPieces call, which reads the style as it then
 * stands. A Paint is a palette cell, not a fixed colour: the paints list recolours cells for one
 * costume, and a cell left out keeps its base colour. FigureDesigns gathers the results in id
 * order.
 */
#include "scenes/art/Clothes.h"
#include "scenes/art/CostumeDesigns.h"

namespace Art {

namespace {

using engine::Vector3;
using namespace Clothes;
namespace P = BodyParts;

// Piece offsets count from the bone, while gear is easier to place from the head's centre; this
// adds the centre's own offset, so the result belongs only on Bone::Head pieces.
Vector3 OnHead(float x, float y, float z) { return P::kHead.at + Vector3{x, y, z}; }
// Just in front of the chest of a torso `bulk` times as thick as the base body's.
float ChestFront(float bulk) { return P::kTorso.size.z * bulk / 2; }

// Filled by position, so it depends on the order of BodyStyle's fields: nine part paints, the eye
// paint, the head shape, the eyes switch and the bulk. Adding or moving a field there means
// changing this list. Builders start from this single-colour body and then override the parts that
// differ.
BodyStyle AllOver(Paint paint, float bulk) {
    return {paint, paint, paint, paint, paint, paint, paint, paint, paint, Paint::Eye, HeadShape::Round, true, bulk};
}

// Seen only when it wants: navy wrap with an eye slit, red headband and belt, a sword on the back.
CostumeDesign Ninja() {
    BodyStyle style = AllOver(Paint::Main, 1.0f);
    // Switched off before BodyPieces runs below, or the body would bring a second pair of eyes.
    // The pair made here is moved 0.004 forward, so that the skin-coloured slit does not cover it,
    // and joined last.
    style.eyes = false;  // set in the eye slit instead
    Pieces eyes = EyePieces(style);
    for (Piece& eye : eyes) eye.at.z += 0.004f;
    // One end of the headband's knot; its mirrored copy is the other. Both are fixed to the head,
    // so they turn with it.
    const Piece tail{Bone::Head, Shape::Box, {0.006f, 0.004f, 0.032f}, OnHead(0.007f, 0.014f, -0.044f), Paint::Accent,
                     {18, 12, 0}};
    // The last two boxes are the sword, and they share a 35 degree roll so that they read as one
    // straight object. The hilt's centre is about 0.059 from the blade's along that slant: half
    // the blade (0.045) plus half the hilt (0.013). Moving or turning one means working out the
    // other again.
    const Pieces pieces =
        Join({BodyPieces(style),
              {{Bone::Head, Shape::Sphere, {0.048f, 0.017f, 0.022f}, OnHead(0, 0.003f, 0.023f), Paint::Skin},
               Headband(Paint::Accent, 0.015f), tail, Mirrored(tail), Belt(Paint::Accent),
               {Bone::Spine, Shape::Box, {0.006f, 0.09f, 0.003f}, {0.004f, 0.036f, -0.026f}, Paint::Metal, {0, 0, 35}},
               {Bone::Spine, Shape::Box, {0.008f, 0.026f, 0.007f}, {-0.03f, 0.084f, -0.027f}, Paint::Dark, {0, 0, 35}}},
              Bands(Bone::RightLowerLeg, P::kLowerLeg, 0.7f, Paint::Light), eyes});
    return {{{Paint::Main, {0.14f, 0.15f, 0.24f}},
             {Paint::Accent, {0.9f, 0.14f, 0.18f}},
             {Paint::Metal, {0.82f, 0.84f, 0.9f}},
             {Paint::Dark, {0.36f, 0.22f, 0.12f}},
             {Paint::Light, {0.7f, 0.72f, 0.78f}}},
            pieces};
}

// Steel frame, spring legs: a square head with glowing eyes, an antenna and ball joints.
CostumeDesign Robot() {
    // Used for the body and again for ChestFront, so the chest panel stays on the surface when the
    // bulk changes.
    constexpr float kBulk = 1.15f;
    BodyStyle style = AllOver(Paint::Metal, kBulk);
    style.pelvis = Paint::Dark;
    style.hand = Paint::Dark;
    style.foot = Paint::Dark;
    style.eye = Paint::Glow;
    style.headShape = HeadShape::Square;
    // The joint balls sit at or almost at the origin of the bone that turns there, so they stay in
    // the joint while the limb swings.
    const Piece shoulder{Bone::RightUpperArm, Shape::Sphere, {0.028f, 0.028f, 0.028f}, {0, -0.002f, 0}, Paint::Dark};
    const Piece elbow{Bone::RightLowerArm, Shape::Sphere, {0.022f, 0.022f, 0.022f}, {}, Paint::Dark};
    const Piece knee{Bone::RightLowerLeg, Shape::Sphere, {0.027f, 0.027f, 0.027f}, {}, Paint::Dark};
    // Rolled 90 degrees so that the cylinder's axis points sideways out of the head.
    const Piece bolt{Bone::Head, Shape::Cylinder, {0.014f, 0.008f, 0.014f}, OnHead(0.031f, 0, 0), Paint::Dark, {0, 0, 90}};
    // The antenna rod is 0.022 tall around y 0.038, so it ends at 0.049; the ball, 0.012 across at
    // 0.051, starts at 0.045 and swallows the tip. On the chest, the panel is centred on the
    // surface with half its 0.004 depth showing, and the light is set 0.003 further out to stand
    // clear of it.
    return {{{Paint::Metal, {0.74f, 0.78f, 0.83f}},
             {Paint::Dark, {0.27f, 0.29f, 0.33f}},
             {Paint::Glow, {0.35f, 0.95f, 1.0f}},
             {Paint::Accent, {1.0f, 0.32f, 0.2f}},
             {Paint::Main, {0.3f, 0.48f, 0.78f}}},
            Join({BodyPieces(style),
                  {shoulder, Mirrored(shoulder), elbow, Mirrored(elbow), knee, Mirrored(knee), bolt, Mirrored(bolt),
                   {Bone::Head, Shape::Cylinder, {0.004f, 0.022f, 0.004f}, OnHead(0, 0.038f, 0), Paint::Dark},
                   {Bone::Head, Shape::Sphere, {0.012f, 0.012f, 0.012f}, OnHead(0, 0.051f, 0), Paint::Accent},
                   {Bone::Head, Shape::Box, {0.03f, 0.006f, 0.004f}, OnHead(0, -0.014f, 0.031f), Paint::Dark},
                   {Bone::Spine, Shape::Box, {0.046f, 0.032f, 0.004f}, {0, 0.04f, ChestFront(kBulk)}, Paint::Main},
                   {Bone::Spine, Shape::Sphere, {0.014f, 0.014f, 0.008f}, {0, 0.04f, ChestFront(kBulk) + 0.003f},
                    Paint::Glow}}})};
}

// Boards rooftops, not ships: tricorn hat, eye patch, beard, white shirt and a red sash.
CostumeDesign Pirate() {
    // Starts from BodyStyle's defaults instead of AllOver, so the parts not set here, such as the
    // head and hands, keep their default paints.
    BodyStyle style;
    style.torso = Paint::Light;
    style.upperArm = Paint::Light;
    style.lowerArm = Paint::Light;
    style.pelvis = Paint::Main;
    style.upperLeg = Paint::Main;
    style.lowerLeg = Paint::Main;
    style.foot = Paint::Dark;
    // Reaches from x 0.015 to 0.037, so with its mirrored copy it leaves a gap of 0.03 down the
    // middle where the shirt shows. Its centre is half its depth in front of the chest, which puts
    // its back face on the surface.
    const Piece vestPanel{Bone::Spine, Shape::Box, {0.022f, 0.062f, 0.004f}, {0.026f, 0.036f, ChestFront(1) + 0.002f},
                          Paint::Main};
    // The eye patch is a small box, and its strap a thin disc around the head, rolled 16 degrees
    // to run aslant. The hat is stacked from a flat brim and a dome at the same height, with a
    // gold band that is 0.002 wider than the dome so that it shows around it.
    return {{{Paint::Main, {0.5f, 0.28f, 0.13f}},
             {Paint::Light, {0.97f, 0.95f, 0.88f}},
             {Paint::Dark, {0.1f, 0.1f, 0.12f}},
             {Paint::Accent, {0.84f, 0.14f, 0.16f}},
             {Paint::Trim, {0.98f, 0.78f, 0.22f}},
             {Paint::Hair, {0.26f, 0.14f, 0.08f}}},
            Join({BodyPieces(style), Boots(Paint::Dark),
                  {{Bone::Spine, Shape::Box, {0.08f, 0.066f, 0.04f}, {0, 0.036f, -0.006f}, Paint::Main}, vestPanel,
                   Mirrored(vestPanel), Belt(Paint::Accent),
                   {Bone::Hips, Shape::Box, {0.012f, 0.012f, 0.004f}, {0, 0.008f, 0.028f}, Paint::Trim},
                   {Bone::Head, Shape::Sphere, {0.05f, 0.032f, 0.032f}, OnHead(0, -0.018f, 0.015f), Paint::Hair},
                   {Bone::Head, Shape::Box, {0.016f, 0.014f, 0.006f}, OnHead(0.011f, 0.003f, 0.028f), Paint::Dark},
                   {Bone::Head, Shape::Cylinder, {0.066f, 0.003f, 0.066f}, OnHead(0, 0.008f, 0), Paint::Dark, {0, 0, -16}},
                   {Bone::Head, Shape::Sphere, {0.008f, 0.008f, 0.008f}, OnHead(-0.031f, -0.006f, 0), Paint::Trim},
                   {Bone::Head, Shape::Cylinder, {0.108f, 0.006f, 0.09f}, OnHead(0, 0.022f, 0), Paint::Dark},
                   {Bone::Head, Shape::Dome, {0.066f, 0.064f, 0.066f}, OnHead(0, 0.022f, 0), Paint::Dark},
                   {Bone::Head, Shape::Cylinder, {0.068f, 0.008f, 0.068f}, OnHead(0, 0.029f, 0), Paint::Trim},
                   {Bone::Head, Shape::Sphere, {0.012f, 0.012f, 0.006f}, OnHead(0, 0.04f, 0.03f), Paint::Light}}})};
}

// Low gravity, high jumps: a round helmet with a gold visor, a life-support pack, padded suit.
CostumeDesign Astronaut() {
    constexpr float kBulk = 1.18f;
    BodyStyle style = AllOver(Paint::Light, kBulk);
    style.hand = Paint::Metal;
    style.foot = Paint::Metal;
    // The visor covers the face, so no eyes are drawn.
    style.eyes = false;
    // The helmet's radius is 0.042, while the visor reaches 0.028 + 0.017 = 0.045 from the head's
    // centre, so its middle bulges 0.003 out of the helmet. A visor set further back would vanish
    // inside. The chest box likewise ends 0.005 in front of the chest, and its two buttons reach
    // 0.008.
    return {{{Paint::Light, {0.95f, 0.95f, 0.97f}},
             {Paint::Metal, {0.6f, 0.62f, 0.67f}},
             {Paint::Accent, {0.98f, 0.45f, 0.12f}},
             {Paint::Glow, {1.0f, 0.76f, 0.28f}},
             {Paint::Main, {0.2f, 0.36f, 0.82f}}},
            Join({BodyPieces(style), Bands(Bone::RightUpperArm, P::kUpperArm, 0.35f, Paint::Accent),
                  Bands(Bone::RightLowerLeg, P::kLowerLeg, 0.25f, Paint::Metal),
                  {{Bone::Head, Shape::Sphere, {0.084f, 0.082f, 0.084f}, OnHead(0, 0.002f, 0), Paint::Light},
                   {Bone::Head, Shape::Sphere, {0.066f, 0.046f, 0.034f}, OnHead(0, 0.004f, 0.028f), Paint::Glow},
                   Backpack(Paint::Light, {0.062f, 0.064f, 0.028f}),
                   {Bone::Spine, Shape::Cylinder, {0.004f, 0.03f, 0.004f}, {0.022f, 0.09f, -0.04f}, Paint::Metal},
                   {Bone::Spine, Shape::Box, {0.036f, 0.022f, 0.01f}, {0, 0.03f, ChestFront(kBulk)}, Paint::Metal},
                   {Bone::Spine, Shape::Box, {0.008f, 0.008f, 0.004f}, {-0.008f, 0.032f, ChestFront(kBulk) + 0.006f},
                    Paint::Accent},
                   {Bone::Spine, Shape::Box, {0.008f, 0.008f, 0.004f}, {0.008f, 0.032f, ChestFront(kBulk) + 0.006f},
                    Paint::Main}}})};
}

// Armour that somehow vaults: great helm with a plume, blue tabard, shield on the left arm.
CostumeDesign Knight() {
    constexpr float kBulk = 1.12f;
    BodyStyle style = AllOver(Paint::Metal, kBulk);
    style.pelvis = Paint::Dark;
    style.hand = Paint::Dark;
    style.eyes = false;
    // The shoulder plate hangs on the upper arm, not on the spine, so it follows the arm when it
    // swings.
    const Piece pauldron{Bone::RightUpperArm, Shape::Dome, {0.036f, 0.03f, 0.036f}, {0.002f, -0.004f, 0}, Paint::Metal,
                         {0, 0, -25}};
    // Centre of the tabard, which is 0.006 deep, so its back rests on the chest. The gold cross is
    // centred 0.004 further out: its bars sink 0.001 into the cloth and stand 0.003 proud of it.
    const float front = ChestFront(kBulk) + 0.003f;
    // The helm's radius is 0.035 and the two dark slits are centred at that depth, so half of each
    // shows. The shield and its boss name the left arm's bone directly and are not mirrored, which
    // leaves the other arm bare.
    return {{{Paint::Metal, {0.72f, 0.74f, 0.79f}},
             {Paint::Dark, {0.24f, 0.25f, 0.3f}},
             {Paint::Main, {0.18f, 0.3f, 0.78f}},
             {Paint::Trim, {0.98f, 0.8f, 0.26f}},
             {Paint::Accent, {0.88f, 0.12f, 0.16f}}},
            Join({BodyPieces(style),
                  {pauldron, Mirrored(pauldron), Belt(Paint::Dark),
                   {Bone::Head, Shape::Cylinder, {0.07f, 0.07f, 0.07f}, OnHead(0, 0.003f, 0), Paint::Metal},
                   {Bone::Head, Shape::Box, {0.052f, 0.006f, 0.006f}, OnHead(0, 0.006f, 0.035f), Paint::Dark},
                   {Bone::Head, Shape::Box, {0.006f, 0.022f, 0.006f}, OnHead(0, -0.012f, 0.035f), Paint::Dark},
                   {Bone::Head, Shape::Sphere, {0.016f, 0.036f, 0.054f}, OnHead(0, 0.048f, -0.008f), Paint::Accent},
                   {Bone::Spine, Shape::Box, {0.066f, 0.078f, 0.006f}, {0, 0.024f, front}, Paint::Main},
                   {Bone::Spine, Shape::Box, {0.01f, 0.05f, 0.004f}, {0, 0.03f, front + 0.004f}, Paint::Trim},
                   {Bone::Spine, Shape::Box, {0.036f, 0.01f, 0.004f}, {0, 0.04f, front + 0.004f}, Paint::Trim},
                   {Bone::LeftLowerArm, Shape::Box, {0.006f, 0.056f, 0.044f}, {-0.016f, -0.012f, 0}, Paint::Main},
                   {Bone::LeftLowerArm, Shape::Sphere, {0.008f, 0.014f, 0.014f}, {-0.02f, -0.012f, 0}, Paint::Trim}}})};
}

// Tail first over every wall: snout, horns, back spikes, wings and a tail.
CostumeDesign Dragon() {
    constexpr float kBulk = 1.1f;
    const Piece horn{Bone::Head, Shape::Cone, {0.012f, 0.032f, 0.012f}, OnHead(0.018f, 0.032f, -0.01f), Paint::Trim,
                     {-30, 0, -20}};
    // The snout ends at 0.03 + 0.016 = 0.046, so a nostril centred at 0.047 is half sunk and still
    // visible. Its Eye paint is not in the list below and keeps the base palette's colour.
    const Piece nostril{Bone::Head, Shape::Box, {0.006f, 0.005f, 0.004f}, OnHead(0.009f, -0.002f, 0.047f), Paint::Eye};
    const Piece wing{Bone::Spine, Shape::Wedge, {0.004f, 0.07f, 0.08f}, {0.034f, 0.07f, -0.044f}, Paint::Dark,
                     {0, -50, 0}};
    // ChestFront negated gives the surface of the back; the pitch of -70 degrees lays the cone
    // over to point backwards.
    const Piece spike{Bone::Spine, Shape::Cone, {0.014f, 0.02f, 0.014f}, {0, 0.05f, -ChestFront(kBulk) - 0.004f},
                      Paint::Accent, {-70, 0, 0}};
    // A copy with only its height changed, so both spikes keep the same size, tilt and distance
    // from the back.
    Piece lowSpike = spike;
    lowSpike.at.y = 0.02f;
    // The tail's pieces are fixed to the hips and the wings to the spine. No piece bends by
    // itself; it moves only as its bone does.
    return {{{Paint::Main, {0.22f, 0.7f, 0.42f}},
             {Paint::Light, {0.99f, 0.88f, 0.46f}},
             {Paint::Trim, {0.98f, 0.95f, 0.86f}},
             {Paint::Dark, {0.13f, 0.46f, 0.32f}},
             {Paint::Accent, {0.99f, 0.56f, 0.16f}}},
            Join({BodyPieces(AllOver(Paint::Main, kBulk)),
                  {{Bone::Spine, Shape::Box, {0.05f, 0.058f, 0.006f}, {0, 0.034f, ChestFront(kBulk) + 0.001f},
                    Paint::Light},
                   {Bone::Head, Shape::Box, {0.04f, 0.026f, 0.032f}, OnHead(0, -0.008f, 0.03f), Paint::Main},
                   nostril, Mirrored(nostril), horn, Mirrored(horn), wing, Mirrored(wing), spike, lowSpike,
                   {Bone::Hips, Shape::Cylinder, {0.024f, 0.054f, 0.024f}, {0, -0.012f, -0.042f}, Paint::Main, {-60, 0, 0}},
                   {Bone::Hips, Shape::Cone, {0.022f, 0.036f, 0.022f}, {0, -0.036f, -0.084f}, Paint::Main, {-120, 0, 0}},
                   {Bone::Hips, Shape::Cone, {0.012f, 0.016f, 0.012f}, {0, -0.006f, -0.066f}, Paint::Accent,
                    {-40, 0, 0}}}})};
}

}  // namespace

// The position in this list is the costume id minus kFirstFullBodyCostume: Ninja is 6 and Dragon
// is 11. Reordering it changes which look an id gets, and an entry short makes the lookup in
// DesignOf throw for the last id.
std::vector<CostumeDesign> FigureDesigns() { return {Ninja(), Robot(), Pirate(), Astronaut(), Knight(), Dragon()}; }

}  // namespace Art
