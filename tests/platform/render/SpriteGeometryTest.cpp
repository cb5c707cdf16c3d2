/*
 * Checks the vertices that lines, particles and UI quads turn into, and the messages for malformed
 * meshes, without opening a window. The Append functions write into a SpriteBatch, which keeps
 * four vertices for each quad and groups neighbouring quads into runs that share a texture. The
 * tests read positions, colours and uvs by corner number, so they depend on the order in which
 * corners are written: quad n starts at vertex 4n.
 */
#include "platform/render/EffectSprites.h"
#include "platform/render/MeshCheck.h"
#include "platform/render/UiSprites.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Area of the batch's quads in the xy plane (a triangle repeats its last corner).
float Area(const SpriteBatch& batch) {
    float area = 0;
    const auto& v = batch.vertices();
    // The shoelace sum gives twice the signed area: a 100 x 100 square adds up to 20000, halved to
    // 10000 below. Quads wound in opposite directions would cancel out, so a matching area also
    // needs one common winding.
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
        for (size_t i = 0; i < 4; ++i) {
            const Vector3& a = v[q + i].position;
            const Vector3& b = v[q + (i + 1) % 4].position;
            area += a.x * b.y - b.x * a.y;
        }
    }
    return std::fabs(area) * 0.5f;
}

UiQuad Square(float x, float y, float side) {
    UiQuad q;
    q.min = {x, y};
    q.max = {x + side, y + side};
    return q;
}

}  // namespace

TEST(RenderSprites, ALineIsAStripAcrossItsLengthAndTheViewWithTaperedWidth) {
    World world;
    LineRenderer* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    line->startWidth = 0.2f;
    line->endWidth = 0.1f;
    line->color = {1, 0, 0, 1};
    line->material = std::make_shared<Material>();
    line->material->color = {0.5f, 1, 1, 0.5f};
    const Vector3 eye{1, 5, 1};

    SpriteBatch batch;
    AppendLineStrip(batch, *line, eye);
    // Three points make two segments, with one quad each.
    ASSERT_EQ(batch.quadCount(), 2);
    const auto& v = batch.vertices();
    // First quad: corners 0 and 1 straddle the start point, across the segment and the view.
    const Vector3 across = v[1].position - v[0].position;
    EXPECT_NEAR(across.magnitude(), 0.2f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, {1, 0, 0}), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, (eye - Vector3{0, 0, 0}).normalized()), 0, 1e-5f);
    // The far end is the narrow one.
    EXPECT_NEAR((v[6].position - v[7].position).magnitude(), 0.1f, 1e-5f);
    // The strip is continuous at the bend.
    EXPECT_EQ(v[2].position, v[5].position);
    // Line and material colours multiply per channel: red and alpha are 1 * 0.5, while green and
    // blue are 0 * 1.
    EXPECT_EQ(v[0].color, Color(0.5f, 0, 0, 0.5f));

    // One point has no segment, so nothing is appended.
    line->positions.resize(1);
    SpriteBatch single;
    AppendLineStrip(single, *line, eye);
    EXPECT_EQ(single.quadCount(), 0);
}

