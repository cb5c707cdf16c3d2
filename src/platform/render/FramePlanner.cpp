/*
 * Turns a world's live renderers, first light and main camera into a FramePlan, batching what can
 * share a draw call. Build runs the stages in a fixed order: Collect sorts renderers into groups
 * and singles, MergeSmallGroups and the Emit methods turn these into batches, FitShadow fits the
 * light's projection, and SelectInView cuts the lists to the camera. Batches refer to matrices by
 * index, so later stages append to plan.instances and leave earlier ranges alone. Transform stamps
 * and mesh bounds are carried from one frame to the next, to spot movement and to spare
 * recomputing boxes.
 */
#include "platform/render/FramePlanner.h"

#include "platform/render/Camera.h"
#include "platform/render/EffectSprites.h"
#include "platform/render/RenderScene.h"
#include "platform/render/ViewFrustum.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {

namespace {

// Shadows cover the casters within this distance of the camera, so a huge ground plane does
// not spread the shadow map thin.
constexpr float kShadowReach = 12.0f;
constexpr float kShadowDepthMargin = 0.5f;

// One shared instance, so renderers without a material have equal material pointers and can land
// in the same group.
const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr white = std::make_shared<Material>();
    return white;
}

// The shadow pass draws the opaque batches only: the backdrop casts no shadow.
std::vector<DrawBatch>& BatchesOf(bool backdrop, FramePlan& plan) { return backdrop ? plan.backdrop : plan.opaque; }

bool HasGeometry(const MeshPtr& mesh) { return mesh && !mesh->positions.empty() && !mesh->indices.empty(); }

}  // namespace

// The material's hash is multiplied before the XOR so that a mesh and a material with similar
// hashes do not cancel out. MergeSmallGroups uses the same key with a null mesh.
size_t FramePlanner::GroupKeyHash::operator()(const GroupKey& k) const {
    const size_t a = std::hash<const void*>{}(k.mesh);
    const size_t b = std::hash<const void*>{}(k.material);
    return a ^ (b * 0x9e3779b97f4a7c15ull) ^ static_cast<size_t>(k.kind.bits());
}

void FramePlanner::Build(World& world, FramePlan& plan) {
    plan.Clear();
    // Bounds live for two generations: a box nobody asks for during a whole frame is dropped at
    // the next Build, so boxes of dead meshes do not pile up.
    std::swap(lastBounds_, bounds_);
    bounds_.clear();
    Camera* camera = Camera::main();
    if (!camera) return;
    plan.hasCamera = true;
    plan.clearColor = camera->backgroundColor;
    plan.sky = camera->skyGradient > 0;
    // A gradient of 0.3 leaves the top at 0.7 of the background colour. The clamp keeps a value
    // above 1 from giving negative colours.
    const float top = 1.0f - std::clamp(camera->skyGradient, 0.0f, 1.0f);
    plan.skyTop = {plan.clearColor.r * top, plan.clearColor.g * top, plan.clearColor.b * top, 1.0f};
    plan.eye = camera->transform()->position();
    plan.fog = {camera->fogStart, camera->fogEnd};
    plan.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    cameraPosition_ = camera->transform()->position();
    cameraForward_ = camera->transform()->forward();

    RenderScene& scene = world.System<RenderScene>();
    const auto& lights = scene.Live<Light>();
    if (!lights.empty()) SetLight(*lights.front(), plan);

    Collect(world, plan);
    MergeSmallGroups();
    EmitOpaque(plan);
    EmitTransparent(plan);
    // FitShadow needs the complete opaque list and may still switch shadows off, so it runs after
    // the Emit methods and before SelectInView, which reads the final flag and projection.
    if (plan.light.shadows) FitShadow(*lights.front(), plan);
    SelectInView(plan);

    for (const auto& line : scene.Live<LineRenderer>()) AppendLineStrip(plan.effects, *line, cameraPosition_);
    const Vector3 right = camera->transform()->right();
    const Vector3 up = camera->transform()->up();
    for (const auto& system : scene.Live<ParticleSystem>()) AppendParticles(plan.effects, *system, right, up);
    // Comes after the frame's Merge calls, which EmitOpaque makes. A frame without a camera
    // returns early and reaches neither.
    merger_.EndFrame();
}

void FramePlanner::SetLight(const Light& light, FramePlan& plan) const {
    plan.light.present = true;
    plan.light.direction = light.transform()->forward();
    plan.light.color = {light.color.r * light.intensity, light.color.g * light.intensity,
                        light.color.b * light.intensity, 1.0f};
    // Only a request so far: FitShadow clears the flag when no opaque batch casts a shadow.
    plan.light.shadows = light.shadows != LightShadows::None;
}

