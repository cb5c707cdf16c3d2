// Draws small scenes with the real renderer on Mesa under a private Xvfb and reads the pixels.
#include "platform/log/Log.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFixtures.h"
#include "platform/render/Renderer.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace engine;
using namespace render_test;

namespace {

constexpr int kSize = 128;

// Channels are ints, not bytes, so the tests can scale them by 3 / 2 or double them without
// wrapping at 255.
struct Rgb {
    int r, g, b;
    // The weights 3, 6 and 1 add up to 10, so a grey keeps its own value: 200, 200, 200 gives 200.
    // The division rounds down.
    int luminance() const { return (r * 3 + g * 6 + b) / 10; }
};

// The display is shared by the whole suite, while each test gets its own services, world, window
// and renderer. A test fills the world, calls Draw, then inspects the image and the renderer's
// stats for that frame.
class RenderPixels : public ::testing::Test {
protected:
    static RunOptions ScreenOfTheWindow() {
        RunOptions options;
        options.screenWidth = options.screenHeight = kSize;
        return options;
    }
    static void SetUpTestSuite() { display_ = VirtualDisplay::Start(&why_); }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        // Without a display the tests are skipped with the reason kept from suite setup, rather
        // than failed. The skip also leaves SetUp here, before a window is asked for.
        if (!display_) GTEST_SKIP() << why_;
        std::string error;
        window = Window::Open({{kSize, kSize}, "render test", true}, &error);
        ASSERT_TRUE(window) << error;
        renderer = Renderer::Create(&error);
        ASSERT_TRUE(renderer) << error;
        // The camera sits above and in front of the origin on the -z side, so the tests see the
        // tops of boxes and their faces towards -z.
        camera = AddMainCamera({0, 4, -5}, {0, 0, 0});
        camera->backgroundColor = {0.2f, 0.3f, 0.9f, 1};
    }
    // The order matters: the UI is drawn onto the finished scene, and the pixels are read only
    // after both. The image is replaced each time, so values needed from an earlier frame must be
    // saved before the next Draw.
    void Draw(const UiDrawList& ui = {}) {
        renderer->DrawScene(world, kSize, kSize);
        renderer->DrawUi(ui);
        image = renderer->ReadPixels();
    }
    // The pixel where the main camera sees a world point.
    Rgb At(const Vector3& point) const {
        // Screen y grows upwards but image rows count from the top, hence the flip: y 0 becomes
        // row 127. The point must be in view, since nothing here clamps the result to the image.
        const Vector3 s = camera->WorldToScreenPoint(point);
        return Pixel(static_cast<int>(s.x), kSize - 1 - static_cast<int>(s.y));
    }
    Rgb Pixel(int x, int rowFromTop) const {
        // Four bytes per pixel, rows from the top without padding: x 2 in row 1 starts at byte
        // (128 + 2) * 4 = 520. Alpha is left out.
        const std::uint8_t* p = &image.rgba[static_cast<size_t>((rowFromTop * kSize + x) * 4)];
        return {p[0], p[1], p[2]};
    }
    Light* AddSun(const Vector3& euler) {
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles(euler);
        return sun->AddComponent<Light>();
    }

    static inline std::unique_ptr<VirtualDisplay> display_;
    static inline std::string why_;
    // Members are destroyed in reverse order, so the renderer goes before its window, and the
    // world before the services that were set up ahead of it.
    RunServices services{ScreenOfTheWindow()};
    World world;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    PixelImage image;
};

}  // namespace

