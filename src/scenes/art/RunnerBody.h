#pragma once
// The runner's body pieces. The base body (worn under the first six costumes, and the enemy's
// body in other paints) and the full-body costumes are the same figure in other paints and
// shapes, so clothes made to fit one fit them all.
#include "scenes/art/Figure.h"

#include <vector>

namespace Art {

// A body part's box (or the box around its primitive) and centre, from its bone's rest position.
struct BodyPart {
    engine::Vector3 size;
    engine::Vector3 at;
};

namespace BodyParts {
inline constexpr BodyPart kPelvis{{0.066f, 0.03f, 0.042f}, {0, -0.004f, 0}};
inline constexpr BodyPart kTorso{{0.074f, 0.07f, 0.044f}, {0, 0.035f, 0}};
inline constexpr BodyPart kHead{{0.062f, 0.062f, 0.062f}, {0, 0.031f, 0.002f}};
inline constexpr BodyPart kUpperArm{{0.02f, 0.044f, 0.02f}, {0, -0.02f, 0}};
inline constexpr BodyPart kLowerArm{{0.018f, 0.03f, 0.018f}, {0, -0.015f, 0}};
inline constexpr BodyPart kHand{{0.022f, 0.022f, 0.022f}, {0, -0.036f, 0}};
inline constexpr BodyPart kUpperLeg{{0.028f, 0.05f, 0.028f}, {0, -0.024f, 0}};
inline constexpr BodyPart kLowerLeg{{0.024f, 0.04f, 0.024f}, {0, -0.02f, 0}};
inline constexpr BodyPart kFoot{{0.026f, 0.013f, 0.044f}, {0, -0.0445f, 0.008f}};
}  // namespace BodyParts

enum class HeadShape { Round, Square };

struct BodyStyle {
    Paint head = Paint::Skin;
    Paint torso = Paint::Suit;
    Paint pelvis = Paint::Suit;
    Paint upperArm = Paint::Skin;
    Paint lowerArm = Paint::Skin;
    Paint hand = Paint::Skin;
    Paint upperLeg = Paint::Skin;
    Paint lowerLeg = Paint::Skin;
    Paint foot = Paint::Sole;
    Paint eye = Paint::Eye;
    HeadShape headShape = HeadShape::Round;
    bool eyes = true;
    float bulk = 1;  // limb and torso thickness
};

// A piece of `part`'s shape grown by `margin` on every side: clothes over the body.
Piece Cover(Bone bone, Shape shape, const BodyPart& part, float margin, Paint paint);
// The same piece on the runner's other side.
Piece Mirrored(Piece piece);

// With the eyes when the style has them.
std::vector<Piece> BodyPieces(const BodyStyle& style);
std::vector<Piece> EyePieces(const BodyStyle& style);

// The base body, painted from the base cells of any palette (BasePalette() for its own colours).
engine::MeshPtr BaseBodyMesh();

}  // namespace Art
