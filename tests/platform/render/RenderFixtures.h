/*
 * Builds meshes in memory and places them in the scene, so a test needs no asset files. The mesh
 * and material helpers return shared pointers, which AddMesh hands to a new object's renderer.
 * AddMesh and AddMainCamera return plain pointers to the new component, and neither takes a world:
 * the tests using them have a World built first.
 */
#pragma once
// Small scenes for the renderer's tests: generated meshes, solid materials and a main camera.
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <string>
#include <utility>

namespace render_test {

using namespace engine;

// An axis-aligned box centred on its origin, 24 vertices with face normals.
inline MeshPtr BoxMesh(const Vector3& size, std::string name = "box") {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    const Vector3 h = size * 0.5f;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Faces share no vertices, because the three faces meeting at a corner need different normals
    // there.
    for (const Vector3& n : normals) {
        // Two axes across the face.
        const Vector3 u = std::fabs(n.y) > 0 ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        const Vector3 v = Vector3::Cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            // For the +x face u is (0, 1, 0) and v is (0, 0, 1), so a = b = -1 gives (1, -1, -1),
            // which a unit box scales to (0.5, -0.5, -0.5).
            const Vector3 corner = n + u * a + v * b;
            mesh->positions.push_back(Vector3::Scale(corner, h));
            mesh->normals.push_back(n);
            mesh->uvs.push_back({(a + 1) * 0.5f, (b + 1) * 0.5f});
        }
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// A square in the xz plane facing up.
inline MeshPtr GroundMesh(float size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "ground";
    const float h = size * 0.5f;
    mesh->positions = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    mesh->normals.assign(4, Vector3::up());
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // In this order the cross product of each triangle's edges points up, like the normals; 0, 1,
    // 2 would turn the face over.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

inline MaterialPtr Solid(Color color, BlendMode blend = BlendMode::Opaque) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->blend = blend;
    return material;
}

// The mesh is shared, not copied, so a test can edit it later through its own pointer.
inline MeshRenderer* AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Vector3& position,
                             Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(mesh->name, parent);
    object->transform()->SetPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = material;
    return renderer;
}

inline Camera* AddMainCamera(const Vector3& position, const Vector3& lookAt) {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    // The position comes first because LookAt turns the object from where it stands.
    object->transform()->SetPosition(position);
    object->transform()->LookAt(lookAt);
    return object->AddComponent<Camera>();
}

}  // namespace render_test
