#include "platform/render/gl/Shaders.h"

#include "platform/render/FramePlanner.h"

#include <string>

namespace engine::shaders {

// Changing the planner's limit also means changing the array size and the upper clamp of 31 in the
// shader.
static_assert(FramePlanner::kMaxBones == 32, "u_bones below holds the planner's bone palette");

// Lighting is per vertex: the level's surfaces are flat faces, whose vertices share a normal.
// The light's projection is orthographic, so the map coordinates are linear across a triangle;
// the eye offset for the fog is too, while the distance itself is not (the terrain is one wide
// quad), so the fog is finished per fragment.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in float a_bone;
layout(location = 4) in mat4 a_model;
uniform mat4 u_viewProjection;
uniform mat4 u_shadowViewProjection;
uniform bool u_skinned;
uniform mat4 u_bones[32];
uniform vec3 u_lightDirection;
uniform vec3 u_eye;
out vec2 v_uv;
out float v_facing;
out vec3 v_shadowPosition;
out vec3 v_fromEye;
void main() {
    mat4 model = u_skinned ? u_bones[clamp(int(a_bone + 0.5), 0, 31)] : a_model;
    vec4 world = model * vec4(a_position, 1.0);
    // The inverse transpose of a rotation-and-scale matrix, without a matrix inverse per vertex.
    vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (a_normal / scale2));
    float facing = dot(n, -u_lightDirection);
    v_facing = max(facing, 0.0);
    v_uv = a_uv;
    // Surfaces at a grazing angle to the light need a larger bias against self-shadowing.
    float bias = mix(0.004, 0.0008, clamp(facing, 0.0, 1.0));
    v_shadowPosition = (u_shadowViewProjection * world).xyz * 0.5 + 0.5 - vec3(0.0, 0.0, bias);
    v_fromEye = world.xyz - u_eye;
    gl_Position = u_viewProjection * world;
}
)";

// Compiled once per shadow variant (SHADOW_TAPS 0, 1 or 4): a software rasteriser runs every
// branch of a shader, so lookups a pass does not need are left out rather than skipped.
// Outside the shadow map lookups land on its border, which is kept clear: lit.
const char* const kLitFragmentBody = R"(
precision highp float;
precision highp sampler2DShadow;
in vec2 v_uv;
in float v_facing;
in vec3 v_shadowPosition;
in vec3 v_fromEye;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform vec3 u_lightColor;
uniform float u_ambient;
uniform sampler2DShadow u_shadowMap;
uniform vec2 u_shadowTexel;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;  // start, end; end <= start: no fog
out vec4 fragColor;
// One filtered tap blends the tests of 2 x 2 texels; four of them half a texel apart fade the
// edge over about three texels.
float Shadow(vec3 p) {
#if SHADOW_TAPS == 1
    return texture(u_shadowMap, p);
#else
    vec2 d = u_shadowTexel * 0.75;
    return 0.25 * (texture(u_shadowMap, vec3(p.xy + vec2(-d.x, -d.y), p.z)) +
                   texture(u_shadowMap, vec3(p.xy + vec2(d.x, -d.y), p.z)) +
                   texture(u_shadowMap, vec3(p.xy + vec2(-d.x, d.y), p.z)) +
                   texture(u_shadowMap, vec3(p.xy + vec2(d.x, d.y), p.z)));
#endif
}
void main() {
    vec4 albedo = u_color * texture(u_texture, v_uv);
    float direct = v_facing;
#if SHADOW_TAPS > 0
    direct *= Shadow(v_shadowPosition);
#endif
    vec3 color = albedo.rgb * (vec3(u_ambient) + u_lightColor * direct);
    if (u_fogRange.y > u_fogRange.x) {
        float fog = smoothstep(u_fogRange.x, u_fogRange.y, length(v_fromEye));
        color = mix(color, u_fogColor, fog);
    }
    fragColor = vec4(color, albedo.a);
}
)";

std::string LitFragment(int shadowTaps) {
    return "#version 300 es\n#define SHADOW_TAPS " + std::to_string(shadowTaps) + "\n" + kLitFragmentBody;
}

// The body is empty because the pass needs only the depth that rasterisation writes by itself.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// A white texture leaves the vertex colour unchanged, so untextured quads can use the same
// program.
const char* const kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    fragColor = v_color * texture(u_texture, v_uv);
}
)";

// A full-screen triangle from the vertex id at the far plane, shaded from the horizon colour at
// the bottom of the view to the top colour. Drawn after the opaque scene with the depth test, it
// shades only the pixels nothing else covers.
const char* const kSkyVertex = R"(#version 300 es
out float v_height;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    v_height = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kCountFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0 / 255.0, 0.0, 0.0, 0.0);
}
)";

// v_height runs from 0 at the bottom of the view to 1 at the top. smoothstep flattens the gradient
// at both ends: a quarter of the way up, the mix is about 0.16.
const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in float v_height;
uniform vec3 u_bottom;
uniform vec3 u_top;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(u_bottom, u_top, smoothstep(0.0, 1.0, v_height)), 1.0);
}
)";

}  // namespace engine::shaders
