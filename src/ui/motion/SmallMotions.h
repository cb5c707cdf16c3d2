#pragma once
// One-job helpers: a constant spin, a hide after 5 s, a self-hiding message, a click that closes
// a dialog and a toggle that switches between two panels.
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

#include <string>

class AutoRound : public engine::Cloneable<AutoRound> {
public:
    bool isRound = false;
    float speed = 30.0f;                      // degrees per second along `velocity`
    engine::Vector3 velocity{0, 0, -1};

    void OnEnable() override;  // faces the world axes again
    void Update() override;
};

class AutoHidenObject : public engine::Cloneable<AutoHidenObject> {
public:
    void Start() override;  // once in the component's life
    void DisableGameOject();
};

// A short message; a pooled one counts as free again once it has hidden itself.
class CanvasMessage : public engine::Cloneable<CanvasMessage> {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> txtText;
    float timeDisable = 1.2f;

    void OnEnable() override;
    void ShowText(const std::string& text);
    void DisableObject();
};

class OnPointerClickCloseDialog : public engine::Cloneable<OnPointerClickCloseDialog>,
                                  public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> dialog;  // may be empty

    void OnPointerClick(const engine::PointerEventData& event) override;
};

// Shows `Menu` while its toggle is on and `Panel` while it is off.
class SwitchPanels : public engine::Cloneable<SwitchPanels> {
public:
    engine::Ref<engine::GameObject> Menu;
    engine::Ref<engine::GameObject> Panel;

    void Awake() override;
    void OnToggleClick(bool isActive);
};
