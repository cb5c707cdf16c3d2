/*
 * Holds the clips for a runner who is not travelling: idling, waving, waiting for a mission to
 * start, winning, losing and dying. They are tables of key poses like the parkour clips, with
 * times as fractions of the clip, and StandingClipDesigns hands them to RunnerController. None of
 * them sends events. Looping clips list no pose at 1, since that moment is their first pose again;
 * Hello and Die play once and set their own last pose.
 */
#include "runners/RunnerAnimatorNames.h"
#include "scenes/art/RunnerClips.h"

namespace Art {

namespace {

using B = Bone;
namespace State = RunnerAnimator::State;

// One slow breath in 2 s: the arms open from 7 to 10 degrees, the chest leans back 3 and the hips
// rise 0.0015, then all of it returns. Hello begins and ends on the first pose here, so change the
// two together.
ClipDesign Idle() {
    return {State::Idle,
            2.0f,
            true,
            {{0.0f, Symmetric({{B::RightUpperArm, {0, 0, 7}}, {B::RightLowerArm, {-12, 0, 0}}})},
             {0.5f,
              Symmetric({{B::RightUpperArm, {0, 0, 10}}, {B::RightLowerArm, {-16, 0, 0}}},
                        {{B::Spine, {-3, 0, 0}}, {B::Head, {-3, 0, 0}}}),
              {0, 0.0015f, 0}}}};
}

// Weight on one leg, swaying: the shop's turntable pose.
ClipDesign ShopIdle() {
    // The tilts nearly cancel on the way up and down: hips 4 and left thigh -5 leave the standing
    // leg 1 degree off the vertical, while hips 4, spine -6 and head 4 leave the head 2 degrees
    // off level.
    const Pose lean{0.0f,
                    {{B::Hips, {0, 0, 4}},
                     {B::Spine, {0, 8, -6}},
                     {B::Head, {0, -10, 4}},
                     {B::LeftUpperLeg, {0, 0, -5}},
                     {B::RightUpperLeg, {-12, 0, 4}},
                     {B::RightLowerLeg, {16, 0, 0}},
                     {B::LeftUpperArm, {0, 0, -8}},
                     {B::RightUpperArm, {0, 0, 14}},
                     {B::RightLowerArm, {-20, 0, 0}},
                     {B::LeftLowerArm, {-10, 0, 0}}},
                    {0.003f, -0.002f, 0}};
    // Starts as a copy of the lean, so limbs not touched below stay still between the two poses
    // and only the head and the hip height move.
    Pose breathe = At(lean, 0.5f);
    breathe.turns.push_back({B::Head, {-4, -14, 4}});
    breathe.hips.y = -0.001f;
    return {State::ShopIdle, 2.4f, true, {lean, breathe}};
}

// Waves with the right hand, then settles back into the idle pose.
ClipDesign Hello() {
    // Only the forearm's swing changes between the waves, while the raised arm and the tilted head
    // hold still. The left arm keeps the idle pose's 7 degrees, written as -7 for its side.
    const auto wave = [](float at, float swing) {
        return Pose{at,
                    {{B::RightUpperArm, {-10, 0, 150}},
                     {B::RightLowerArm, {0, 0, swing}},
                     {B::Head, {0, 10, -8}},
                     {B::Spine, {0, 6, -4}},
                     {B::LeftUpperArm, {0, 0, -7}}}};
    };
    // Swings are 0.15 of 1.6 s apart, 0.24 s each. The first and last poses equal the start of
    // Idle, so neither entering the wave nor the return at its end makes the arms jump.
    return {State::Hello,
            1.6f,
            false,
            {{0.0f, Symmetric({{B::RightUpperArm, {0, 0, 7}}, {B::RightLowerArm, {-12, 0, 0}}})},
             wave(0.15f, -25),
             wave(0.3f, 30),
             wave(0.45f, -25),
             wave(0.6f, 30),
             wave(0.75f, -25),
             {1.0f, Symmetric({{B::RightUpperArm, {0, 0, 7}}, {B::RightLowerArm, {-12, 0, 0}}})}}};
}

// On its toes with one foot forward, looking over its shoulders for the chasers.
ClipDesign IdleRunMode() {
    // The arms and legs are the same in all four poses; just the look and the bounce vary.
    const auto stance = [](float at, float look, float bounce) {
        return Pose{at,
                    {{B::Spine, {12, 0, 0}},
                     {B::Head, {-8, look, 0}},
                     {B::RightUpperLeg, {-34, 0, 0}},
                     {B::RightLowerLeg, {42, 0, 0}},
                     {B::LeftUpperLeg, {-8, 0, 0}},
                     {B::LeftLowerLeg, {44, 0, 0}},
                     {B::RightUpperArm, {25, 0, 8}},
                     {B::RightLowerArm, {-85, 0, 0}},
                     {B::LeftUpperArm, {-35, 0, -8}},
                     {B::LeftLowerArm, {-85, 0, 0}}},
                    {0, bounce, 0}};
    };
    // The head goes once from side to side in 1.2 s, while the bounce between -0.012 and -0.006
    // runs twice, once every 0.6 s.
    return {State::IdleRunMode,
            1.2f,
            true,
            {stance(0.0f, 30, -0.012f), stance(0.25f, 5, -0.006f), stance(0.5f, -30, -0.012f),
             stance(0.75f, -5, -0.006f)}};
}

// Crouched low with the hands up like claws, swaying from foot to foot.
ClipDesign IdleChaseMode() {
    // The sway comes only from the uneven parts: 4 degrees in the spine and 0.004 sideways in the
    // hips. Without them the mirrored pose would equal this one and the clip would stand still.
    // The head's -4 keeps it level.
    const Pose crouch{0.0f,
                      Symmetric({{B::RightUpperLeg, {-42, 0, 14}},
                                 {B::RightLowerLeg, {72, 0, 0}},
                                 {B::RightUpperArm, {-62, 0, 18}},
                                 {B::RightLowerArm, {-48, 0, 0}}},
                                {{B::Spine, {26, 0, 4}}, {B::Head, {-22, 0, -4}}}),
                      {0.004f, -0.022f, 0}};
    return {State::IdleChaseMode, 0.9f, true, {crouch, Mirrored(crouch, 0.5f)}};
}

// Hops on the spot with both arms up.
ClipDesign Win() {
    // The hips travel from -0.014 here to 0.03 at the top of the hop.
    const Pose crouch{0.0f,
                      Symmetric({{B::RightUpperArm, {-10, 0, 150}},
                                 {B::RightLowerArm, {0, 0, 10}},
                                 {B::RightUpperLeg, {-30, 0, 0}},
                                 {B::RightLowerLeg, {60, 0, 0}}},
                                {{B::Spine, {10, 0, 0}}, {B::Head, {-10, 0, 0}}}),
                      {0, -0.014f, 0}};
    // The knees fold further in the air, from 60 to 88 degrees, so the feet leave the ground along
    // with the hips.
    const Pose hop{0.4f,
                   Symmetric({{B::RightUpperArm, {-10, 0, 168}},
                              {B::RightLowerArm, {0, 0, -10}},
                              {B::RightUpperLeg, {-48, 0, 0}},
                              {B::RightLowerLeg, {88, 0, 0}}},
                             {{B::Spine, {-8, 0, 0}}, {B::Head, {-18, 0, 0}}}),
                   {0, 0.03f, 0}};
    // In 0.8 s the rise takes 0.32 s and the fall 0.28 s. The crouch is then held from 0.75 to the
    // end of the round, a 0.2 s rest between hops.
    return {State::Win, 0.8f, true, {crouch, hop, At(crouch, 0.75f)}};
}

// Hangs its head and shakes it.
ClipDesign Lose() {
    // The slump stays the same and only the head's sideways turn changes, 14 degrees each way and
    // one second per swing.
    const auto slump = [](float at, float shake) {
        return Pose{at,
                    Symmetric({{B::RightUpperArm, {-12, 0, 4}}, {B::RightLowerArm, {-8, 0, 0}}},
                              {{B::Spine, {18, 0, 0}}, {B::Head, {30, shake, 0}}}),
                    {0, -0.004f, 0}};
    };
    return {State::Lose, 2.0f, true, {slump(0.0f, 14), slump(0.5f, -14)}};
}

// Staggers back and falls flat on its back, then lies still.
ClipDesign Die() {
    // Tipping the hips back 88 degrees lays the whole body down, so they must also drop by 0.083
    // to bring the back to the ground. The same pose at 1 keeps the runner still for the last 0.2
    // s.
    const Pose lying{0.8f,
                     Symmetric({{B::RightUpperArm, {0, 0, 80}}, {B::RightUpperLeg, {-16, 0, 6}},
                                {B::RightLowerLeg, {24, 0, 0}}},
                               {{B::Hips, {-88, 0, 0}}, {B::Head, {-10, 0, 0}}}),
                     {0, -0.083f, -0.02f}};
    // The fall is staged: the spine bends back first with the hips still upright, then the hips
    // tip to -60 while sinking 0.05, then lie flat. The clip does not loop, so the runner stays
    // down.
    return {State::Die,
            1.0f,
            false,
            {{0.0f, {}},
             {0.2f,
              Symmetric({{B::RightUpperArm, {-40, 0, 60}}, {B::RightUpperLeg, {-10, 0, 0}},
                         {B::RightLowerLeg, {20, 0, 0}}},
                        {{B::Spine, {-22, 0, 0}}, {B::Head, {-22, 0, 0}}})},
             {0.55f,
              Symmetric({{B::RightUpperArm, {-30, 0, 85}}, {B::RightUpperLeg, {-50, 0, 0}},
                         {B::RightLowerLeg, {40, 0, 0}}},
                        {{B::Hips, {-60, 0, 0}}, {B::Head, {-15, 0, 0}}}),
              {0, -0.05f, -0.015f}},
             lying,
             At(lying, 1.0f)}};
}

}  // namespace

// Idle has to be in this list, as the controller starts in it.
std::vector<ClipDesign> StandingClipDesigns() {
    return {Idle(), ShopIdle(), Hello(), IdleRunMode(), IdleChaseMode(), Win(), Lose(), Die()};
}

}  // namespace Art
