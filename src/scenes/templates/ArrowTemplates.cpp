/*
 * Builds the gem and enemy arrows from one recipe: BuildArrow puts the pointer component, the
 * animator and the head picture on a root, hangs two fainter chevrons behind it and hands the
 * three images to the pointer component. The pictures and the animator controller are made on
 * first use and then shared, so the arrows differ just in name and colour. The clip finds the
 * chevrons by the names "Trail1" and "Trail2" and writes their positions, so names and rest
 * positions must agree between ArrowController and BuildArrow.
 */
#include "scenes/templates/ArrowTemplates.h"

#include "map/ArrowPointerController.h"
#include "platform/animation/AnimationClipBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/ui/IconPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Reference-canvas units. The controller turns the arrow so that local +x points at the target;
// the trail sits behind it.
constexpr Vector2 kHeadSize{96, 96};
constexpr Vector2 kTrailSize{56, 56};
constexpr Vector3 kTrail1At{-70, 0, 0};
constexpr Vector3 kTrail2At{-116, 0, 0};
// Replaces the alpha of the arrow's colour on the trail; the head keeps the alpha it is given.
constexpr float kTrailAlpha = 0.6f;
constexpr int kPictureSize = 64;

// White pictures pointing along +x, tinted by their image's colour; a dark rim keeps them
// readable over any theme.
engine::TexturePtr HeadPicture() {
    using namespace engine::IconShapes;
    static const engine::TexturePtr picture = [] {
        const std::vector<Vector2> head{{0.95f, 0}, {-0.2f, 0.8f}, {-0.2f, 0.3f}, {-0.9f, 0.3f},
                                        {-0.9f, -0.3f}, {-0.2f, -0.3f}, {-0.2f, -0.8f}};
        std::vector<Vector2> inner;
        // Shrinks the outline towards the origin and nudges it forward: the tip goes from 0.95 to
        // 0.761 and the tail from -0.9 to -0.682, so a dark rim of about 0.2 shows at both ends.
        for (const Vector2& p : head) inner.push_back(p * 0.78f + Vector2{0.02f, 0});
        // The dark shape has to be filled first; the white one would vanish under it.
        return engine::IconPainter(kPictureSize)
            .Fill(Polygon(head), {0.1f, 0.1f, 0.12f, 0.85f})
            .Fill(Polygon(inner), Color::white())
            .Render("arrow head");
    }();
    return picture;
}

engine::TexturePtr ChevronPicture() {
    using namespace engine::IconShapes;
    static const engine::TexturePtr picture = [] {
        // Two slanted arms, each 0.4 wide along x, meeting at the tip (0.7, 0) with the notch at
        // (0.3, 0). It has no dark rim.
        return engine::IconPainter(kPictureSize)
            .Fill(Polygon({{0.7f, 0}, {-0.2f, 0.8f}, {-0.6f, 0.8f}, {0.3f, 0}, {-0.6f, -0.8f}, {-0.2f, -0.8f}}),
                  Color::white())
            .Render("arrow chevron");
    }();
    return picture;
}

// The trail creeps towards the head and back.
engine::ControllerPtr ArrowController() {
    static const engine::ControllerPtr controller = [] {
        constexpr float kLength = 0.8f;
        constexpr Vector3 kCreep{10, 0, 0};
        // Trail1 goes from -70 to -60 at 0.4 s and is back at -70 at 0.8 s; Trail2 keeps the same
        // 46 units behind it. First and last keys are equal, so the loop doesn't jump. The head
        // has no keys, which leaves its placing and turning to the pointer component.
        engine::ClipPtr pulse = engine::AnimationClipBuilder("ArrowPulse", kLength)
                                    .Position("Trail1", 0, kTrail1At)
                                    .Position("Trail1", kLength / 2, kTrail1At + kCreep)
                                    .Position("Trail1", kLength, kTrail1At)
                                    .Position("Trail2", 0, kTrail2At)
                                    .Position("Trail2", kLength / 2, kTrail2At + kCreep)
                                    .Position("Trail2", kLength, kTrail2At)
                                    .Build();
        engine::AnimatorControllerBuilder arrow("pointer arrow");
        arrow.State("Pulse", pulse).Loop();
        return arrow.Build();
    }();
    return controller;
}

engine::Image* AddPicture(GameObject* object, const Color& color, const engine::TexturePtr& sprite) {
    auto* picture = object->AddComponent<engine::Image>();
    picture->sprite = sprite;
    picture->color = color;
    picture->raycastTarget = false;  // never in the way of the joystick
    return picture;
}

// `color` is a copy, so the new alpha doesn't reach the caller's colour.
engine::Image* AddTrail(GameObject* arrow, std::string name, const Vector3& at, Color color) {
    GameObject* trail = engine::CreateUiObject(std::move(name), arrow->transform(), kTrailSize);
    trail->transform()->SetLocalPosition(at);
    color.a = kTrailAlpha;
    return AddPicture(trail, color, ChevronPicture());
}

GameObject* BuildArrow(const std::string& name, const Color& color) {
    GameObject* arrow = GameObject::CreateTemplate(name);
    engine::RectTransform::Of(arrow)->SetSize(kHeadSize);
    auto* pointer = arrow->AddComponent<ArrowPointerController>();
    // On the root, because the clip's paths name the root's direct children.
    arrow->AddComponent<engine::Animator>(ArrowController());
    pointer->ArrowImg = AddPicture(arrow, color, HeadPicture());
    pointer->ArrowImg2nd = AddTrail(arrow, "Trail1", kTrail1At, color);
    pointer->ArrowImg3rd = AddTrail(arrow, "Trail2", kTrail2At, color);
    return arrow;
}

}  // namespace

GameObject* BuildGemArrowTemplate() { return BuildArrow("ArrowGem", {0.3f, 1.0f, 0.85f}); }

GameObject* BuildEnemyArrowTemplate() { return BuildArrow("ArrowEnemy", {1.0f, 0.3f, 0.25f}); }
