#include "platform/render/MeshMerger.h"

#include "platform/render/MeshCheck.h"

namespace engine {

namespace {

constexpr int kAnyBone = 256;  // merged meshes are not skinned

// Normals transform by the inverse transpose of the model's 3×3 part: its cofactor matrix,
// with the determinant's sign kept so mirrored parts stay outward-facing.
struct NormalMatrix {
    Vector3 rows[3];

    explicit NormalMatrix(const Matrix4x4& m) {
        auto a = [&](int r, int c) { return m(r, c); };
        const Vector3 c0{a(0, 0), a(1, 0), a(2, 0)};
        const Vector3 c1{a(0, 1), a(1, 1), a(2, 1)};
        const Vector3 c2{a(0, 2), a(1, 2), a(2, 2)};
        const Vector3 x = Vector3::Cross(c1, c2);
        const Vector3 y = Vector3::Cross(c2, c0);
        const Vector3 z = Vector3::Cross(c0, c1);
        const float sign = Vector3::Dot(c0, x) < 0 ? -1.0f : 1.0f;
        // Column j of the cofactor matrix is the cross product of the other two columns.
        rows[0] = Vector3{x.x, y.x, z.x} * sign;
        rows[1] = Vector3{x.y, y.y, z.y} * sign;
        rows[2] = Vector3{x.z, y.z, z.z} * sign;
    }
    Vector3 operator*(const Vector3& n) const {
        return Vector3{Vector3::Dot(rows[0], n), Vector3::Dot(rows[1], n), Vector3::Dot(rows[2], n)}.normalized();
    }
};

}  // namespace

void AppendTransformed(const Mesh& source, const Matrix4x4& model, Mesh& target) {
    const auto base = static_cast<std::uint32_t>(target.positions.size());
    const NormalMatrix normalMatrix(model);
    for (size_t i = 0; i < source.positions.size(); ++i) {
        target.positions.push_back(model.MultiplyPoint3x4(source.positions[i]));
        target.normals.push_back(source.normals.empty() ? Vector3::up() : normalMatrix * source.normals[i]);
        target.uvs.push_back(source.uvs.empty() ? Vector2{} : source.uvs[i]);
    }
    for (std::uint32_t index : source.indices) target.indices.push_back(base + index);
}

const MeshPtr& MeshMerger::Merge(const MaterialPtr& material, unsigned kind, const std::vector<Part>& parts) {
    Slot& slot = slots_[{material.get(), kind}];
    slot.used = true;
    if (slot.material == material && slot.parts == parts) return slot.merged;
    slot.material = material;
    slot.parts = parts;
    Mesh& merged = *slot.merged;
    merged.name = "merged " + material->name;
    merged.positions.clear();
    merged.normals.clear();
    merged.uvs.clear();
    merged.indices.clear();
    for (const Part& part : parts) {
        // One broken part must not take the rest of the bucket down with it.
        if (const std::string problem = MeshProblem(*part.mesh, kAnyBone); !problem.empty()) {
            warn_("render: mesh \"{}\" is not drawn: {}", part.mesh->name, problem);
            continue;
        }
        AppendTransformed(*part.mesh, part.model, merged);
    }
    ++merged.version;
    return slot.merged;
}

void MeshMerger::EndFrame() {
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            it = slots_.erase(it);
        }
    }
}

}  // namespace engine
