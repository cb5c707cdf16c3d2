/*
 * Renders layered meshes in software into two textures, one painted and one a flat silhouette.
 * PaintPortraits gives both textures the same PortraitJob, and whichever is asked first runs
 * PaintBoth for the two. That pass fits the layers to an enlarged canvas, rasterises them against
 * a depth buffer, then shrinks, outlines and converts the result to bytes. The silhouette reuses
 * the same canvas, recoloured after the painted bytes have been taken.
 */
#include "scenes/art/MeshPortrait.h"

#include "platform/math/Quaternion.h"
#include "scenes/art/Palette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace Art {

namespace {

using engine::Color;
using engine::Vector3;

// Canvas pixels per picture pixel along each axis: 3 gives 9 samples, so edge coverage moves in
// steps of one ninth.
constexpr int kSupersample = 3;
constexpr float kMargin = 0.08f;  // of the picture, on every side
// The viewer stands in front of the figure, a little to its right and above it, looking down +z of
// its own space; nearer is smaller z there.
constexpr Vector3 kViewEuler{12, 210, 0};
// Negative z points back towards the viewer. It must stay unit length, because Lit uses the dot
// product directly as a cosine.
const Vector3 kToLight = Vector3{-0.45f, 0.75f, -0.5f}.normalized();  // in view space
constexpr float kAmbient = 0.5f;
// Together with the ambient part this reaches 1.1 on a face turned to the light, so Lit has to cap
// its channels.
constexpr float kDiffuse = 0.6f;
constexpr Color kOutline{0.1f, 0.1f, 0.14f, 1.0f};
constexpr Color kShadow{0.24f, 0.26f, 0.32f, 1.0f};

struct Canvas {
    int size;
    std::vector<Color> colour;
    std::vector<float> depth;

    // Every depth starts at the lowest float, so the first surface drawn on a pixel beats the
    // empty background.
    explicit Canvas(int s)
        : size(s), colour(static_cast<size_t>(s * s), Color::clear()),
          depth(static_cast<size_t>(s * s), -std::numeric_limits<float>::max()) {}
};

struct ViewVertex {
    float x, y, z;  // pixels right, pixels down, nearer is larger
};

// Twice the signed area of triangle a, b, p; the sign tells which side of the edge a → b the point
// lies on.
float Edge(const ViewVertex& a, const ViewVertex& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

void FillTriangle(Canvas& canvas, const ViewVertex (&v)[3], const Color& colour) {
    const float area = Edge(v[0], v[1], v[2].x, v[2].y);
    // Triangles seen edge-on cover nothing and would make the weights below divide by almost zero.
    if (std::fabs(area) < 1e-6f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({v[0].x, v[1].x, v[2].x}))));
    const int x1 = std::min(canvas.size - 1, static_cast<int>(std::ceil(std::max({v[0].x, v[1].x, v[2].x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({v[0].y, v[1].y, v[2].y}))));
    const int y1 = std::min(canvas.size - 1, static_cast<int>(std::ceil(std::max({v[0].y, v[1].y, v[2].y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Dividing by the signed area makes all three weights positive inside the triangle for
            // either winding, so back faces are drawn too and the depth test hides them.
            const float w0 = Edge(v[1], v[2], px, py) / area;
            const float w1 = Edge(v[2], v[0], px, py) / area;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // Plain linear interpolation is exact here because the view has no perspective.
            const float z = w0 * v[0].z + w1 * v[1].z + w2 * v[2].z;
            const size_t at = static_cast<size_t>(y * canvas.size + x);
            // Larger is nearer; on a tie the surface drawn first stays.
            if (z <= canvas.depth[at]) continue;
            canvas.depth[at] = z;
            canvas.colour[at] = colour;
        }
    }
}

Color Lit(const Color& base, const Vector3& normal) {
    // Faces turned away from the light keep the ambient half: a base channel of 0.5 gives 0.25
    // there and 0.55 when facing it.
    const float light = kAmbient + kDiffuse * std::max(0.0f, Vector3::Dot(normal.normalized(), kToLight));
    return {std::min(1.0f, base.r * light), std::min(1.0f, base.g * light), std::min(1.0f, base.b * light), 1.0f};
}

// Fits every layer's view-space extent into the canvas, keeping its proportions.
struct Fit {
    float scale = 1, offsetX = 0, offsetY = 0;
};

Fit FitTo(std::span<const PortraitLayer> layers, const engine::Quaternion& view, int size) {
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (const PortraitLayer& layer : layers) {
        if (!layer.mesh) continue;
        for (const Vector3& p : layer.mesh->positions) {
            const Vector3 q = view * p;
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
    }
    // The bounds start inverted and stay so if no layer has a vertex; the default fit is then
    // returned.
    if (minX > maxX) return {};
    const float usable = static_cast<float>(size) * (1 - 2 * kMargin);
    Fit fit;
    // One scale serves both axes, set by the longer extent; the tiny floor avoids dividing by zero
    // when all vertices coincide.
    fit.scale = usable / std::max({maxX - minX, maxY - minY, 1e-6f});
    fit.offsetX = static_cast<float>(size) / 2 - (minX + maxX) / 2 * fit.scale;
    // The sign differs from offsetX because Draw flips y. On a 384 pixel canvas, heights 0 to 4 as
    // the longer extent give scale 80.64 and offset 353.28, so the top lands at 30.72, exactly the
    // 8% margin.
    fit.offsetY = static_cast<float>(size) / 2 + (minY + maxY) / 2 * fit.scale;
    return fit;
}

// Paints each triangle in a single colour, lit by the sum of its corner normals. The caller must
// have checked that the layer has a mesh.
void Draw(Canvas& canvas, const PortraitLayer& layer, const engine::Quaternion& view, const Fit& fit) {
    const engine::Mesh& mesh = *layer.mesh;
    const bool painted = mesh.uvs.size() == mesh.positions.size();
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        ViewVertex v[3];
        Vector3 normal;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = mesh.indices[t + static_cast<size_t>(k)];
            // An index out of range ends this layer; triangles already drawn remain.
            if (index >= mesh.positions.size()) return;
            const Vector3 q = view * mesh.positions[index];
            v[k] = {fit.offsetX + q.x * fit.scale, fit.offsetY - q.y * fit.scale, -q.z};
            if (index < mesh.normals.size()) normal += view * mesh.normals[index];
        }
        // The first corner's coordinate stands for the whole face, so a face should keep all its
        // corners in one palette cell.
        const engine::Vector2 uv = painted ? mesh.uvs[mesh.indices[t]] : engine::Vector2{};
        const Color base = layer.palette ? SampleTexel(*layer.palette, uv) : Color::white();
        FillTriangle(canvas, v, Lit(base, normal));
    }
}

using Picture = std::vector<Color>;  // size × size, rows top first

// Averages each supersample block, weighting colours by coverage.
Picture Downsample(const Canvas& canvas, int size) {
    Picture small(static_cast<size_t>(size * size), Color::clear());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Color sum = Color::clear();
            for (int sy = 0; sy < kSupersample; ++sy) {
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const Color& c = canvas.colour[static_cast<size_t>((y * kSupersample + sy) * canvas.size +
                                                                       x * kSupersample + sx)];
                    // Colours are summed times alpha so that empty samples don't darken edges: 3
                    // red samples of 9 sum to (3, 0, 0, 3), which becomes pure red at alpha 1/3.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const float unpremultiply = sum.a > 0 ? 1.0f / sum.a : 0.0f;
            small[static_cast<size_t>(y * size + x)] = {sum.r * unpremultiply, sum.g * unpremultiply,
                                                         sum.b * unpremultiply, sum.a / (kSupersample * kSupersample)};
        }
    }
    return small;
}

// The figure over a dark copy of its own shape grown by a pixel: an outline all round.
Picture Outlined(const Picture& figure, int size) {
    Picture out(figure.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color& c = figure[static_cast<size_t>(y * size + x)];
            float ring = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, size - 1), ny = std::clamp(y + dy, 0, size - 1);
                    // The highest alpha among the pixel and its eight neighbours; at the border,
                    // clamping rereads edge pixels.
                    ring = std::max(ring, figure[static_cast<size_t>(ny * size + nx)].a);
                }
            }
            // The figure composited over the outline. A clear pixel beside a solid one becomes
            // solid outline colour, a solid pixel is unchanged, and one with alpha 1/3 beside a
            // solid one mixes a third figure with two thirds outline.
            const float a = c.a + ring * (1 - c.a);
            const auto mix = [&](float front, float back) {
                return a > 0 ? (front * c.a + back * ring * (1 - c.a)) / a : 0.0f;
            };
            out[static_cast<size_t>(y * size + x)] = {mix(c.r, kOutline.r), mix(c.g, kOutline.g), mix(c.b, kOutline.b), a};
        }
    }
    return out;
}

