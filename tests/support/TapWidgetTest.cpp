// TapWidget reaches a widget the way a finger does: through Input and the UI's pointer dispatch.
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneTest.h"

#include <string>
#include <vector>

namespace {

class Taps : public test_kit::SceneTest {
protected:
    Taps() { canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>()->transform(); }

    // A button of 120 × 60 whose centre sits `x` right of the screen's centre; it logs its clicks.
    engine::GameObject* Button(const std::string& name, float x) {
        engine::GameObject* object = engine::CreateUiObject(name, canvas, {120, 60});
        object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, 0});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>()->onClick.AddListener([this, name] { clicked.push_back(name); });
        return object;
    }

    engine::Transform* canvas = nullptr;
    std::vector<std::string> clicked;
};

}  // namespace

TEST_F(Taps, ClicksTheNamedButtonOnly) {
    Button("Play", -100);
    Button("Shop", 100);
    ASSERT_TRUE(TapWidget("Shop"));
    ASSERT_TRUE(TapWidget("Play"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Shop", "Play"}));
}

TEST_F(Taps, WhatIsDrawnOnTopTakesTheTap) {
    Button("Play", 0);
    Button("Cover", 0);  // later sibling: drawn over Play
    ASSERT_TRUE(TapWidget("Play"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Cover"}));
}

TEST_F(Taps, FailsForAWidgetThatIsNotUp) {
    Button("Play", 0)->SetActive(false);
    EXPECT_FALSE(TapWidget("Play"));
    EXPECT_FALSE(TapWidget("Nowhere"));
    engine::GameObject::Create("NotAWidget");
    EXPECT_FALSE(TapWidget("NotAWidget"));
    EXPECT_TRUE(clicked.empty());
}
