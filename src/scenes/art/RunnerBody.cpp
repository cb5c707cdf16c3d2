/*
 * Lists the pieces of a runner's body, each a sized and painted shape on a bone, and assembles the
 * plain body from such a list. BodyPieces starts with the trunk, then adds head and limbs; only
 * the right limbs and the right eye are written out, and Mirrored supplies the left. The style's
 * bulk widens trunk and limbs but leaves the head alone.
 */
#include "scenes/art/RunnerBody.h"

namespace Art {

namespace {

using engine::Vector3;
namespace P = BodyParts;

constexpr Vector3 kEyeSize{0.009f, 0.011f, 0.008f};
constexpr Vector3 kEyeAt{0.011f, 0.034f, 0.03f};  // right eye, from the head bone
constexpr float kSquareHead = 0.94f;  // a box looks as big as a ball this much wider

// Height is kept so that a bulky limb still spans the same length along its bone: bulk 1.2 makes
// it 20% wider and no longer.
Vector3 Thick(const Vector3& size, float bulk) { return {size.x * bulk, size.y, size.z * bulk}; }

void AddLimbs(std::vector<Piece>& pieces, const BodyStyle& s) {
    const std::vector<Piece> right = {
        {Bone::RightUpperArm, Shape::Cylinder, Thick(P::kUpperArm.size, s.bulk), P::kUpperArm.at, s.upperArm},
        {Bone::RightLowerArm, Shape::Cylinder, Thick(P::kLowerArm.size, s.bulk), P::kLowerArm.at, s.lowerArm},
        {Bone::RightLowerArm, Shape::Sphere, P::kHand.size * s.bulk, P::kHand.at, s.hand},
        {Bone::RightUpperLeg, Shape::Cylinder, Thick(P::kUpperLeg.size, s.bulk), P::kUpperLeg.at, s.upperLeg},
        {Bone::RightLowerLeg, Shape::Cylinder, Thick(P::kLowerLeg.size, s.bulk), P::kLowerLeg.at, s.lowerLeg},
        {Bone::RightLowerLeg, Shape::Box, Thick(P::kFoot.size, s.bulk), P::kFoot.at, s.foot},
    };
    for (const Piece& piece : right) {
        pieces.push_back(piece);
        pieces.push_back(Mirrored(piece));
    }
}

void AddHead(std::vector<Piece>& pieces, const BodyStyle& s) {
    const bool square = s.headShape == HeadShape::Square;
    pieces.push_back({Bone::Head, square ? Shape::Box : Shape::Sphere, P::kHead.size * (square ? kSquareHead : 1.0f),
                      P::kHead.at, s.head});
    if (!s.eyes) return;
    const std::vector<Piece> eyes = EyePieces(s);
    pieces.insert(pieces.end(), eyes.begin(), eyes.end());
}

}  // namespace

Piece Cover(Bone bone, Shape shape, const BodyPart& part, float margin, Paint paint) {
    return {bone, shape, part.size + Vector3{margin, margin, margin} * 2, part.at, paint};
}

// A reflection across x reverses the tilts about y and z and keeps the one about x, the same rule
// that mirrored poses follow.
Piece Mirrored(Piece piece) {
    piece.bone = Mirror(piece.bone);
    piece.at.x = -piece.at.x;
    piece.euler.y = -piece.euler.y;
    piece.euler.z = -piece.euler.z;
    return piece;
}

std::vector<Piece> BodyPieces(const BodyStyle& s) {
    std::vector<Piece> pieces = {
        {Bone::Hips, Shape::Box, Thick(P::kPelvis.size, s.bulk), P::kPelvis.at, s.pelvis},
        {Bone::Spine, Shape::Box, Thick(P::kTorso.size, s.bulk), P::kTorso.at, s.torso},
    };
    AddHead(pieces, s);
    AddLimbs(pieces, s);
    return pieces;
}

std::vector<Piece> EyePieces(const BodyStyle& s) {
    const bool square = s.headShape == HeadShape::Square;
    // On a box head, set into its flat face.
    const Vector3 eyeAt =
        square ? Vector3{kEyeAt.x, kEyeAt.y, P::kHead.at.z + P::kHead.size.z * kSquareHead / 2} : kEyeAt;
    // On a box head the eye's centre lies in the face's plane, so half of its 0.008 depth stands
    // out. That plane depends on kSquareHead, so it has to follow the head's scaling in AddHead.
    const Piece eye{Bone::Head, square ? Shape::Box : Shape::Sphere, kEyeSize, eyeAt, s.eye};
    return {eye, Mirrored(eye)};
}

engine::MeshPtr BaseBodyMesh() {
    // Built once from a default BodyStyle, then shared by all callers.
    static const engine::MeshPtr mesh = AssembleFigure("runner_body", BodyPieces({}));
    return mesh;
}

}  // namespace Art
