#pragma once
// GLSL ES 3.00 sources of the renderer's programs.
#include <string>

namespace engine::shaders {

// Vertex attribute locations shared by the mesh programs and the mesh buffers.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kUv = 2;
inline constexpr unsigned kBone = 3;
inline constexpr unsigned kModel = 4;  // a mat4 per instance: locations 4 to 7

// Sprite attribute locations.
inline constexpr unsigned kSpritePosition = 0;
inline constexpr unsigned kSpriteUv = 1;
inline constexpr unsigned kSpriteColor = 2;

extern const char* const kMeshVertex;  // instanced or skinned
// With no shadow lookup (0), one filtered tap (1) or four (4).
std::string LitFragment(int shadowTaps);
extern const char* const kDepthFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kSkyVertex;  // a full-screen gradient, no attributes
extern const char* const kSkyFragment;
// One step of the red channel per fragment, added up by the fragment counter.
extern const char* const kCountFragment;

}  // namespace engine::shaders
