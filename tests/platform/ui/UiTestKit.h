#pragma once
// A world with a screen canvas, helpers to build widgets on it and to drive the pointer.
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "run/RunServices.h"

#include <string>
#include <vector>

namespace ui_test {

inline constexpr float kFrame = 0.02f;

// Input is global: each scene holds the run's services, which start and end it cleared.
class UiScene {
public:
    UiScene() = default;
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    engine::UiSystem& ui() { return engine::UiSystem::For(world); }
    void Frame() { world.Frame(kFrame); }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    // An image of `size` whose pivot sits at `anchoredPosition` from its anchor.
    engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                             engine::Vector2 anchoredPosition = {}, engine::Vector2 anchor = {0.5f, 0.5f}) {
        engine::GameObject* object = engine::CreateUiObject(name, parent, size);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetAnchors(anchor);
        rect->SetAnchoredPosition(anchoredPosition);
        return object->AddComponent<engine::Image>();
    }
    // A button that counts its clicks in `clicks[name]`.
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 anchoredPosition = {}, engine::Vector2 anchor = {0.5f, 0.5f}) {
        auto* button = MakeImage(name, parent, size, anchoredPosition, anchor)->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([this, name] { clicked.push_back(name); });
        return button;
    }

    // One frame with the pointer going down at a window pixel, one with it going up at another.
    void Press(engine::Vector2 window) {
        engine::Input::PointerDown(window);
        Frame();
    }
    void Drag(engine::Vector2 window) {
        engine::Input::PointerMove(window);
        Frame();
    }
    void Release(engine::Vector2 window) {
        engine::Input::PointerUp(window);
        Frame();
    }
    void Tap(engine::Vector2 window) {
        Press(window);
        Release(window);
    }
    engine::Vector2 PointOf(const engine::Component* widget) {
        return ui().WindowPointOf(*widget->GetComponent<engine::RectTransform>());
    }

    RunServices services;
    engine::World world;
    std::vector<std::string> clicked;
};

}  // namespace ui_test
