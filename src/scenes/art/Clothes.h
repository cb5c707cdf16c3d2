#pragma once
// Clothes and gear cut to the runner's body, for the costume tables: each call gives the pieces
// for both sides where a garment has two.
#include "scenes/art/RunnerBody.h"

#include <initializer_list>
#include <vector>

namespace Art::Clothes {

using Pieces = std::vector<Piece>;
// One list of several garments' pieces.
Pieces Join(std::initializer_list<Pieces> parts);

enum class Sleeves { None, Short, Long };
enum class Legs { Shorts, Long };

Pieces Top(Paint paint, Sleeves sleeves);
Pieces Bottoms(Paint paint, Legs legs);
// Shoes grow up and out, never below the soles.
Pieces Shoes(Paint paint, Paint sole);
// Boots reach up the shins.
Pieces Boots(Paint paint);
Pieces Gloves(Paint paint);
Pieces Wristbands(Paint paint);
// A band around the limb at `along` (0 at the joint, 1 at the far end of the part).
Pieces Bands(Bone rightBone, const BodyPart& part, float along, Paint paint);

// Short hair: a cap over the back and top of the head that leaves the face free.
Piece Hair(Paint paint);
// A band around the head at eye height or above it.
Piece Headband(Paint paint, float height);
// A rounded hard hat over the hair line.
Piece Helmet(Paint paint, float margin);
Piece Belt(Paint paint);
Piece Backpack(Paint paint, const engine::Vector3& size);

}  // namespace Art::Clothes
