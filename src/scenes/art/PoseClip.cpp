/*
 * Expands a few sparse poses into a clip with a rotation key for every bone at each pose time. The
 * helpers prepare poses by mirroring or retiming them, and BuildClip sorts, closes and keys a copy
 * of them, so the design itself stays unchanged.
 */
#include "scenes/art/PoseClip.h"

#include "platform/animation/AnimationClipBuilder.h"

#include <algorithm>
#include <string>

namespace Art {

namespace {

// A reflection across x keeps the turn about x and reverses the other two, so {10, 20, 30} becomes
// {10, -20, -30} on the opposite bone.
Turn MirroredTurn(const Turn& turn) { return {Mirror(turn.bone), {turn.euler.x, -turn.euler.y, -turn.euler.z}}; }

}  // namespace

std::vector<Turn> Symmetric(std::initializer_list<Turn> rightSide, std::initializer_list<Turn> middle) {
    std::vector<Turn> turns(middle);
    for (const Turn& turn : rightSide) {
        turns.push_back(turn);
        turns.push_back(MirroredTurn(turn));
    }
    return turns;
}

Pose Mirrored(const Pose& pose, float at) {
    Pose mirrored{at, {}, {-pose.hips.x, pose.hips.y, pose.hips.z}, {-pose.motion.x, pose.motion.y, pose.motion.z}};
    for (const Turn& turn : pose.turns) mirrored.turns.push_back(MirroredTurn(turn));
    return mirrored;
}

Pose At(Pose pose, float at) {
    pose.at = at;
    return pose;
}

engine::ClipPtr BuildClip(const ClipDesign& design) {
    std::vector<Pose> poses = design.poses;
    std::stable_sort(poses.begin(), poses.end(), [](const Pose& a, const Pose& b) { return a.at < b.at; });
    // Added only when no pose reaches the end: poses at 0 and 0.5 gain a copy of the first at 1.
    if (design.loop && !poses.empty() && poses.back().at < 1.0f) poses.push_back(At(poses.front(), 1.0f));

    engine::AnimationClipBuilder clip{std::string(design.name), design.seconds};
    for (const Pose& pose : poses) {
        const float seconds = pose.at * design.seconds;
        for (size_t b = 0; b < kBoneCount; ++b) {
            const auto bone = static_cast<Bone>(b);
            // Searching from the back finds the last turn given for the bone.
            const auto turn =
                std::find_if(pose.turns.rbegin(), pose.turns.rend(), [&](const Turn& t) { return t.bone == bone; });
            clip.Euler(BoneName(bone), seconds, turn == pose.turns.rend() ? engine::Vector3{} : turn->euler);
        }
        // The hips are offset from their rest position, while Motion takes the pose's value as it
        // is.
        clip.Position(BoneName(Bone::Hips), seconds, Bones()[static_cast<size_t>(Bone::Hips)].rest + pose.hips);
        clip.Position(BoneName(Bone::Motion), seconds, pose.motion);
    }
    for (const ClipEvent& event : design.events) clip.Event(event.at, std::string(event.method));
    return clip.Build();
}

}  // namespace Art
