#pragma once
// The runner's bones: plain transforms under the model's "Skeleton" child, found by name by the
// animator and followed by the skinned body and costume meshes. The runner stands 0.25 tall with
// its feet at y = 0 and faces +z; at rest no bone is rotated, so a bone's rest pose is a position.
//
//   Skeleton → Motion → Hips → Spine → Head
//                            │       ├ LeftUpperArm → LeftLowerArm
//                            │       └ RightUpperArm → RightLowerArm
//                            ├ LeftUpperLeg → LeftLowerLeg
//                            └ RightUpperLeg → RightLowerLeg
//
// "Motion" rests at the feet; clips that carry the whole body somewhere (the top-out over a wall
// edge) move it, and the runner root then catches up with it. The runner's right is +x.
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Art {

enum class Bone : std::uint8_t {
    Motion,
    Hips,
    Spine,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    RightUpperArm,
    RightLowerArm,
    LeftUpperLeg,
    LeftLowerLeg,
    RightUpperLeg,
    RightLowerLeg,
};
inline constexpr size_t kBoneCount = 12;

inline constexpr std::string_view kSkeletonName = "Skeleton";
inline constexpr float kRunnerHeight = 0.25f;

struct BoneDef {
    std::string_view name;
    std::optional<Bone> parent;
    engine::Vector3 rest;  // local position under the parent
};

const std::array<BoneDef, kBoneCount>& Bones();
std::string_view BoneName(Bone bone);
// Rest position in the model's space.
engine::Vector3 RestPosition(Bone bone);
// The same bone on the other side; the middle bones are their own mirror.
Bone Mirror(Bone bone);

// Adds "Skeleton" and the bones under `model`; returns the bones in Bone order, the order the
// skinned meshes' bone indices use.
std::vector<engine::Ref<engine::Transform>> BuildSkeleton(engine::Transform* model);

}  // namespace Art