// The sun slopes down at 50 degrees, so the box's top edge at x 0.5 and height 1 throws a shadow
// about 0.84 long, to x 1.34. The point at x 1 is inside it, and x -1.5 is on the sunny side.
TEST_F(RenderPixels, ALitSceneWithAHardShadowOnTheBackground) {
    AddMesh(GroundMesh(6), Solid({0.8f, 0.8f, 0.8f}), {0, 0, 0});
    AddMesh(BoxMesh({1, 1, 1}), Solid({0.9f, 0.1f, 0.1f}), {0, 0.5f, 0});
    Light* sun = AddSun({50, 90, 0});  // shines down towards +x: the shadow falls right of the box
    Draw();

    ASSERT_EQ(image.width, kSize);
    const Rgb sky = Pixel(kSize / 2, 0);
    // The background colour in bytes: 0.2 * 255 = 51, 0.3 * 255 = 76.5 and 0.9 * 255 = 229.5. The
    // tolerance of 1 allows either rounding of the halves.
    EXPECT_NEAR(sky.r, 51, 1);
    EXPECT_NEAR(sky.g, 77, 1);
    EXPECT_NEAR(sky.b, 230, 1);
    const Rgb top = At({0, 1, 0});
    EXPECT_GT(top.r, 150);
    EXPECT_LT(top.g, 60);
    const Rgb lit = At({-1.5f, 0, 0});
    const Rgb shaded = At({1.0f, 0, 0});
    EXPECT_GT(lit.luminance(), shaded.luminance() * 3 / 2) << "lit " << lit.luminance() << ", shaded " << shaded.luminance();
    EXPECT_EQ(renderer->stats().drawCalls, 4) << "two batches, each in the shadow pass and the main pass";

    // With shadows off the same ground point must come up to the lit brightness, which proves that
    // the darkness came from the shadow and not from the angle or the distance. The shadow pass
    // and its two draws disappear too.
    sun->shadows = LightShadows::None;
    Draw();
    EXPECT_NEAR(At({1.0f, 0, 0}).luminance(), lit.luminance(), 8);
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(RenderPixels, TransparencyBlendsOverTheSceneAndTheUiCoversBoth) {
    AddMesh(BoxMesh({1, 1, 1}), Solid({1, 0, 0}), {0, 0.5f, 0});
    // The pane stands at z -1.5, between the camera and the box's front face at z -0.5, so the
    // line of sight to that face crosses it.
    MeshRenderer* pane = AddMesh(GroundMesh(3), Solid({0, 1, 0, 0.5f}, BlendMode::Transparent), {0, 0.5f, -1.5f});
    pane->transform()->SetEulerAngles({-60, 0, 0});  // stood up, facing the camera
    auto blue = std::make_shared<Texture>();
    blue->width = blue->height = 1;
    // A single opaque texel, stretched over the whole square.
    blue->EditPixels() = {0, 0, 255, 255};
    UiDrawList ui;
    UiQuad yellowSquare;
    yellowSquare.max = {16, 16};
    yellowSquare.color = {1, 1, 0, 1};
    UiQuad blueSquare;
    blueSquare.min = {kSize - 16.0f, 0};
    blueSquare.max = {static_cast<float>(kSize), 16};
    blueSquare.texture = blue;
    ui.quads = {yellowSquare, blueSquare};
    Draw(ui);

    const Rgb behindGlass = At({0, 0.5f, -0.5f});
    // Half of the green pane over the red box: 0.5 * 255 is about 128 in both channels. An opaque
    // pane would leave no red, and one that was not drawn would leave no green.
    EXPECT_NEAR(behindGlass.r, 128, 12);
    EXPECT_NEAR(behindGlass.g, 128, 12);
    const Rgb yellow = Pixel(4, 4);
    // UI colours are compared exactly because nothing may light or blend them. Reading near row 0
    // also shows that UI y counts down from the top.
    EXPECT_EQ(yellow.r, 255);
    EXPECT_EQ(yellow.g, 255);
    EXPECT_EQ(yellow.b, 0);
    EXPECT_EQ(Pixel(kSize - 4, 4).b, 255);
}

TEST_F(RenderPixels, UiTexturesAndPlainColoursShareOneDrawAndChangedPixelsShow) {
    const auto filled = [](int side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        auto texture = std::make_shared<Texture>();
        texture->width = texture->height = side;
        // Appends one opaque texel at a time to an empty buffer, so it ends with side * side * 4
        // bytes: 1024 for a side of 16.
        for (int i = 0; i < side * side; ++i) texture->EditPixels().insert(texture->EditPixels().end(), {r, g, b, 255});
        return texture;
    };
    const TexturePtr red = filled(16, 255, 0, 0);
    const TexturePtr green = filled(16, 0, 255, 0);
    const TexturePtr odd = filled(3, 0, 0, 255);  // drawn from its own texture
    const auto square = [](float x, TexturePtr texture, Color color = Color::white()) {
        UiQuad quad;
        quad.min = {x, 0};
        quad.max = {x + 16, 16};
        quad.texture = std::move(texture);
        quad.color = color;
        return quad;
    };
    UiDrawList ui;
    // Texture, plain colour, another texture and the first one again: drawn from separate textures
    // these would need a switch between neighbours, so a single draw call shows that they share
    // one.
    ui.quads = {square(0, red), square(16, nullptr, {1, 1, 0, 1}), square(32, green), square(48, red)};
    Draw(ui);
    EXPECT_EQ(renderer->stats().pass(RenderPass::Ui).drawCalls, 1);
    // Each row is x, r, g, b, with x in the middle of a 16-pixel square: 8, 24, 40 and 56.
    for (const auto& [x, r, g, b] : std::vector<std::array<int, 4>>{{8, 255, 0, 0}, {24, 255, 255, 0}, {40, 0, 255, 0}, {56, 255, 0, 0}}) {
        EXPECT_EQ(Pixel(x, 8).r, r) << x;
        EXPECT_EQ(Pixel(x, 8).g, g) << x;
        EXPECT_EQ(Pixel(x, 8).b, b) << x;
    }

    // The size stays the same and only the content changes, so the raised version is what marks
    // the texture as needing another copy.
    red->EditPixels() = green->Pixels();
    ++red->version;
    ui.quads.push_back(square(64, odd));
    Draw(ui);
    // The first four squares still share a draw, and the 3-pixel texture adds the second.
    EXPECT_EQ(renderer->stats().pass(RenderPass::Ui).drawCalls, 2);
    EXPECT_EQ(Pixel(8, 8).g, 255) << "the changed texture's new pixels";
    EXPECT_EQ(Pixel(8, 8).r, 0);
    EXPECT_EQ(Pixel(72, 8).b, 255);
}

TEST_F(RenderPixels, ChangedMeshesAndTexturesAreUploadedAgainAndBadOnesAreSkipped) {
    auto texture = std::make_shared<Texture>();
    texture->width = texture->height = 2;
    texture->EditPixels().assign(16, 0);
    // Bytes 2 and 3 of each texel are blue and alpha, so the zeroed 2 by 2 texture becomes opaque
    // blue. The white material leaves that colour untinted.
    for (int i = 0; i < 4; ++i) texture->EditPixels()[static_cast<size_t>(i * 4 + 2)] = texture->EditPixels()[static_cast<size_t>(i * 4 + 3)] = 255;
    MaterialPtr material = Solid({1, 1, 1});
    material->mainTexture = texture;
    MeshPtr box = BoxMesh({1, 1, 1});
    AddMesh(box, material, {0, 0.5f, 0});
    Draw();
    EXPECT_GT(At({0, 1, 0}).b, 100);

    // Swaps blue for green in place. The checks below need both the new green and the absence of
    // the old blue.
    for (int i = 0; i < 4; ++i) {
        texture->EditPixels()[static_cast<size_t>(i * 4 + 1)] = 255;
        texture->EditPixels()[static_cast<size_t>(i * 4 + 2)] = 0;
    }
    ++texture->version;
    Draw();
    EXPECT_GT(At({0, 1, 0}).g, 100);
    EXPECT_LT(At({0, 1, 0}).b, 30);

    // Edits the vertices in the mesh itself, not the transform, so the box can only leave the view
    // if its vertex data is uploaded again.
    for (Vector3& p : box->positions) p += {0, 20, 0};
    ++box->version;
    Draw();
    EXPECT_NEAR(At({0, 1, 0}).b, 230, 1) << "the box has moved out of view";

    Log::Capture log;
    for (Vector3& p : box->positions) p -= {0, 20, 0};  // back in view, where it would be drawn
    // An index far past the box's vertices makes the mesh invalid. It is drawn twice below, yet
    // the log may hold only one message, so a bad mesh does not fill the log frame by frame.
    box->indices.push_back(999);
    ++box->version;
    Draw();
    Draw();
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.find("is not drawn") != std::string::npos; }),
              1);
}