// Records the transform's stamp for the next frame and compares it with the one from the last
// Collect. A transform not recorded then counts as moved, so a new caster spends its first frame
// among the moving ones. Two renderers on one transform get the same answer, since the lookup
// reads only last frame's map.
bool FramePlanner::Moved(const Transform& transform) {
    const std::uint64_t stamp = transform.worldStamp();
    casterStamps_[&transform] = stamp;
    const auto last = lastCasterStamps_.find(&transform);
    return last == lastCasterStamps_.end() || last->second != stamp;
}

void FramePlanner::Collect(World& world, FramePlan& plan) {
    // The stamps written last time become the ones to compare with, and the older set is emptied
    // for reuse.
    std::swap(lastCasterStamps_, casterStamps_);
    casterStamps_.clear();
    groupIndex_.clear();
    groups_.clear();
    grouped_.clear();
    skinnedOpaque_.clear();
    transparent_.clear();

    RenderScene& scene = world.System<RenderScene>();
    for (const auto& r : scene.Live<MeshRenderer>()) {
        if (!HasGeometry(r->mesh)) continue;
        const bool casts = r->shadowCastingMode == ShadowCastingMode::On;
        // Moved is reached only for casters outside the backdrop, so other renderers leave no
        // stamp; one that starts casting counts as moving for a frame.
        const bool moving = casts && !r->backdrop && Moved(*r->transform());
        AddRenderer(r->mesh, r->material, {casts, r->backdrop, moving}, LocalToWorldMatrix(*r->transform()), 0, 0);
    }
    for (const auto& r : scene.Live<SkinnedMeshRenderer>()) {
        if (!HasGeometry(r->sharedMesh)) continue;
        const Matrix4x4 model = LocalToWorldMatrix(*r->transform());
        // Needs a bone index for each vertex. A mesh without them is drawn rigidly by its own
        // transform and may be grouped like any other.
        const bool skinned = !r->bones.empty() && r->sharedMesh->boneIndices.size() == r->sharedMesh->positions.size();
        const int firstBone = skinned ? AppendPalette(*r, model, plan) : 0;
        const bool casts = r->shadowCastingMode == ShadowCastingMode::On;
        // A skinned caster always counts as moving: its bones can change its shape while its own
        // transform stands still.
        AddRenderer(r->sharedMesh, r->material, {casts, false, casts && (skinned || Moved(*r->transform()))}, model,
                    firstBone, skinned ? kMaxBones : 0);
    }
}

// Files one renderer in one of three places. Transparent ones are kept single because they must be
// sorted by depth, skinned opaque ones because each has its own bone palette, and the rest are
// counted into a group sharing mesh, material and kind. The transparent test comes first, so a
// see-through skinned renderer is sorted too.
void FramePlanner::AddRenderer(const MeshPtr& mesh, const MaterialPtr& material, Kind kind, const Matrix4x4& model,
                               int firstBone, int boneCount) {
    const MaterialPtr& m = material ? material : DefaultMaterial();
    if (m->blend == BlendMode::Transparent) {
        // Transparent renderers cast no shadow: a see-through wall should not darken the floor.
        const float depth = Vector3::Dot(model.translation() - cameraPosition_, cameraForward_);
        transparent_.push_back({{mesh, m, 0, 1, firstBone, boneCount, false}, model, depth});
        return;
    }
    if (boneCount > 0) {
        skinnedOpaque_.push_back({{mesh, m, 0, 1, firstBone, boneCount, kind.castsShadow, kind.moving}, model, 0});
        return;
    }
    const GroupKey key{mesh.get(), m.get(), kind};
    // The would-be index is stored only if the key is new; otherwise the iterator leads to the
    // existing group.
    auto [it, added] = groupIndex_.try_emplace(key, static_cast<int>(groups_.size()));
    if (added) groups_.push_back({mesh, m, kind, model});
    ++groups_[static_cast<size_t>(it->second)].count;
    grouped_.emplace_back(it->second, model);
}

