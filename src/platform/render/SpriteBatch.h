#pragma once
// Textured, coloured quads built on the CPU each frame (line strips, particles, UI) and drawn in
// as few calls as their textures allow: consecutive quads with the same texture share a run.
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

#include <array>
#include <vector>

namespace engine {

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

struct SpriteRun {
    TexturePtr texture;  // null: plain colour
    int firstQuad = 0;
    int quadCount = 0;
};

class SpriteBatch {
public:
    void Clear();
    // Corners in order around the quad; a triangle repeats its last corner.
    void AddQuad(const TexturePtr& texture, const std::array<SpriteVertex, 4>& corners);

    const std::vector<SpriteVertex>& vertices() const { return vertices_; }
    const std::vector<SpriteRun>& runs() const { return runs_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

private:
    std::vector<SpriteVertex> vertices_;
    std::vector<SpriteRun> runs_;
};

}  // namespace engine
