/*
 * Builds the designs of the costumes worn over the base body. The pieces are therefore clothes and
 * gear only, mostly from the shared Clothes helpers, with a few boxes, balls and cylinders of
 * their own. Each design also recolours the palette cells its pieces use; the base body is drawn
 * with that same palette, so a repainted cell changes any body part that uses it too.
 * OutfitDesigns lists the results in id order.
 */
#include "scenes/art/Clothes.h"
#include "scenes/art/CostumeDesigns.h"

namespace Art {

namespace {

using engine::Vector3;
using namespace Clothes;
namespace P = BodyParts;

// Fresh sneakers, no fear: orange tee, navy shorts, white trainers.
CostumeDesign Runner() {
    // Join takes lists of pieces. Top, Bottoms and Shoes already give lists, while Hair gives a
    // single piece and needs its own braces.
    return {{{Paint::Main, {0.98f, 0.52f, 0.12f}},
             {Paint::Trim, {0.16f, 0.2f, 0.42f}},
             {Paint::Hair, {0.36f, 0.2f, 0.1f}},
             {Paint::Light, {0.98f, 0.98f, 0.98f}}},
            Join({Top(Paint::Main, Sleeves::Short), Bottoms(Paint::Trim, Legs::Shorts), Shoes(Paint::Light, Paint::Main),
                  {Hair(Paint::Hair)}})};
}

// Built for the straight line: blue singlet with a race number, black hair, yellow spikes.
CostumeDesign Sprinter() {
    // Centred 0.004 in front of the torso and 0.004 deep, so its back face is 0.002 clear of the
    // body, which leaves room for the cloth of the singlet.
    const Piece bib{Bone::Spine, Shape::Box, {0.04f, 0.03f, 0.004f}, {0, 0.038f, P::kTorso.size.z / 2 + 0.004f},
                    Paint::Light};
    return {{{Paint::Main, {0.16f, 0.52f, 0.96f}},
             {Paint::Dark, {0.1f, 0.1f, 0.12f}},
             {Paint::Hair, {0.08f, 0.07f, 0.07f}},
             {Paint::Accent, {1.0f, 0.86f, 0.1f}},
             {Paint::Light, {0.98f, 0.98f, 0.98f}}},
            Join({Top(Paint::Main, Sleeves::None), {bib}, Bottoms(Paint::Dark, Legs::Shorts),
                  Shoes(Paint::Accent, Paint::Dark), {Hair(Paint::Hair), Headband(Paint::Light, 0.012f)},
                  Wristbands(Paint::Light)})};
}

// Chalked hands, sticky soles: green long sleeves, khaki trousers, a helmet and a chalk bag.
CostumeDesign Climber() {
    // Fixed to the hips and set behind them by a negative z, so it moves with the pelvis and not
    // with a leg.
    const Piece chalkBag{Bone::Hips, Shape::Cylinder, {0.02f, 0.022f, 0.02f}, {0, 0.0f, -0.03f}, Paint::Light};
    const Piece strap{Bone::Head, Shape::Box, {0.064f, 0.004f, 0.004f}, P::kHead.at + Vector3{0, -0.012f, 0.0f},
                      Paint::Dark, {0, 0, 0}};
    return {{{Paint::Main, {0.3f, 0.72f, 0.32f}},
             {Paint::Trim, {0.72f, 0.62f, 0.42f}},
             {Paint::Accent, {1.0f, 0.62f, 0.1f}},
             {Paint::Dark, {0.2f, 0.2f, 0.22f}},
             {Paint::Light, {0.96f, 0.96f, 0.94f}}},
            Join({Top(Paint::Main, Sleeves::Long), Bottoms(Paint::Trim, Legs::Long), Shoes(Paint::Dark, Paint::Accent),
                  {Helmet(Paint::Accent, 0.005f), strap, chalkBag, Belt(Paint::Dark)}})};
}

// Every wall is a door: red hoodie with the hood down, grey joggers, a black beanie.
CostumeDesign Tracer() {
    const Piece hood{Bone::Spine, Shape::Sphere, {0.05f, 0.03f, 0.028f}, {0, 0.066f, -0.024f}, Paint::Main};
    // The same depth as the sprinter's bib, for the same reason: it has to lie outside the top.
    const Piece pocket{Bone::Spine, Shape::Box, {0.046f, 0.018f, 0.004f}, {0, 0.014f, P::kTorso.size.z / 2 + 0.004f},
                       Paint::Trim};
    // Cells are used for their colour and not their name: the joggers take Metal, painted a plain
    // grey here. The beanie is a Helmet with a Headband of the same black as its cuff.
    return {{{Paint::Main, {0.86f, 0.18f, 0.22f}},
             {Paint::Trim, {0.62f, 0.1f, 0.14f}},
             {Paint::Dark, {0.12f, 0.12f, 0.14f}},
             {Paint::Metal, {0.45f, 0.46f, 0.5f}},
             {Paint::Light, {0.96f, 0.96f, 0.96f}}},
            Join({Top(Paint::Main, Sleeves::Long), {hood, pocket}, Bottoms(Paint::Metal, Legs::Long),
                  Shoes(Paint::Light, Paint::Dark), {Helmet(Paint::Dark, 0.004f), Headband(Paint::Dark, 0.017f)}})};
}

// Lands rolling, every time: purple helmet, pads on knees and elbows, skates.
CostumeDesign Roller() {
    // Placed from the foot's centre but fixed to the lower leg's bone, which carries the foot. The
    // 90 degree roll turns the cylinder's axis sideways, as an axle.
    const Piece wheel{Bone::RightLowerLeg, Shape::Cylinder, {0.009f, 0.006f, 0.009f},
                      P::kFoot.at + Vector3{0.0f, -0.002f, 0.014f}, Paint::Accent, {0, 0, 90}};
    // The front wheel is 0.014 ahead of the foot's centre, so this one is at 0.014 - 0.026 =
    // -0.012, behind it. Mirroring the two gives four wheels.
    Piece rearWheel = wheel;
    rearWheel.at.z -= 0.026f;
    // The knee pad goes in front of its joint and the elbow pad behind, on the outer side of each
    // bend.
    const Piece kneePad{Bone::RightLowerLeg, Shape::Box, {0.03f, 0.018f, 0.012f}, {0, 0.0f, 0.012f}, Paint::Dark};
    const Piece elbowPad{Bone::RightLowerArm, Shape::Box, {0.024f, 0.014f, 0.01f}, {0, 0.0f, -0.01f}, Paint::Dark};
    return {{{Paint::Main, {0.64f, 0.36f, 0.9f}},
             {Paint::Trim, {0.28f, 0.2f, 0.45f}},
             {Paint::Accent, {0.3f, 0.95f, 0.85f}},
             {Paint::Dark, {0.18f, 0.18f, 0.2f}},
             {Paint::Light, {0.98f, 0.98f, 0.98f}}},
            Join({Top(Paint::Main, Sleeves::Short), Bottoms(Paint::Trim, Legs::Shorts), Shoes(Paint::Light, Paint::Dark),
                  {wheel, Mirrored(wheel), rearWheel, Mirrored(rearWheel), kneePad, Mirrored(kneePad), elbowPad,
                   Mirrored(elbowPad), Helmet(Paint::Main, 0.006f)}})};
}

// Barely touches the ground: yellow jacket, goggles up, a glider pack with fold-out wings.
CostumeDesign Glider() {
    const Piece wing{Bone::Spine, Shape::Wedge, {0.004f, 0.03f, 0.07f}, {0.05f, 0.05f, -0.034f}, Paint::Trim,
                     {0, 70, -12}};
    const Piece goggles{Bone::Head, Shape::Cylinder, {0.067f, 0.012f, 0.067f}, P::kHead.at + Vector3{0, 0.016f, 0},
                        Paint::Dark};
    // Sits on the rim of the goggles' band: its centre is about 0.032 from the head's axis and the
    // band's radius is 0.0335, so the front half of the lens bulges out.
    const Piece lens{Bone::Head, Shape::Sphere, {0.016f, 0.012f, 0.008f}, P::kHead.at + Vector3{0.012f, 0.017f, 0.03f},
                     Paint::Glow};
    // Fixed to the spine, so it stays put when the head turns.
    const Piece scarf{Bone::Spine, Shape::Cylinder, {0.05f, 0.01f, 0.04f}, {0, 0.068f, 0}, Paint::Accent};
    return {{{Paint::Main, {1.0f, 0.84f, 0.16f}},
             {Paint::Trim, {0.9f, 0.4f, 0.1f}},
             {Paint::Accent, {0.9f, 0.16f, 0.2f}},
             {Paint::Dark, {0.16f, 0.16f, 0.18f}},
             {Paint::Hair, {0.5f, 0.28f, 0.12f}},
             {Paint::Glow, {0.55f, 0.9f, 1.0f}}},
            Join({Top(Paint::Main, Sleeves::Long), Bottoms(Paint::Dark, Legs::Long), Shoes(Paint::Main, Paint::Dark),
                  {Hair(Paint::Hair), goggles, lens, Mirrored(lens), scarf, Backpack(Paint::Trim, {0.05f, 0.05f, 0.018f}),
                   wing, Mirrored(wing)}})};
}

}  // namespace

// The position is the costume id, from Runner at 0 to Glider at 5. DesignOf reads it with a
// checked index, so the list must hold an entry for each id below kFirstFullBodyCostume.
std::vector<CostumeDesign> OutfitDesigns() { return {Runner(), Sprinter(), Climber(), Tracer(), Roller(), Glider()}; }

}  // namespace Art