TEST(RenderSprites, ParticlesAreBillboardsOfTheirSizeAndColour) {
    World world;
    GameObject* object = GameObject::Create("Sparks");
    auto* sparks = object->AddComponent<ParticleSystem>();
    sparks->burstCount = 5;
    sparks->startSize = 0.1f;
    sparks->Play();
    const int count = static_cast<int>(sparks->particles().size());
    ASSERT_GT(count, 0);

    SpriteBatch batch;
    // The two vectors are the axes the billboards spread along, so here they lie in the xy plane,
    // with corner 2 opposite corner 0.
    AppendParticles(batch, *sparks, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(batch.quadCount(), count);
    ASSERT_EQ(batch.runs().size(), 1u) << "all particles in one draw";
    const Particle& first = sparks->particles()[0];
    const auto& v = batch.vertices();
    EXPECT_NEAR(Vector3::Distance((v[0].position + v[2].position) * 0.5f, first.position), 0, 1e-5f);
    EXPECT_NEAR(v[2].position.x - v[0].position.x, first.size, 1e-5f);
    EXPECT_NEAR(v[2].position.y - v[0].position.y, first.size, 1e-5f);
    EXPECT_EQ(v[0].color, first.color);
}

TEST(RenderSprites, UiQuadsRotateCounterClockwiseOnScreenAndMirrorTheirUvs) {
    UiDrawList list;
    UiQuad quad;
    quad.min = {10, 20};
    quad.max = {50, 40};  // centre (30, 30), 40 wide, 20 tall
    // uvMin.x is above uvMax.x, which mirrors the picture; the uv stays with its corner as the
    // quad turns.
    quad.uvMin = {1, 0};
    quad.uvMax = {0, 1};
    quad.rotationDegrees = 90;
    list.quads.push_back(quad);

    SpriteBatch batch;
    AppendUiQuads(batch, list);
    ASSERT_EQ(batch.quadCount(), 1);
    // From the centre (30, 30) this corner's offset (-20, -10) turns into (-10, 20), which lands
    // on (20, 50).
    const SpriteVertex& topLeft = batch.vertices()[0];
    // A quarter turn counter-clockwise takes the top-left corner to the bottom-left (y down).
    EXPECT_NEAR(topLeft.position.x, 20, 1e-4f);
    EXPECT_NEAR(topLeft.position.y, 50, 1e-4f);
    EXPECT_EQ(topLeft.uv, Vector2(1, 0));
}

TEST(RenderSprites, RadialFillSweepsClockwiseFromTwelveOClock) {
    struct Case {
        float fill;
        float area;  // of a 100 × 100 quad
    };
    // Past half a turn, 0.1 more (36°) adds the triangle from 6 o'clock to the bottom edge:
    // 50 × 50·tan 36° / 2.
    const float past = 1250.0f * std::tan(36.0f * Mathf::Deg2Rad);
    // 0.125 is 45°, the triangle between the centre, 12 o'clock and the top-right corner: 50 * 50
    // / 2 = 1250. 0.6 is 216°, so 5000 plus about 908.
    for (const Case& c : {Case{0.0f, 0}, Case{0.125f, 1250}, Case{0.25f, 2500}, Case{0.6f, 5000 + past}, Case{1.0f, 10000}}) {
        SCOPED_TRACE(c.fill);
        UiDrawList list;
        list.quads.push_back(Square(0, 0, 100));
        list.quads.back().radialFill = c.fill;
        SpriteBatch batch;
        AppendUiQuads(batch, list);
        EXPECT_NEAR(Area(batch), c.area, 0.5f);
        if (c.fill == 0.25f) {
            for (const SpriteVertex& v : batch.vertices()) {
                EXPECT_GE(v.position.x, 50 - 1e-3f) << "a quarter is the top-right quadrant";
                EXPECT_LE(v.position.y, 50 + 1e-3f);
            }
        }
    }
}

TEST(RenderSprites, QuadsShareADrawWhileTheirTextureStaysTheSame) {
    const TexturePtr font = std::make_shared<Texture>();
    UiDrawList list;
    for (int i = 0; i < 5; ++i) list.quads.push_back(Square(0, 0, 10));
    // The textures now run none, none, font, font, none. The last quad can't join the first run,
    // as that would draw it before the font quads, so it starts a third run at quad 4.
    list.quads[2].texture = list.quads[3].texture = font;
    SpriteBatch batch;
    AppendUiQuads(batch, list);
    ASSERT_EQ(batch.runs().size(), 3u);
    EXPECT_EQ(batch.runs()[0].quadCount, 2);
    EXPECT_EQ(batch.runs()[1].texture, font);
    EXPECT_EQ(batch.runs()[1].quadCount, 2);
    EXPECT_EQ(batch.runs()[2].firstQuad, 4);
}

TEST(RenderMeshCheck, MalformedMeshesAreNamedForTheLog) {
    // A mesh without normals, uvs or bone indices is valid; the length messages below concern
    // lists that aren't empty.
    auto good = [] {
        Mesh m;
        m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        m.indices = {0, 1, 2};
        return m;
    };
    EXPECT_EQ(MeshProblem(good(), 32), "");
    struct Case {
        const char* problem;
        void (*spoil)(Mesh&);
    };
    const Case cases[] = {
        {"2 indices do not make whole triangles", [](Mesh& m) { m.indices.pop_back(); }},
        {"index 3 is past its 3 positions", [](Mesh& m) { m.indices[1] = 3; }},
        {"2 normals for 3 positions", [](Mesh& m) { m.normals.resize(2); }},
        {"4 uvs for 3 positions", [](Mesh& m) { m.uvs.resize(4); }},
        {"1 bone indices for 3 positions", [](Mesh& m) { m.boneIndices.resize(1); }},
        {"bone index 40 is past the 32 bones a renderer can pose", [](Mesh& m) { m.boneIndices = {0, 40, 1}; }},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh good mesh, so it has just one problem and the message doesn't
        // depend on the order of the checks.
        Mesh m = good();
        c.spoil(m);
        EXPECT_EQ(MeshProblem(m, 32), c.problem);
    }
}
