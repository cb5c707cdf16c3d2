/*
 * Turns garment choices into lists of body pieces, each tied to a bone and sized from the runner's
 * body parts, so clothes follow when those measurements change. Garments with two sides are
 * described for the right side only and mirrored. Functions returning a list can be combined with
 * Join, while single items such as hair or a belt come back as one piece.
 */
#include "scenes/art/Clothes.h"

namespace Art::Clothes {

namespace {

using engine::Vector3;
namespace P = BodyParts;

constexpr float kFit = 0.003f;  // how far cloth stands off the body

Pieces BothSides(const Piece& right) { return {right, Mirrored(right)}; }

// `more` must be a different list from `to`, since a vector cannot insert a range of its own
// elements.
void Append(std::vector<Piece>& to, const std::vector<Piece>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The upper `fraction` of a part, from its joint down.
BodyPart Upper(const BodyPart& part, float fraction) {
    // The top edge stays put and only the lower end moves. A part 0.2 high centred at 0 with
    // fraction 0.6 has its top at 0.1, becomes 0.12 high and is centred at 0.04.
    const float top = part.at.y + part.size.y / 2;
    const float height = part.size.y * fraction;
    return {{part.size.x, height, part.size.z}, {part.at.x, top - height / 2, part.at.z}};
}

}  // namespace

Pieces Join(std::initializer_list<Pieces> parts) {
    Pieces all;
    for (const Pieces& part : parts) Append(all, part);
    return all;
}

Pieces Top(Paint paint, Sleeves sleeves) {
    Pieces pieces{Cover(Bone::Spine, Shape::Box, P::kTorso, kFit, paint)};
    if (sleeves == Sleeves::None) return pieces;
    // Short sleeves stop a little past the middle of the upper arm; long ones cover it whole and
    // add the lower arm below.
    const BodyPart upper = sleeves == Sleeves::Short ? Upper(P::kUpperArm, 0.55f) : P::kUpperArm;
    Append(pieces, BothSides(Cover(Bone::RightUpperArm, Shape::Cylinder, upper, kFit, paint)));
    if (sleeves == Sleeves::Long) {
        Append(pieces, BothSides(Cover(Bone::RightLowerArm, Shape::Cylinder, P::kLowerArm, kFit, paint)));
    }
    return pieces;
}

Pieces Bottoms(Paint paint, Legs legs) {
    Pieces pieces{Cover(Bone::Hips, Shape::Box, P::kPelvis, kFit, paint)};
    const BodyPart thigh = legs == Legs::Shorts ? Upper(P::kUpperLeg, 0.6f) : P::kUpperLeg;
    Append(pieces, BothSides(Cover(Bone::RightUpperLeg, Shape::Cylinder, thigh, kFit, paint)));
    if (legs == Legs::Long) {
        // Long legs end at 0.8 of the lower leg, leaving its last fifth uncovered above the foot.
        Append(pieces, BothSides(Cover(Bone::RightLowerLeg, Shape::Cylinder, Upper(P::kLowerLeg, 0.8f), kFit, paint)));
    }
    return pieces;
}

Pieces Shoes(Paint paint, Paint sole) {
    const Vector3 grow{0.006f, 0.004f, 0.008f};
    // Raising the centre by half of the added height cancels the growth at the bottom, so the
    // underside stays level with the foot's. The shoe is attached to the lower leg bone and moves
    // with the shin.
    const Piece upper{Bone::RightLowerLeg, Shape::Box, P::kFoot.size + grow,
                      P::kFoot.at + Vector3{0, grow.y / 2, 0.002f}, paint};
    // The sole is a strip 0.004 high that starts at the foot's underside. It is 0.001 wider than
    // the shoe on each side, so its colour shows as a rim.
    const Piece bottom{Bone::RightLowerLeg, Shape::Box, {upper.size.x + 0.002f, 0.004f, upper.size.z + 0.002f},
                       P::kFoot.at + Vector3{0, 0.002f - P::kFoot.size.y / 2, 0.002f}, sole};
    Pieces pieces = BothSides(upper);
    Append(pieces, BothSides(bottom));
    return pieces;
}

Pieces Boots(Paint paint) {
    Pieces pieces = Shoes(paint, paint);
    // The extra 0.001 keeps the shaft just outside long trousers, which use kFit on the same shin;
    // equal sizes would put both surfaces in one place.
    Append(pieces, BothSides(Cover(Bone::RightLowerLeg, Shape::Cylinder, P::kLowerLeg, kFit + 0.001f, paint)));
    return pieces;
}

Pieces Gloves(Paint paint) {
    return BothSides(Cover(Bone::RightLowerArm, Shape::Sphere, P::kHand, kFit, paint));
}

Pieces Wristbands(Paint paint) { return Bands(Bone::RightLowerArm, P::kLowerArm, 0.85f, paint); }

Pieces Bands(Bone rightBone, const BodyPart& part, float along, Paint paint) {
    // Measured from the part's top: on a limb 0.2 long centred at 0, `along` 0.85 gives 0.1 - 0.17
    // = -0.07.
    const float y = part.at.y + part.size.y / 2 - part.size.y * along;
    const Vector3 size{part.size.x + 0.008f, 0.006f, part.size.z + 0.008f};
    return BothSides({rightBone, Shape::Cylinder, size, {part.at.x, y, part.at.z}, paint});
}

Piece Hair(Paint paint) {
    // Tipped back so the front edge stays above the eyes.
    return {Bone::Head, Shape::Dome, {0.068f, 0.074f, 0.07f}, P::kHead.at + Vector3{0, 0.004f, -0.004f}, paint,
            {-22, 0, 0}};
}

Piece Headband(Paint paint, float height) {
    return {Bone::Head, Shape::Cylinder, {0.066f, 0.01f, 0.066f}, P::kHead.at + Vector3{0, height, 0}, paint};
}

Piece Helmet(Paint paint, float margin) {
    // The margin counts on both sides, so 0.01 makes the helmet 0.02 wider than the head.
    const float d = P::kHead.size.x + margin * 2;
    return {Bone::Head, Shape::Dome, {d, d * 1.05f, d}, P::kHead.at + Vector3{0, 0.006f, -0.002f}, paint, {-12, 0, 0}};
}

Piece Belt(Paint paint) {
    // Wider than the pelvis by 0.005 on each side, more than the 0.003 of kFit, but 0.02 lower, so
    // the pelvis must be higher than that.
    const Vector3 size = P::kPelvis.size + Vector3{0.01f, -0.02f, 0.01f};
    return {Bone::Hips, Shape::Box, size, P::kPelvis.at + Vector3{0, P::kPelvis.size.y / 2 - 0.004f, 0}, paint};
}

Piece Backpack(Paint paint, const Vector3& size) {
    // Half the torso's depth plus half the pack's puts the pack's front face against the back:
    // depths of 0.1 and 0.06 give a centre at -0.08 and a front face at -0.05. A deeper pack grows
    // backwards only. This counts on a torso centred at z = 0.
    return {Bone::Spine, Shape::Box, size, {0, P::kTorso.at.y + 0.004f, -P::kTorso.size.z / 2 - size.z / 2}, paint};
}

}  // namespace Art::Clothes
