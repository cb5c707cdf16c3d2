#pragma once
// Builds a runner's model: the child the animator poses, with its skin, bones and ground ring.
//
//   runner root → "Model" (Animator with the runner controller)
//                   [0] "Skin" → [0] "BaseBody", [1] "Costume"   skinned renderers on the bones
//                   [1] "Skeleton" → "Motion" → "Hips" → ...     (see RunnerSkeleton.h)
//                   [2] "Circle"                                  ground ring, hidden until play
//
// The same layout as the ghost copies, so ChangeNewPosition's "first child of the model's second
// child" is the Motion bone for both.
#include "platform/animation/Animator.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

namespace Art {

// A runner's paints. The costume may be left empty for the game to dress later. The looks below
// are made once: every call hands out the same meshes and materials, so never change them.
struct RunnerLook {
    engine::MeshPtr bodyMesh;
    engine::MaterialPtr bodyMaterial;
    engine::MeshPtr costumeMesh;
    engine::MaterialPtr costumeMaterial;
    engine::Color ringColor;
};

struct RunnerModel {
    engine::GameObject* model = nullptr;
    engine::GameObject* baseBody = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    engine::SkinnedMeshRenderer* costume = nullptr;
    engine::GameObject* circle = nullptr;
    engine::Animator* animator = nullptr;
};

// The player's base body, dressed by GameManager.ShowCharacter; a green ring.
RunnerLook PlayerLook();
// The chasers: the base body in crimson and charcoal under a pointed hood with glowing eyes;
// a red ring.
RunnerLook EnemyLook();

// Makes "Model" the first child of `runnerRoot`: build it before the root's other children.
RunnerModel BuildRunnerModel(engine::Transform* runnerRoot, const RunnerLook& look);

}  // namespace Art
