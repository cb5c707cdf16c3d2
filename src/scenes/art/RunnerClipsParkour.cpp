/*
 * Holds the runner's moving clips as short tables of key poses, which RunnerController turns into
 * animator states through ParkourClipDesigns. Pose and event times are fractions of the clip, so
 * 0.8 of the 0.55 s jump falls at 0.44 s. Turns are in degrees per bone: negative X swings a limb
 * forward, positive X bends the trunk forward, and a left limb needs the opposite Z of a right one
 * to swing outwards. The runner code waits for the events, so a pose that is retimed may need its
 * event moved with it.
 */
#include "runners/RunnerAnimatorNames.h"
#include "scenes/art/RunnerClips.h"

namespace Art {

namespace {

using B = Bone;
namespace State = RunnerAnimator::State;
namespace Event = RunnerAnimator::Event;

// Where every jump ends if the runner is still in the air: legs reaching for the ground.
Pose LandingReady(float at) {
    // The first list names right-side bones and stands for both sides; the second holds middle
    // bones, or turns meant for one side only. The thigh goes 32 degrees forward and the knee
    // folds back 42, which leaves the shin 10 degrees behind the vertical.
    return {at,
            Symmetric({{B::RightUpperLeg, {-32, 0, 4}}, {B::RightLowerLeg, {42, 0, 0}}, {B::RightUpperArm, {-30, 0, 40}},
                       {B::RightLowerArm, {-20, 0, 0}}},
                      {{B::Spine, {12, 0, 0}}})};
}

// The events every jump sends: "jump" back to 0 at once (the transitions into the jumps test it),
// and the end of the action near the touchdown.
std::vector<ClipEvent> JumpEvents(float endAction) {
    // The any-state transitions hold for as long as the jump number is set, so the reset has to
    // come early: 0.05 of a 0.55 s clip is about 0.03 s. Keep endAction above 0.05 so that the
    // list stays in time order.
    return {{0.05f, Event::ResetJump}, {endAction, Event::EndAction}};
}

// Right foot striking, then passing; the left-foot half mirrors it.
ClipDesign Run() {
    // Arms swing against the legs: the right leg is 42 degrees forward together with the left arm
    // at 48. The head turns 6 degrees against the spine's twist, so the face keeps pointing ahead.
    const Pose strike{0.0f,
                      {{B::Spine, {14, -6, 0}},
                       {B::Head, {-8, 6, 0}},
                       {B::RightUpperLeg, {-42, 0, 0}},
                       {B::RightLowerLeg, {16, 0, 0}},
                       {B::LeftUpperLeg, {26, 0, 0}},
                       {B::LeftLowerLeg, {64, 0, 0}},
                       {B::LeftUpperArm, {-48, 0, -6}},
                       {B::LeftLowerArm, {-78, 0, 0}},
                       {B::RightUpperArm, {38, 0, 6}},
                       {B::RightLowerArm, {-72, 0, 0}}},
                      {0, -0.006f, 0}};
    // The free leg folds to 96 degrees to clear the ground while the hips rise from -0.006 to
    // 0.006. Strike and pass each come twice a round, so the body bobs once per step.
    const Pose pass{0.25f,
                    {{B::Spine, {14, 0, 0}},
                     {B::Head, {-8, 0, 0}},
                     {B::RightUpperLeg, {18, 0, 0}},
                     {B::RightLowerLeg, {26, 0, 0}},
                     {B::LeftUpperLeg, {-28, 0, 0}},
                     {B::LeftLowerLeg, {96, 0, 0}},
                     {B::LeftUpperArm, {-8, 0, -6}},
                     {B::LeftLowerArm, {-80, 0, 0}},
                     {B::RightUpperArm, {6, 0, 6}},
                     {B::RightLowerArm, {-80, 0, 0}}},
                    {0, 0.006f, 0}};
    // Two mirrored steps share the 0.5 s, 0.25 s each. No pose stands at 1, because in a loop that
    // moment is the pose at 0 again.
    return {State::Run, 0.5f, true, {strike, pass, Mirrored(strike, 0.5f), Mirrored(pass, 0.75f)}};
}

// Facing the wall: the right hand reaches while the left knee comes up, then the other side.
ClipDesign WallClimbing() {
    // The high hand and the raised knee are on opposite sides: right arm at -168, left thigh at
    // -72. The head tilts back 28 degrees to look up the wall.
    const Pose reach{0.0f,
                     {{B::Spine, {8, 0, 0}},
                      {B::Head, {-28, 0, 0}},
                      {B::RightUpperArm, {-168, 0, 8}},
                      {B::RightLowerArm, {-18, 0, 0}},
                      {B::LeftUpperArm, {-112, 0, -12}},
                      {B::LeftLowerArm, {-72, 0, 0}},
                      {B::LeftUpperLeg, {-72, 0, -6}},
                      {B::LeftLowerLeg, {104, 0, 0}},
                      {B::RightUpperLeg, {-18, 0, 4}},
                      {B::RightLowerLeg, {36, 0, 0}}}};
    // The moment between two reaches, with both sides level and the hips lifted by 0.004. Being
    // the same left and right, it looks the same when mirrored, so its second use at 0.75 only
    // repeats the lift.
    const Pose pull{0.25f,
                    Symmetric({{B::RightUpperArm, {-138, 0, 10}}, {B::RightLowerArm, {-45, 0, 0}},
                               {B::RightUpperLeg, {-45, 0, 5}}, {B::RightLowerLeg, {70, 0, 0}}},
                              {{B::Spine, {8, 0, 0}}, {B::Head, {-28, 0, 0}}}),
                    {0, 0.004f, 0}};
    return {State::WallClimbing,
            0.6f,
            true,
            {reach, pull, Mirrored(reach, 0.5f), Mirrored(pull, 0.75f)},
            {{0.0f, Event::ClimbStart}, {0.0f, Event::ResetWallClimb}}};
}

// Hands on the edge, press up, knee onto the top and stand: the body ends on the wall top, ahead
// of and above the root, which then catches up with it (ChangeNewPosition) before the runner
// moves on.
ClipDesign WallClimbingEnd() {
    // How far the body ends from the root, 0.09 up and 0.08 ahead. The root's own move at
    // ChangeNewPosition has to cover this distance, or the runner would be seen to jump at the
    // hand-over.
    constexpr engine::Vector3 kOnTop{0, 0.09f, 0.08f};
    // The offset goes in the fourth field, motion, and not in the third, the hips, which stays
    // empty here. That lets the hand-over clear it without touching the pose itself.
    const Pose standing{0.7f,
                        Symmetric({{B::RightUpperArm, {-16, 0, 10}}, {B::RightLowerArm, {-30, 0, 0}}},
                                  {{B::Spine, {12, 0, 0}},
                                   {B::RightUpperLeg, {-30, 0, 0}},
                                   {B::RightLowerLeg, {40, 0, 0}},
                                   {B::LeftUpperLeg, {-8, 0, 0}},
                                   {B::LeftLowerLeg, {20, 0, 0}}}),
                        {},
                        kOnTop};
    // The offset is held up to 0.88, where ChangeNewPosition is sent, and is gone at 0.8802. In a
    // 0.6 s clip that is 0.528 s, just past the 0.5 s lift, with a gap of about 0.0001 s. Move the
    // event and both of these poses together.
    Pose caughtUp = At(standing, 0.8802f);  // a hair after the hand-over: no frame shows the body twice as far
    caughtUp.motion = {};
    // A little longer than the code's 0.5 s lift, so the root catches up only once it is over.
    return {State::WallClimbingEnd,
            0.6f,
            false,
            {{0.0f,
              Symmetric({{B::RightUpperArm, {-160, 0, 10}}, {B::RightLowerArm, {-20, 0, 0}},
                         {B::RightUpperLeg, {-40, 0, 0}}, {B::RightLowerLeg, {60, 0, 0}}},
                        {{B::Spine, {10, 0, 0}}, {B::Head, {-20, 0, 0}}})},
             {0.35f,
              Symmetric({{B::RightUpperArm, {-60, 0, 16}}, {B::RightLowerArm, {-10, 0, 0}}},
                        {{B::Spine, {35, 0, 0}},
                         {B::Head, {-20, 0, 0}},
                         {B::RightUpperLeg, {-100, 0, 0}},
                         {B::RightLowerLeg, {120, 0, 0}},
                         {B::LeftUpperLeg, {10, 0, 0}},
                         {B::LeftLowerLeg, {30, 0, 0}}}),
              {},
              {0, 0.06f, 0.03f}},
             standing,
             At(standing, 0.88f),
             caughtUp,
             {1.0f,
              Symmetric({{B::RightUpperArm, {-20, 0, 8}}, {B::RightLowerArm, {-70, 0, 0}}}, {{B::Spine, {12, 0, 0}}})}},
            {{0.88f, Event::ChangeNewPosition}, {0.9f, Event::ResetLeoTuong}, {0.95f, Event::EndAction}}};
}

// A leap with the knees tucked up: jumping down a low step, or off a jump pad.
ClipDesign Jump() {
    // Crouch, stretch, tuck, then reach for the ground: the knees go from 60 to 10 to 100 degrees,
    // and the arms from behind the body to overhead at -130. Nothing in the controller leaves this
    // state by time, so the last pose has to look right when held through a longer fall.
    return {State::Jump,
            0.55f,
            false,
            {{0.0f,
              Symmetric({{B::RightUpperLeg, {-30, 0, 0}}, {B::RightLowerLeg, {60, 0, 0}}, {B::RightUpperArm, {40, 0, 6}},
                         {B::RightLowerArm, {-30, 0, 0}}},
                        {{B::Spine, {20, 0, 0}}}),
              {0, -0.01f, 0}},
             {0.2f,
              Symmetric({{B::RightUpperLeg, {10, 0, 0}}, {B::RightLowerLeg, {10, 0, 0}},
                         {B::RightUpperArm, {-130, 0, 12}}, {B::RightLowerArm, {-10, 0, 0}}},
                        {{B::Head, {-10, 0, 0}}})},
             {0.5f,
              Symmetric({{B::RightUpperLeg, {-72, 0, 6}}, {B::RightLowerLeg, {100, 0, 0}}, {B::RightUpperArm, {-60, 0, 20}},
                         {B::RightLowerArm, {-60, 0, 0}}},
                        {{B::Spine, {10, 0, 0}}})},
             LandingReady(1.0f)},
            JumpEvents(0.8f)};
}

// A speed vault: the left hand on the obstacle, both legs swung over to the right.
ClipDesign Vault() {
    // Both thighs take a positive Z, 50 and 40, and so swing to the same side; a mirrored pair
    // would have opposite signs and spread apart. The spine leans 15 degrees and the head takes 10
    // of it back. The poses name each side by itself because nothing here is symmetric.
    return {State::Vault,
            0.6f,
            false,
            {{0.0f,
              {{B::Spine, {20, 0, 0}},
               {B::LeftUpperArm, {-70, 0, -6}},
               {B::LeftLowerArm, {-20, 0, 0}},
               {B::RightUpperArm, {20, 0, 10}},
               {B::RightUpperLeg, {-30, 0, 0}},
               {B::RightLowerLeg, {40, 0, 0}},
               {B::LeftUpperLeg, {20, 0, 0}},
               {B::LeftLowerLeg, {50, 0, 0}}}},
             {0.3f,
              {{B::Spine, {25, 0, 15}},
               {B::Head, {-10, 0, -10}},
               {B::LeftUpperArm, {-40, 0, -10}},
               {B::RightUpperArm, {-20, 0, 70}},
               {B::RightUpperLeg, {-60, 0, 50}},
               {B::RightLowerLeg, {90, 0, 0}},
               {B::LeftUpperLeg, {-50, 0, 40}},
               {B::LeftLowerLeg, {90, 0, 0}}},
              {0.004f, 0.01f, 0}},
             {0.65f,
              {{B::Spine, {15, 0, 5}},
               {B::LeftUpperArm, {-20, 0, -20}},
               {B::RightUpperArm, {-30, 0, 40}},
               {B::RightUpperLeg, {-40, 0, 10}},
               {B::RightLowerLeg, {50, 0, 0}},
               {B::LeftUpperLeg, {-40, 0, 10}},
               {B::LeftLowerLeg, {50, 0, 0}}}},
             LandingReady(1.0f)},
            JumpEvents(0.8f)};
}

// A drop from a height: arms thrown up, legs running in the air.
ClipDesign JumpDown() {
    // Only the arms are paired; the legs stand in the second list because they differ. Mirrored at
    // 0.6, the stride swaps its legs, which gives one running step in the air in 0.3 of 0.7 s, or
    // 0.21 s.
    const Pose stride{0.3f,
                      Symmetric({{B::RightUpperArm, {-30, 0, 140}}, {B::RightLowerArm, {-20, 0, 0}}},
                                {{B::Spine, {-5, 0, 0}},
                                 {B::Head, {-10, 0, 0}},
                                 {B::RightUpperLeg, {-40, 0, 0}},
                                 {B::RightLowerLeg, {30, 0, 0}},
                                 {B::LeftUpperLeg, {20, 0, 0}},
                                 {B::LeftLowerLeg, {60, 0, 0}}})};
    // LandingReady returns a new pose on each call, so what is added here does not reach the
    // landings of the other jumps.
    Pose landing = LandingReady(1.0f);
    landing.turns.push_back({B::Spine, {24, 0, 0}});
    return {State::JumpDown,
            0.7f,
            false,
            {{0.0f,
              Symmetric({{B::RightUpperLeg, {-20, 0, 0}}, {B::RightLowerLeg, {40, 0, 0}}, {B::RightUpperArm, {30, 0, 6}}},
                        {{B::Spine, {15, 0, 0}}}),
              {0, -0.008f, 0}},
             stride,
             Mirrored(stride, 0.6f),
             landing},
            JumpEvents(0.85f)};
}

// A tucked front flip turned about the hips, opening up for the landing.
ClipDesign JumpFlip() {
    // Turning the hips carries the whole tucked body round, so only the angle and the time differ
    // between the two tucks. The steps from 0 to 110, 230 and 340 degrees each stay under half a
    // turn; a larger step could be blended the short way round, backwards.
    const auto tuck = [](float at, float turn) {
        return Pose{at,
                    Symmetric({{B::RightUpperLeg, {-110, 0, 6}}, {B::RightLowerLeg, {130, 0, 0}},
                               {B::RightUpperArm, {-70, 0, 10}}, {B::RightLowerArm, {-90, 0, 0}}},
                              {{B::Hips, {turn, 0, 0}}, {B::Spine, {30, 0, 0}}, {B::Head, {30, 0, 0}}}),
                    {0, 0.01f, 0}};
    };
    // At 340 degrees the body is 20 short of upright while the legs already reach for the ground.
    // The final LandingReady has no hip turn, which is the same upright position as 360.
    Pose opening = LandingReady(0.75f);
    opening.turns.push_back({B::Hips, {340, 0, 0}});
    return {State::JumpFlip,
            0.7f,
            false,
            {{0.0f,
              Symmetric({{B::RightUpperLeg, {-40, 0, 0}}, {B::RightLowerLeg, {70, 0, 0}}, {B::RightUpperArm, {40, 0, 6}}},
                        {{B::Spine, {20, 0, 0}}}),
              {0, -0.01f, 0}},
             {0.15f, Symmetric({{B::RightUpperArm, {-160, 0, 10}}}, {{B::Head, {-10, 0, 0}}})},
             tuck(0.35f, 110),
             tuck(0.55f, 230),
             opening,
             LandingReady(1.0f)},
            JumpEvents(0.85f)};
}

// A forward roll on landing: the tucked body turns about its own middle, so the hips circle it.
ClipDesign LandRoll() {
    // The hips are passed in with the angle because the two must agree: at 90 degrees the head
    // points ahead and the hips are 0.03 behind, at 180 they are at their highest, and at 270 they
    // are 0.03 ahead.
    const auto tuck = [](float at, float turn, engine::Vector3 hips) {
        return Pose{at,
                    Symmetric({{B::RightUpperLeg, {-120, 0, 6}}, {B::RightLowerLeg, {140, 0, 0}},
                               {B::RightUpperArm, {-70, 0, 10}}, {B::RightLowerArm, {-70, 0, 0}}},
                              {{B::Hips, {turn, 0, 0}}, {B::Spine, {40, 0, 0}}, {B::Head, {40, 0, 0}}}),
                    hips};
    };
    // Quarter turns at even quarters of 0.5 s keep the roll at a steady speed. The last pose says
    // 360 and not 0, so the angle goes on growing from 270 instead of unwinding. DefaultRun is
    // sent at the very end, once the runner is upright.
    return {State::LandRoll,
            0.5f,
            false,
            {{0.0f,
              Symmetric({{B::RightUpperLeg, {-80, 0, 8}}, {B::RightLowerLeg, {120, 0, 0}}, {B::RightUpperArm, {-80, 0, 10}},
                         {B::RightLowerArm, {-20, 0, 0}}},
                        {{B::Spine, {40, 0, 0}}, {B::Head, {20, 0, 0}}}),
              {0, -0.05f, 0}},
             tuck(0.25f, 90, {0, -0.03f, -0.03f}),
             tuck(0.5f, 180, {0, -0.01f, 0}),
             tuck(0.75f, 270, {0, -0.03f, 0.03f}),
             {1.0f,
              Symmetric({{B::RightUpperArm, {-20, 0, 8}}, {B::RightLowerArm, {-70, 0, 0}}},
                        {{B::Hips, {360, 0, 0}}, {B::Spine, {12, 0, 0}}, {B::RightUpperLeg, {-20, 0, 0}},
                         {B::RightLowerLeg, {30, 0, 0}}})}},
            {{1.0f, Event::DefaultRun}}};
}

// A baseball slide: leaning back on the left leg with the right one out in front.
ClipDesign Slide() {
    // The hips' lean adds to what hangs on them: -35 with the right thigh's -38 puts that leg 73
    // degrees forward, almost flat along the ground. The head's 30 takes back most of the 47
    // degrees that hips and spine lean, so the runner still looks ahead.
    const Pose sliding{0.15f,
                       {{B::Hips, {-35, 0, 0}},
                        {B::Spine, {-12, 0, 0}},
                        {B::Head, {30, 0, 0}},
                        {B::RightUpperLeg, {-38, 0, 0}},
                        {B::RightLowerLeg, {6, 0, 0}},
                        {B::LeftUpperLeg, {-45, 0, -30}},
                        {B::LeftLowerLeg, {140, 0, 0}},
                        {B::LeftUpperArm, {20, 0, -50}},
                        {B::RightUpperArm, {-60, 0, 10}},
                        {B::RightLowerArm, {-20, 0, 0}}},
                       {0, -0.06f, 0}};
    // Same pose held from 0.15 to 0.75, which is 0.42 s of the 0.7 s clip. The hips rise by just
    // 0.003 meanwhile, so the slide is not frozen.
    Pose stillSliding = At(sliding, 0.75f);
    stillSliding.hips.y = -0.057f;
    // EndAction at 0.63 s and DefaultRun at 0.665 s both come before the controller's own return
    // to Run at the end of the clip. The last pose is already a running stride, which keeps that
    // change small.
    return {State::Slide,
            0.7f,
            false,
            {{0.0f,
              {{B::Spine, {-10, 0, 0}},
               {B::RightUpperLeg, {-60, 0, 0}},
               {B::RightLowerLeg, {20, 0, 0}},
               {B::LeftUpperLeg, {-20, 0, 0}},
               {B::LeftLowerLeg, {80, 0, 0}},
               {B::LeftUpperArm, {30, 0, -30}},
               {B::RightUpperArm, {30, 0, 30}}},
              {0, -0.03f, 0}},
             sliding,
             stillSliding,
             {1.0f,
              {{B::Spine, {15, 0, 0}},
               {B::RightUpperLeg, {-30, 0, 0}},
               {B::RightLowerLeg, {40, 0, 0}},
               {B::LeftUpperLeg, {10, 0, 0}},
               {B::LeftLowerLeg, {60, 0, 0}},
               {B::LeftUpperArm, {-30, 0, -6}},
               {B::RightUpperArm, {30, 0, 6}}},
              {0, -0.01f, 0}}},
            {{0.9f, Event::EndAction}, {0.95f, Event::DefaultRun}}};
}

}  // namespace

// The controller's transitions name these states, so a clip dropped from this list leaves a
// transition without its state. The order of the list carries no meaning.
std::vector<ClipDesign> ParkourClipDesigns() {
    return {Run(), WallClimbing(), WallClimbingEnd(), Jump(), Vault(), JumpDown(), JumpFlip(), LandRoll(), Slide()};
}

}  // namespace Art
