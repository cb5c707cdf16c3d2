/*
 * Keeps one table of bones, each with its parent and its offset from that parent, and derives
 * names, rest positions and new skeletons from it. A bone's enum value is its row number, so the
 * rows must stay in enum order. Left and right pairs are not in the table: Mirror lists them
 * itself.
 */
#include "scenes/art/RunnerSkeleton.h"

#include "platform/scene/GameObject.h"

namespace Art {

namespace {

// Chibi proportions: a head a quarter of the height reads at phone size.
const std::array<BoneDef, kBoneCount> kBones{{
    {"Motion", std::nullopt, {0, 0, 0}},
    {"Hips", Bone::Motion, {0, 0.105f, 0}},
    {"Spine", Bone::Hips, {0, 0.012f, 0}},
    {"Head", Bone::Spine, {0, 0.072f, 0}},
    {"LeftUpperArm", Bone::Spine, {-0.046f, 0.064f, 0}},
    {"LeftLowerArm", Bone::LeftUpperArm, {0, -0.042f, 0}},
    {"RightUpperArm", Bone::Spine, {0.046f, 0.064f, 0}},
    {"RightLowerArm", Bone::RightUpperArm, {0, -0.042f, 0}},
    {"LeftUpperLeg", Bone::Hips, {-0.019f, -0.006f, 0}},
    {"LeftLowerLeg", Bone::LeftUpperLeg, {0, -0.048f, 0}},
    {"RightUpperLeg", Bone::Hips, {0.019f, -0.006f, 0}},
    {"RightLowerLeg", Bone::RightUpperLeg, {0, -0.048f, 0}},
}};

}  // namespace

const std::array<BoneDef, kBoneCount>& Bones() { return kBones; }

std::string_view BoneName(Bone bone) { return kBones[static_cast<size_t>(bone)].name; }

// Adds up the offsets along the parent chain, which is enough only because no bone is rotated at
// rest. For LeftLowerArm the heights are 0.105 + 0.012 + 0.064 - 0.042 = 0.139, at x = -0.046.
engine::Vector3 RestPosition(Bone bone) {
    const BoneDef& def = kBones[static_cast<size_t>(bone)];
    return def.parent ? RestPosition(*def.parent) + def.rest : def.rest;
}

// Mirroring twice gives the first bone back. A new limb needs a case in both directions, or the
// default treats it as a middle bone.
Bone Mirror(Bone bone) {
    switch (bone) {
        case Bone::LeftUpperArm: return Bone::RightUpperArm;
        case Bone::LeftLowerArm: return Bone::RightLowerArm;
        case Bone::RightUpperArm: return Bone::LeftUpperArm;
        case Bone::RightLowerArm: return Bone::LeftLowerArm;
        case Bone::LeftUpperLeg: return Bone::RightUpperLeg;
        case Bone::LeftLowerLeg: return Bone::RightLowerLeg;
        case Bone::RightUpperLeg: return Bone::LeftUpperLeg;
        case Bone::RightLowerLeg: return Bone::LeftLowerLeg;
        default: return bone;
    }
}

std::vector<engine::Ref<engine::Transform>> BuildSkeleton(engine::Transform* model) {
    engine::GameObject* skeleton = engine::GameObject::Create(std::string(kSkeletonName), model);
    std::vector<engine::Ref<engine::Transform>> bones;
    for (const BoneDef& def : kBones) {
        // Parents come before their children in the table.
        engine::Transform* parent = def.parent ? bones[static_cast<size_t>(*def.parent)].get() : skeleton->transform();
        engine::GameObject* bone = engine::GameObject::Create(std::string(def.name), parent);
        bone->transform()->SetLocalPosition(def.rest);
        // Pushed once per row, so a bone's index here equals its enum value, which the parent
        // lookup above relies on.
        bones.emplace_back(bone->transform());
    }
    return bones;
}

}  // namespace Art
