// One frame of four animated runner rigs (14 bones each, a looping run clip with footstep events
// and a controller whose transitions are tested every frame), through the world's frame loop.
#include "platform/animation/AnimationClipBuilder.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/scene/World.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace engine;

// Parent first, so each bone is created under the one before it in its chain.
constexpr std::array<std::pair<const char*, const char*>, 14> kBones = {{
    {"Root", ""}, {"Hips", "Root"}, {"Spine", "Hips"}, {"Chest", "Spine"}, {"Neck", "Chest"}, {"Head", "Neck"},
    {"UpperArm.L", "Chest"}, {"LowerArm.L", "UpperArm.L"}, {"UpperArm.R", "Chest"}, {"LowerArm.R", "UpperArm.R"},
    {"UpperLeg.L", "Hips"}, {"LowerLeg.L", "UpperLeg.L"}, {"UpperLeg.R", "Hips"}, {"LowerLeg.R", "UpperLeg.R"},
}};

class Footsteps : public Cloneable<Footsteps>, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(std::string_view name) override {
        // The comparison adds 1 for "Step" and 0 for other names, and true is returned either way.
        steps += name == "Step";
        return true;
    }
    int steps = 0;
};

// Five evenly spaced keys, 0.15 s apart. Keys 0 and 4 hold the same limb angles and hip height, so
// those curves meet when the clip loops.
ClipPtr RunClip() {
    constexpr float kLength = 0.6f;
    AnimationClipBuilder clip("Run", kLength);
    for (int key = 0; key <= 4; ++key) {
        const float t = kLength * key / 4;
        // Even keys swing +35 degrees and odd keys -35. At key 1 (t = 0.15), UpperArm.L gets -35
        // and UpperArm.R gets +35, so the sides move in opposition. Bones without a side suffix,
        // such as Spine, follow the right side.
        const float swing = (key % 2 == 0 ? 1.0f : -1.0f) * 35;
        clip.Position("Root", t, {0, 0, t});
        clip.Position("Hips", t, {0, 0.12f + 0.01f * (key % 2), 0});
        for (const auto& [bone, parent] : kBones) {
            if (std::string_view(bone) == "Root") continue;
            const bool left = std::string_view(bone).ends_with(".L");
            clip.Euler(bone, t, {left ? swing : -swing, 0, 0});
        }
    }
    clip.Event(0.25f, "Step").Event(0.75f, "Step");
    return clip.Build();
}

// Each state gets its own clip from a separate RunClip call. Nothing in this benchmark sets jump
// or fires slide, so their conditions are evaluated without being driven.
ControllerPtr RunnerController() {
    AnimatorControllerBuilder b("runner");
    b.Int("jump").Trigger("slide").Int("wallclimb").Bool("hiden");
    b.State("Run", RunClip()).Loop();
    b.State("Slide", RunClip());
    b.State("Jump", RunClip());
    b.Transition("Run", "Slide").OnTrigger("slide");
    b.Transition("Slide", "Run").ExitTime(1.0f);
    b.FromAnyState("Jump").WhenInt("jump", ConditionTest::Greater, 0);
    b.Transition("Jump", "Run").ExitTime(1.0f);
    return b.Build();
}

void BM_AnimatorFourRunnerRigs(benchmark::State& state) {
    World world;
    ControllerPtr controller = RunnerController();
    for (int rig = 0; rig < 4; ++rig) {
        GameObject* model = GameObject::Create("runner");
        std::vector<Transform*> bones;
        for (const auto& [bone, parent] : kBones) {
            Transform* under = model->transform();
            // Finds the parent by name among the bones already made. Root's empty parent name
            // matches none, so it stays under the model; a bone listed before its parent would
            // silently land there too.
            for (size_t i = 0; i < bones.size(); ++i) {
                if (bones[i]->name() == parent) under = bones[i];
            }
            bones.push_back(GameObject::Create(bone, under)->transform());
        }
        model->AddComponent<Footsteps>();
        auto* animator = model->AddComponent<Animator>(controller);
        // Start offsets of 0, 0.25, 0.5 and 0.75 keep the four rigs out of step.
        animator->Play("Run", 0, 0.25f * rig);
    }
    // One untimed frame first, so that first-frame work stays out of the measurement.
    world.Frame(1 / 60.0f);
    for (auto _ : state) world.Frame(1 / 60.0f);
}
BENCHMARK(BM_AnimatorFourRunnerRigs)->Unit(benchmark::kMicrosecond);

}  // namespace