TEST_F(RenderPixels, SkinnedPartsLinesAndParticlesShowWhereTheyAre) {
    auto body = BoxMesh({0.6f, 0.6f, 0.6f});
    // Every vertex follows bone 0, which is the hand. The part is 0.6 high and centred at y 0.3,
    // so its top face is at y 0.6, where the orange is read.
    body->boneIndices.assign(body->positions.size(), 0);
    GameObject* model = GameObject::Create("Model");
    GameObject* hand = GameObject::Create("Hand", model->transform());
    hand->transform()->SetLocalPosition({-1.5f, 0.3f, 0});
    auto* skin = model->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = body;
    skin->material = Solid({1, 0.5f, 0});
    skin->bones = {hand->transform()};

    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->positions = {{0.5f, 0.1f, -1}, {2.0f, 0.1f, -1}};
    line->startWidth = line->endWidth = 0.3f;
    line->color = {1, 0, 1, 1};

    GameObject* puff = GameObject::Create("Puff");
    puff->transform()->SetPosition({0, 2, 0});
    auto* particles = puff->AddComponent<ParticleSystem>();
    // With no speed and no radius the particles stay at the emitter, so the puff's place on screen
    // is known. The test itself advances no time between Play and Draw.
    particles->startSpeed = 0;
    particles->shapeRadius = 0;
    particles->startSize = 0.8f;
    particles->startColor = {1, 1, 1, 1};
    particles->Play();
    Draw();

    const Rgb orange = At({-1.5f, 0.6f, 0});
    EXPECT_GT(orange.r, 150);
    // The colour has half as much green as red, so doubled green should match red whatever the
    // brightness.
    EXPECT_NEAR(orange.g * 2, orange.r, 40) << "the part is drawn at its bone, not at the model's origin";
    const Rgb laser = At({1.2f, 0.1f, -1});
    EXPECT_EQ(laser.r, 255);
    EXPECT_EQ(laser.g, 0);
    EXPECT_EQ(laser.b, 255);
    // The sky's green is only about 77, so a value over 200 cannot be the background.
    EXPECT_GT(At({0, 2, 0}).g, 200) << "a white puff over the blue sky";
}