// Appends exactly kMaxBones matrices and returns where they begin, so each skinned batch owns a
// range of fixed length in plan.bones. Bones past kMaxBones are left out.
int FramePlanner::AppendPalette(const SkinnedMeshRenderer& renderer, const Matrix4x4& model, FramePlan& plan) {
    const int first = static_cast<int>(plan.bones.size());
    const Mesh& mesh = *renderer.sharedMesh;
    for (int i = 0; i < kMaxBones; ++i) {
        const auto index = static_cast<size_t>(i);
        const Transform* bone = index < renderer.bones.size() ? renderer.bones[index].get() : nullptr;
        // A missing bone falls back to the renderer's own matrix, so vertices bound to it stay
        // with the model.
        if (!bone) {
            plan.bones.push_back(model);
            continue;
        }
        const Matrix4x4 world = LocalToWorldMatrix(*bone);
        // The bind pose is applied first, then the bone's world matrix; without a bind pose the
        // bone's matrix is used alone.
        plan.bones.push_back(index < mesh.bindposes.size() ? world * mesh.bindposes[index] : world);
    }
    return first;
}

// Gathers small meshes that occur once into buckets of equal material and kind, so that three
// different crates sharing both take one draw call instead of three. Kind includes movement, which
// keeps still casters out of the moving ones' merged meshes.
void FramePlanner::MergeSmallGroups() {
    bucketIndex_.clear();
    buckets_.clear();
    for (size_t g = 0; g < groups_.size(); ++g) {
        const Group& group = groups_[g];
        // A group of two or more is already a single instanced draw, so only lone renderers gain
        // from merging.
        if (group.count != 1 || group.mesh->positions.size() > MeshMerger::kMaxVertices) continue;
        const GroupKey key{nullptr, group.material.get(), group.kind};
        auto [it, added] = bucketIndex_.try_emplace(key, static_cast<int>(buckets_.size()));
        if (added) buckets_.push_back({group.material, group.kind, {}, {}});
        MergeBucket& bucket = buckets_[static_cast<size_t>(it->second)];
        bucket.parts.push_back({group.mesh, group.mesh->version, group.firstModel});
        bucket.groups.push_back(static_cast<int>(g));
    }
    // A bucket of one gains nothing from merging.
    std::erase_if(buckets_, [](const MergeBucket& b) { return b.groups.size() < 2; });
    // Groups are marked only after the small buckets are gone, so a group left alone is still
    // emitted by itself. The erase shifts buckets_, so the indices in bucketIndex_ no longer hold
    // from here on.
    for (const MergeBucket& bucket : buckets_) {
        for (int g : bucket.groups) groups_[static_cast<size_t>(g)].merged = true;
    }
}

void FramePlanner::EmitOpaque(FramePlan& plan) {
    // Counting sort of the grouped renderers: each group's models end up side by side.
    std::vector<int> cursor(groups_.size());
    // Each group's cursor starts where the previous group ends. Groups of 2 and 3 renderers start
    // at 0 and 2; renderers arriving for groups 1, 0, 1 then fill slots 2, 0 and 3. Merged groups
    // get no slots, and the loop below skips their models.
    int next = static_cast<int>(plan.instances.size());
    for (size_t g = 0; g < groups_.size(); ++g) {
        const Group& group = groups_[g];
        if (group.merged) continue;
        cursor[g] = next;
        BatchesOf(group.kind.backdrop, plan)
            .push_back({group.mesh, group.material, next, group.count, 0, 0, group.kind.castsShadow, group.kind.moving});
        next += group.count;
    }
    plan.instances.resize(static_cast<size_t>(next));
    for (const auto& [group, model] : grouped_) {
        if (groups_[static_cast<size_t>(group)].merged) continue;
        plan.instances[static_cast<size_t>(cursor[static_cast<size_t>(group)]++)] = model;
    }
    for (const MergeBucket& bucket : buckets_) {
        const MeshPtr& merged = merger_.Merge(bucket.material, bucket.kind.bits(), bucket.parts);
        BatchesOf(bucket.kind.backdrop, plan)
            .push_back({merged, bucket.material, static_cast<int>(plan.instances.size()), 1, 0, 0, bucket.kind.castsShadow,
                        bucket.kind.moving});
        // The parts were handed over with their own models, so the merged mesh is drawn with an
        // identity matrix.
        plan.instances.push_back(Matrix4x4::Identity());
    }
    for (Single& s : skinnedOpaque_) {
        s.batch.firstInstance = static_cast<int>(plan.instances.size());
        plan.instances.push_back(s.model);
        plan.opaque.push_back(s.batch);
    }
}