std::vector<std::uint8_t> ToBytes(const Picture& picture) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(picture.size() * 4);
    for (const Color& c : picture) {
        for (float channel : {c.r, c.g, c.b, c.a}) {
            rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
        }
    }
    return rgba;
}

std::vector<std::uint8_t> Finish(const Canvas& canvas, int size) { return ToBytes(Outlined(Downsample(canvas, size), size)); }

// Both pictures come from one drawing, made when either is first asked for.
struct PortraitJob {
    std::vector<PortraitLayer> layers;
    int size;
    std::vector<std::uint8_t> painted, silhouette;
    bool done = false;

    void PaintBoth() {
        if (done) return;
        done = true;
        // The Euler angles give the viewer's orientation, so the inverse carries model points into
        // view space.
        const engine::Quaternion toViewer = engine::Quaternion::Inverse(engine::Quaternion::Euler(kViewEuler));
        Canvas canvas(size * kSupersample);
        const Fit fit = FitTo(layers, toViewer, canvas.size);
        for (const PortraitLayer& layer : layers) {
            if (layer.mesh) Draw(canvas, layer, toViewer, fit);
        }
        // Must finish before the loop below overwrites the canvas colours.
        painted = Finish(canvas, size);
        for (Color& c : canvas.colour) {
            // Drawn samples have alpha 1 and so does the shadow, so coverage and outline come out
            // the same in both pictures.
            if (c.a > 0) c = kShadow;
        }
        silhouette = Finish(canvas, size);
        // Lets go of the meshes and palettes, which are no longer needed.
        layers.clear();
    }
};

}  // namespace

Portraits PaintPortraits(const std::string& name, std::vector<PortraitLayer> layers, int size) {
    auto job = std::make_shared<PortraitJob>(PortraitJob{std::move(layers), size, {}, {}});
    Portraits pictures;
    pictures.painted = engine::Texture::Painted(name, size, size, [job] {
        job->PaintBoth();
        // Moves the bytes out of the job, so each painter can deliver its picture only once.
        return std::move(job->painted);
    });
    pictures.silhouette = engine::Texture::Painted(name + "_locked", size, size, [job] {
        job->PaintBoth();
        return std::move(job->silhouette);
    });
    return pictures;
}

}  // namespace Art