TEST_F(RenderPixels, AScaledDownSceneFillsTheFrameAndTheUiKeepsItsFullResolution) {
    AddMesh(BoxMesh({1, 1, 1}), Solid({0.9f, 0.1f, 0.1f}), {0, 0.5f, 0});
    UiDrawList ui;
    UiQuad bar;  // one pixel wide: a UI drawn at the scene's scale would blur or lose it
    bar.min = {10, 0};
    bar.max = {11, static_cast<float>(kSize)};
    bar.color = {1, 1, 0, 1};
    ui.quads = {bar};
    const struct {
        float scale;
        int samples;
    } cases[] = {{0.5f, 0}, {0.5f, 4}, {0.35f, 0}};
    // One renderer goes through all the cases, so each also tests the change from the previous
    // quality. A scale of 0.35 gives 44.8 pixels of 128, not a whole number, where a rounding slip
    // could leave an edge of the frame unfilled.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " of the frame, " + std::to_string(c.samples) + " samples");
        RenderQuality quality;
        quality.sceneScale = c.scale;
        quality.samples = c.samples;
        renderer->SetQuality(quality);
        Draw(ui);

        ASSERT_EQ(image.width, kSize);
        for (const auto& [x, row] : {std::pair{0, 0}, {kSize - 1, 0}, {kSize - 1, kSize - 1}}) {
            EXPECT_NEAR(Pixel(x, row).b, 230, 2) << "sky at " << x << "," << row;
        }
        EXPECT_GT(At({0, 1, 0}).r, 150);
        EXPECT_LT(At({0, 1, 0}).g, 60);
        EXPECT_EQ(Pixel(10, kSize / 2).r, 255);
        EXPECT_EQ(Pixel(10, kSize / 2).b, 0);
        // Columns 9 and 11 must stay sky: the bar covers exactly one column and bleeds into
        // neither neighbour.
        EXPECT_NEAR(Pixel(11, kSize / 2).b, 230, 2);
        EXPECT_NEAR(Pixel(9, kSize / 2).b, 230, 2);
    }
}

TEST_F(RenderPixels, AMovingCastersShadowFollowsItOverTheKeptStillShadows) {
    AddMesh(GroundMesh(6), Solid({0.8f, 0.8f, 0.8f}), {0, 0, 0});
    AddMesh(BoxMesh({0.6f, 1, 0.6f}), Solid({0.1f, 0.1f, 0.9f}), {-1.5f, 0.5f, 1.5f});
    MeshRenderer* runner = AddMesh(BoxMesh({1, 1, 1}), Solid({0.9f, 0.1f, 0.1f}), {0, 0.5f, 0});
    AddSun({50, 90, 0});  // shines down towards +x: a shadow falls right of its caster
    // The first frame has every caster new; from the second the still ones are kept.
    for (float z : {0.0f, -0.4f, -0.8f, -1.2f}) {
        runner->transform()->SetPosition({0, 0.5f, z});
        Draw();
        // True for z 0 and -0.4, false for -0.8 and -1.2. The second frame draws the still casters
        // once more because the runner has turned out to move; after that only the runner needs
        // drawing.
        EXPECT_EQ(renderer->stats().stillShadowCastersDrawn, z > -0.6f) << z;
    }
    const int lit = At({-1.5f, 0, -1.0f}).luminance();
    const int stillShadow = At({-0.7f, 0, 1.5f}).luminance();
    EXPECT_LT(stillShadow * 3 / 2, lit);
    EXPECT_LT(At({1.0f, 0, -1.2f}).luminance() * 3 / 2, lit) << "the shadow where the runner is now";
    // The runner covers z -1.7 to -0.7 now and covered -1.3 to -0.3 a frame before, so -0.45 was
    // in its shadow then and must be lit again.
    EXPECT_NEAR(At({1.0f, 0, -0.45f}).luminance(), lit, 8) << "none left where it was a frame before";
    EXPECT_NEAR(At({-0.7f, 0, 1.5f}).luminance(), stillShadow, 8) << "the still caster's shadow kept";

    RenderQuality coarser;
    // Changing the map size discards the kept shadows, so the still casters are drawn anew and
    // both shadows must fall where they did.
    coarser.shadowMapSize = 1024;
    renderer->SetQuality(coarser);
    Draw();
    EXPECT_TRUE(renderer->stats().stillShadowCastersDrawn) << "a map of another size holds no casters yet";
    EXPECT_NEAR(At({-0.7f, 0, 1.5f}).luminance(), stillShadow, 8);
    EXPECT_LT(At({1.0f, 0, -1.2f}).luminance() * 3 / 2, lit);
}