// Instances are appended in drawing order and a renderer joins only the batch just before it, so
// each batch covers one unbroken range and blending order is kept.
void FramePlanner::EmitTransparent(FramePlan& plan) {
    // Depth is taken at the model's origin along the camera's forward. Equal depths keep the order
    // in which Collect met them.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Single& a, const Single& b) { return a.depth > b.depth; });
    for (const Single& s : transparent_) {
        const int index = static_cast<int>(plan.instances.size());
        plan.instances.push_back(s.model);
        DrawBatch* last = plan.transparent.empty() ? nullptr : &plan.transparent.back();
        // With A at depths 9 and 7, B at 5 and A at 3, the result is three batches: two A, one B,
        // one A. Joining the last A to the first two would draw it before B. Skinned renderers
        // never join, as each needs its own bones.
        const bool merges = last && last->boneCount == 0 && s.batch.boneCount == 0 && last->mesh == s.batch.mesh &&
                            last->material == s.batch.material;
        if (merges) {
            ++last->instanceCount;
            continue;
        }
        DrawBatch batch = s.batch;
        batch.firstInstance = index;
        plan.transparent.push_back(batch);
    }
}

// Fits an orthographic square and depth range around the casters near the camera, then derives the
// still casters' key and the moving casters' rectangles from that projection.
void FramePlanner::FitShadow(const Light& light, FramePlan& plan) {
    Box casters;
    for (const DrawBatch& batch : plan.opaque) {
        if (!batch.castsShadow) continue;
        const Box& local = BoundsOf(batch.mesh);
        for (int i = 0; i < batch.instanceCount; ++i) {
            local.AddTransformed(plan.instances[static_cast<size_t>(batch.firstInstance + i)], casters);
        }
    }
    // Without casters there is nothing to fit, and the empty box's extreme limits must not reach
    // the arithmetic below.
    if (casters.empty()) {
        plan.light.shadows = false;
        return;
    }
    const Vector3 reach{kShadowReach, kShadowReach, kShadowReach};
    const Vector3 lo = cameraPosition_ - reach;
    const Vector3 hi = cameraPosition_ + reach;
    // With the camera at x = 5, casters spanning -40 to 40 are cut to -7 to 17. Casters wholly out
    // of reach collapse onto the edge of that range, which still leaves a valid box.
    casters.min = {std::clamp(casters.min.x, lo.x, hi.x), std::clamp(casters.min.y, lo.y, hi.y), std::clamp(casters.min.z, lo.z, hi.z)};
    casters.max = {std::clamp(casters.max.x, lo.x, hi.x), std::clamp(casters.max.y, lo.y, hi.y), std::clamp(casters.max.z, lo.z, hi.z)};

    // Light space is anchored at the world origin and the covered square moves in whole steps of
    // whole texels, so shadow edges hold still while the camera and the casters move, and the
    // square changes only when the camera has moved a step.
    const Matrix4x4 view = Matrix4x4::View(Vector3::zero(), light.transform()->rotation());
    Box inLight;
    casters.ForEachCorner([&](const Vector3& c) { inLight.Add(view.MultiplyPoint3x4(c)); });
    const float side = std::max(inLight.max.x - inLight.min.x, inLight.max.y - inLight.min.y);
    // A side of 2.3 steps gives an extent of 4: three to hold the box and one spare to make up for
    // left and bottom being rounded down.
    const float extent = (std::ceil(side / kShadowStep) + 1.0f) * kShadowStep;
    plan.light.shadowMapSize = shadowMapSize_;
    const float texel = extent / static_cast<float>(shadowMapSize_);
    // Cuts kShadowStep down to whole texels: if it spans 85.3 texels, the square moves by 85. At
    // least one texel is kept, since a step of zero would be divided by below.
    const float step = std::max(1.0f, std::floor(kShadowStep / texel)) * texel;
    const float left = std::floor(inLight.min.x / step) * step;
    const float bottom = std::floor(inLight.min.y / step) * step;
    // Points ahead of the light have negative z in its view, so the largest z gives the near plane
    // and the smallest the far one. Both are rounded outwards to whole steps, so small movements
    // leave the projection unchanged.
    const float near = std::floor((-inLight.max.z - kShadowDepthMargin) / kShadowStep) * kShadowStep;
    const float far = std::ceil((-inLight.min.z + kShadowDepthMargin) / kShadowStep) * kShadowStep;
    const Matrix4x4 projection = Matrix4x4::Orthographic(left, left + extent, bottom, bottom + extent, near, far);
    plan.light.shadowViewProjection = projection * view;
    // Hashes the projection, so it must follow the assignment above.
    plan.light.stillCastersKey = StillCastersKey(plan);
    movingCasters_.clear();
    for (const DrawBatch& batch : plan.opaque) {
        if (batch.castsShadow && batch.moving) movingCasters_.push_back(batch);
    }
    // Works on a copy of the moving casters, so plan.opaque stays whole. FindMovingCasters reads
    // the result and must come after.
    KeepInView(movingCasters_, ViewFrustum(plan.light.shadowViewProjection), false, plan, plan.movingInLight);
    FindMovingCasters(plan);
}

