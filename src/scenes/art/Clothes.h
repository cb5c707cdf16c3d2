#pragma once
// Clothes and gear cut to the runner's body, for the costume tables: each call gives the pieces
// for both sides where a garment has two.
#include "scenes/art/RunnerBody.h"

#include <initializer_list>
#include <vector>

namespace Art::Clothes {

using Pieces = std::vector<Piece>;
Pieces Join(std::initializer_list<Pieces> parts);

enum class Sleeves { None, Short, Long };
enum class Legs { Shorts, Long };

std::vector<Piece> Top(Paint paint, Sleeves sleeves);
std::vector<Piece> Bottoms(Paint paint, Legs legs);
// Shoes grow up and out, never below the soles.
std::vector<Piece> Shoes(Paint paint, Paint sole);
// Boots reach up the shins.
std::vector<Piece> Boots(Paint paint);
std::vector<Piece> Gloves(Paint paint);
std::vector<Piece> Wristbands(Paint paint);
// A band around the limb at `along` (0 at the joint, 1 at the far end of the part).
std::vector<Piece> Bands(Bone rightBone, const BodyPart& part, float along, Paint paint);

// Short hair: a cap over the back and top of the head that leaves the face free.
Piece Hair(Paint paint);
// A band around the head at eye height or above it.
Piece Headband(Paint paint, float height);
// A rounded hard hat over the hair line.
Piece Helmet(Paint paint, float margin);
Piece Brim(Paint paint, float width, float reach);
Piece Belt(Paint paint);
Piece Backpack(Paint paint, const engine::Vector3& size);

}  // namespace Art::Clothes
