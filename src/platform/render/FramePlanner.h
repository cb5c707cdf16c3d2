#pragma once
// Gathers the world's renderers into a FramePlan. Opaque renderers that share mesh, material,
// shadow casting and backdrop become one instanced batch; small meshes drawn once each are merged
// per material, shadow casting and backdrop; transparent renderers are sorted back to front, neighbours with the same
// mesh and material instanced together; skinned renderers draw one by one with their bones. Shadow
// casters that moved since the frame before batch apart from the still ones. The camera's own
// lists hold only the instances its view may see, the opaque and backdrop ones near to far; the
// light's list of moving casters only those its square may hold.
#include "platform/render/Box.h"
#include "platform/render/FramePlan.h"
#include "platform/render/MeshMerger.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Light;
class Transform;
class SkinnedMeshRenderer;
class World;
class ViewFrustum;

class FramePlanner {
public:
    static constexpr int kMaxBones = 32;
    static constexpr int kShadowMapSize = 2048;  // texels per side, unless set
    // The shadow map's square moves in steps of about this many world units, so it stays put
    // (and its still casters' depth can be kept) while the camera moves within a step.
    static constexpr float kShadowStep = 2.0f;

    // The scene as the world's main camera sees it; with no camera, only the black clear colour.
    void Build(World& world, FramePlan& plan);
    // The shadow map's texels per side, which the light's square snaps to.
    void SetShadowMapSize(int texels) { shadowMapSize_ = texels; }

private:
    // How a renderer's batch is drawn besides its mesh and material.
    struct Kind {
        bool castsShadow = false;
        bool backdrop = false;
        bool moving = false;  // a caster that moved since the frame before
        bool operator==(const Kind&) const = default;
        unsigned bits() const { return (castsShadow ? 1u : 0u) | (backdrop ? 2u : 0u) | (moving ? 4u : 0u); }
    };
    struct GroupKey {
        const Mesh* mesh;
        const Material* material;
        Kind kind;
        bool operator==(const GroupKey&) const = default;
    };
    struct GroupKeyHash {
        size_t operator()(const GroupKey& k) const;
    };
    struct Group {
        MeshPtr mesh;
        MaterialPtr material;
        Kind kind;
        Matrix4x4 firstModel;
        int count = 0;
        bool merged = false;
    };
    struct MergeBucket {
        MaterialPtr material;
        Kind kind;
        std::vector<MeshMerger::Part> parts;
        std::vector<int> groups;
    };
    // A renderer drawn on its own (skinned) or sorted (transparent).
    struct Single {
        DrawBatch batch;
        Matrix4x4 model;
        float depth = 0;
    };
    // A batch cut down to what the camera may see, and how far along the view its nearest instance is.
    struct Seen {
        DrawBatch batch;
        float depth = 0;
    };
    struct KnownBounds {
        std::weak_ptr<Mesh> mesh;  // so a new mesh at a freed one's address is not taken for it
        int version = 0;
        Box box;
    };

    void Collect(World& world, FramePlan& plan);
    // Whether a caster's transform moved since the frame before (a new one counts as moved).
    bool Moved(const Transform& transform);
    void AddRenderer(const MeshPtr& mesh, const MaterialPtr& material, Kind kind, const Matrix4x4& model,
                     int firstBone, int boneCount);
    int AppendPalette(const SkinnedMeshRenderer& renderer, const Matrix4x4& model, FramePlan& plan);
    void MergeSmallGroups();
    void EmitOpaque(FramePlan& plan);
    void EmitTransparent(FramePlan& plan);
    void SetLight(const Light& light, FramePlan& plan) const;
    void FitShadow(const Light& light, FramePlan& plan);
    static std::uint64_t StillCastersKey(const FramePlan& plan);
    void FindMovingCasters(FramePlan& plan);
    void SelectInView(FramePlan& plan);
    void MarkInLight(const ViewFrustum& light, const FramePlan& plan, std::vector<DrawBatch>& batches);
    void KeepInView(const std::vector<DrawBatch>& from, const ViewFrustum& view, bool nearToFar, FramePlan& plan,
                    std::vector<DrawBatch>& to);
    // False when the camera can see none of the batch's instances.
    bool CutToView(const DrawBatch& batch, const ViewFrustum& view, FramePlan& plan, Seen& seen);
    // The mesh's model-space box, worked out once for each of its versions.
    const Box& BoundsOf(const MeshPtr& mesh);
    Box WorldBox(const FramePlan& plan, const DrawBatch& batch, int instance);

    int shadowMapSize_ = kShadowMapSize;
    Vector3 cameraPosition_;
    Vector3 cameraForward_;
    std::unordered_map<GroupKey, int, GroupKeyHash> groupIndex_;
    std::vector<Group> groups_;
    std::unordered_map<const Transform*, std::uint64_t> casterStamps_;  // world stamps, this frame
    std::unordered_map<const Transform*, std::uint64_t> lastCasterStamps_;
    std::vector<std::pair<int, Matrix4x4>> grouped_;  // group, model
    std::vector<Single> skinnedOpaque_;
    std::vector<Single> transparent_;
    std::unordered_map<GroupKey, int, GroupKeyHash> bucketIndex_;  // keyed without the mesh
    std::vector<MergeBucket> buckets_;
    MeshMerger merger_;
    std::unordered_map<const Mesh*, KnownBounds> bounds_;  // the meshes drawn this frame
    std::unordered_map<const Mesh*, KnownBounds> lastBounds_;
    std::vector<int> visible_;  // instances of the batch being cut
    std::vector<Seen> seen_;
    std::vector<DrawBatch> movingCasters_;  // of the opaque batches, before the light's square cuts them
};

}  // namespace engine