// Each skinned vertex follows one bone, so the mesh's box carried by every bone holds them all;
// the light's projection is orthographic, so clip space needs no divide.
void FramePlanner::FindMovingCasters(FramePlan& plan) {
    const int size = plan.light.shadowMapSize;
    const auto texel = [size](float clip, float round) {
        // Maps clip -1 to 1 onto 0 to size, then shifts by `round`. In a map of 2048, clip 0 is
        // texel 1024: a minimum gives 1023 and a maximum 1026, and as the end is exclusive this
        // covers texel 1024 with one to spare on each side.
        const float t = (clip * 0.5f + 0.5f) * static_cast<float>(size) + round;
        return std::clamp(static_cast<int>(std::floor(t)), 0, size);
    };
    const auto add = [&](const Matrix4x4& model, const Box& local, Box& area) {
        local.ForEachCorner([&](const Vector3& c) { area.Add(plan.light.shadowViewProjection.MultiplyPoint3x4(model.MultiplyPoint3x4(c))); });
    };
    for (const DrawBatch& batch : plan.movingInLight) {
        const Box& local = BoundsOf(batch.mesh);
        // The bones already place a skinned mesh in the world, so its box is built once and the
        // instance matrix is not applied. For a rigid batch it stays empty, and each instance
        // grows its own area from nothing.
        Box skinned;
        for (int i = 0; i < batch.boneCount; ++i) add(plan.bones[static_cast<size_t>(batch.firstBone + i)], local, skinned);
        for (int i = 0; i < batch.instanceCount; ++i) {
            Box area = skinned;
            if (batch.boneCount == 0) add(plan.instances[static_cast<size_t>(batch.firstInstance + i)], local, area);
            if (area.empty()) continue;
            const TexelRect rect{texel(area.min.x, -1.0f), texel(area.min.y, -1.0f), texel(area.max.x, 2.0f),
                                 texel(area.max.y, 2.0f)};
            // Clamping to the map leaves no width or height for an area well outside it, and such
            // a rectangle is dropped.
            if (!rect.empty()) plan.light.movingCasters.push_back(rect);
        }
    }
}

// FNV-1a over the light's projection and each still caster's mesh, version and models.
std::uint64_t FramePlanner::StillCastersKey(const FramePlan& plan) {
    // Order counts: the same casters listed differently give another key. A merged batch adds its
    // merged mesh and an identity matrix, so a change in one of its parts shows only through that
    // mesh's address or version.
    std::uint64_t key = 0xcbf29ce484222325ull;
    const auto add = [&key](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) key = (key ^ bytes[i]) * 0x100000001b3ull;
    };
    add(plan.light.shadowViewProjection.data(), sizeof(Matrix4x4));
    for (const DrawBatch& batch : plan.opaque) {
        if (!batch.stillCaster()) continue;
        const Mesh* mesh = batch.mesh.get();
        add(&mesh, sizeof(mesh));
        add(&mesh->version, sizeof(mesh->version));
        add(&plan.instances[static_cast<size_t>(batch.firstInstance)],
            static_cast<size_t>(batch.instanceCount) * sizeof(Matrix4x4));
    }
    return key;
}

// Looks for the mesh's local box among this frame's, then last frame's, and walks the vertices
// only when neither fits. The reference points into bounds_, so use it within the frame.
const Box& FramePlanner::BoundsOf(const MeshPtr& mesh) {
    // The address alone is not enough: a new mesh may take the place of a freed one, and a mesh
    // may change under the same pointer. The weak pointer catches the first, the version the
    // second.
    const auto known = [&mesh](const KnownBounds& k) { return k.version == mesh->version && k.mesh.lock() == mesh; };
    const auto found = bounds_.find(mesh.get());
    if (found != bounds_.end() && known(found->second)) return found->second.box;
    KnownBounds& entry = bounds_[mesh.get()];
    const auto last = lastBounds_.find(mesh.get());
    if (last != lastBounds_.end() && known(last->second)) {
        entry = last->second;
        return entry.box;
    }
    entry = {mesh, mesh->version, {}};
    for (const Vector3& p : mesh->positions) entry.box.Add(p);
    return entry.box;
}

