/*
 * Sets up a camera, a canvas with the title, and a progress bar made of two images in the same
 * place. The bar is a timed animation over the given wait: it does not measure loading and does
 * not start the next scene.
 */
#include "scenes/LoadingScreen.h"

#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBackdrop{0.10f, 0.12f, 0.22f};
constexpr Color kBarTrack{0.22f, 0.25f, 0.40f};
constexpr Color kBarFill{1.00f, 0.72f, 0.20f};

// Track and fill both come from here, so they share one size and position and the fill covers the
// track exactly when full.
engine::Image* Bar(engine::Transform* parent, const char* name, Color color) {
    GameObject* object = engine::CreateUiObject(name, parent, {700, 44});
    object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -420});
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

}  // namespace

void BuildLoadingScreen(float waitSeconds) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->backgroundColor = kBackdrop;

    engine::Transform* canvas = GameObject::Create("LoadingCanvas")->AddComponent<engine::Canvas>()->transform();
    GameObject* title = engine::CreateUiObject("Title", canvas, {1000, 220});
    title->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 200});
    auto* text = title->AddComponent<engine::Text>();
    text->text = "VAULTER";
    text->fontSize = 150;
    text->color = kBarFill;

    // The track is made before the fill, which has to lie over it.
    Bar(canvas, "BarTrack", kBarTrack);
    engine::Image* fill = Bar(canvas, "BarFill", kBarFill);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    // Starts empty, because the tween below only names its end value, 1, and the time to get
    // there.
    fill->fillAmount = 0.0f;
    engine::Tweens::Fill(fill, 1.0f, waitSeconds);
}