// Each skinned vertex follows one bone, so the mesh's box carried by every bone holds them all.
Box FramePlanner::WorldBox(const FramePlan& plan, const DrawBatch& batch, int instance) {
    const Box& local = BoundsOf(batch.mesh);
    Box world;
    // `instance` plays no part for a skinned batch, as its bone matrices already lead to world
    // space.
    if (batch.boneCount > 0) {
        for (int i = 0; i < batch.boneCount; ++i) local.AddTransformed(plan.bones[static_cast<size_t>(batch.firstBone + i)], world);
    } else {
        local.AddTransformed(plan.instances[static_cast<size_t>(batch.firstInstance + instance)], world);
    }
    return world;
}

// Tests each instance and describes the visible ones as one batch in `seen`; returns false,
// leaving `seen` alone, when none is visible. The depth stored is that of the nearest visible box
// centre along the camera's forward.
bool FramePlanner::CutToView(const DrawBatch& batch, const ViewFrustum& view, FramePlan& plan, Seen& seen) {
    visible_.clear();
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < batch.instanceCount; ++i) {
        const Box box = WorldBox(plan, batch, i);
        if (!view.Overlaps(box)) continue;
        visible_.push_back(i);
        nearest = std::min(nearest, Vector3::Dot(box.center() - cameraPosition_, cameraForward_));
    }
    if (visible_.empty()) return false;
    seen = {batch, nearest};
    // With everything visible the original range serves as it is, and no matrices are copied.
    if (static_cast<int>(visible_.size()) == batch.instanceCount) return true;
    // Visible instances must lie side by side, so they are copied to the end. From a batch of 4
    // starting at 10, with the second and fourth visible and 50 matrices stored, 11 and 13 are
    // copied to 50 and 51. The old range stays intact for other lists that use it.
    seen.batch.firstInstance = static_cast<int>(plan.instances.size());
    seen.batch.instanceCount = static_cast<int>(visible_.size());
    for (int i : visible_) {
        const Matrix4x4 model = plan.instances[static_cast<size_t>(batch.firstInstance + i)];  // before the vector grows
        plan.instances.push_back(model);
    }
    return true;
}

// `from` may be `to`: the batches are read in full before `to` is refilled.
void FramePlanner::KeepInView(const std::vector<DrawBatch>& from, const ViewFrustum& view, bool nearToFar, FramePlan& plan,
                              std::vector<DrawBatch>& to) {
    seen_.clear();
    for (const DrawBatch& batch : from) {
        Seen seen;
        if (CutToView(batch, view, plan, seen)) seen_.push_back(seen);
    }
    // Transparent batches must skip this sort to keep their back-to-front order; CutToView also
    // keeps the order of instances within a batch.
    if (nearToFar) std::stable_sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) { return a.depth < b.depth; });
    to.clear();
    for (const Seen& seen : seen_) to.push_back(seen.batch);
}

// The camera draws what its view holds, the opaque scene near to far so nearer surfaces hide the
// pixels behind them before they are shaded. The shadow pass keeps every caster: one out of view
// can still throw its shadow into it.
void FramePlanner::SelectInView(FramePlan& plan) {
    const ViewFrustum view(plan.viewProjection);
    KeepInView(plan.opaque, view, true, plan, plan.opaqueInView);
    KeepInView(plan.backdrop, view, true, plan, plan.backdrop);
    KeepInView(plan.transparent, view, false, plan, plan.transparent);
    // Without shadows inLight keeps its default of true, and so do the transparent batches, which
    // are not marked here.
    if (plan.light.shadows) {
        MarkInLight(ViewFrustum(plan.light.shadowViewProjection), plan, plan.opaqueInView);
        MarkInLight(ViewFrustum(plan.light.shadowViewProjection), plan, plan.backdrop);
    }
}

void FramePlanner::MarkInLight(const ViewFrustum& light, const FramePlan& plan, std::vector<DrawBatch>& batches) {
    for (DrawBatch& batch : batches) {
        batch.inLight = false;
        // One instance within the light is enough to mark the whole batch, so the loop stops at
        // the first.
        for (int i = 0; i < batch.instanceCount && !batch.inLight; ++i) batch.inLight = light.OverlapsAcross(WorldBox(plan, batch, i));
    }
}

}  // namespace engine
