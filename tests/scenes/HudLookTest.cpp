// What the player sees at the top of the shipped scene: the timer's digits clear of its bar and of
// the pills beside them, every gem icon inside its pill, and the pickups' badges kept off the
// main screen's close-up until the level runs.
#include "flow/GameManager.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAffine.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainScreenScene.h"
#include "ui/motion/DiamondUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::UiRect;

// An edge may overhang by up to 0.01 on any side, so rounding in the layout doesn't fail an icon
// that exactly fills its pill.
bool Inside(const UiRect& inner, const UiRect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// A gap on one axis is enough. There is no slack here: boxes that share an edge count as apart, so
// x 0 to 10 beside x 10 to 20 passes, and 0 to 10.1 fails if they also overlap in y.
bool Apart(const UiRect& a, const UiRect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

class HudLook : public MainScreenScene {
protected:
    // The level under way, its HUD up.
    void Playing() {
        Launch(0, 0);
        ASSERT_TRUE(TapWidget("BtnPlay"));
        // The same 4.7 s that the badge test reaches in two steps, 3.0 with the start banner still
        // up and then 1.7.
        Play(4.7f);
        ASSERT_EQ(GameManager::Instance()->gameState, GameState::GameStart);
    }

    // `local` (in the element's own space) on the canvas plane, laid out as the next frame draws it.
    UiRect OnCanvas(const GameObject& element, UiRect local) {
        // The returned point is dropped: the call is made for the layout it settles, so it must
        // come before the transform is read.
        engine::UiSystem::For(world).WindowPointOf(*element.GetComponent<engine::RectTransform>());
        const engine::UiAffine placement = engine::UiAffine::Of(*element.transform());
        // Mapping can swap the corners, as a negative scale does, so min and max are sorted again
        // below. Two opposite corners bound the element only while it isn't rotated.
        const engine::Vector2 a = placement.Map(local.min);
        const engine::Vector2 b = placement.Map(local.max);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    UiRect Rect(const GameObject& element) {
        return OnCanvas(element, element.GetComponent<engine::RectTransform>()->rect());
    }
    // A wrong child name fails the test with that name and yields a default rect, instead of
    // dereferencing null.
    UiRect Rect(const GameObject& parent, const std::string& child) {
        const engine::Transform* found = parent.transform()->Find(child);
        EXPECT_NE(found, nullptr) << child;
        return found ? Rect(*found->gameObject()) : UiRect{};
    }
    // Where the text's glyphs are drawn, with their shadow and outline.
    UiRect Glyphs(const engine::Text& text) {
        std::vector<engine::UiLocalQuad> quads;
        text.Populate(text.gameObject()->GetComponent<engine::RectTransform>()->rect(), quads);
        // Seeding from the first quad keeps the origin out of the box. With no quads, at(0)
        // throws, so an empty text can't pass as a tiny box.
        UiRect box{quads.at(0).min, quads.at(0).max};
        for (const engine::UiLocalQuad& quad : quads) {
            box = {{std::min(box.min.x, quad.min.x), std::min(box.min.y, quad.min.y)},
                   {std::max(box.max.x, quad.max.x), std::max(box.max.y, quad.max.y)}};
        }
        // The larger offset is applied on all four sides: a distance of (2, -3) grows the box by 3
        // each way. This happens in local space, before OnCanvas, so the outline scales with the
        // text.
        if (const auto* outline = text.gameObject()->GetComponent<engine::Outline>()) {
            const float reach = std::max(std::abs(outline->effectDistance.x), std::abs(outline->effectDistance.y));
            box = {{box.min.x - reach, box.min.y - reach}, {box.max.x + reach, box.max.y + reach}};
        }
        return OnCanvas(*text.gameObject(), box);
    }

    // The pickups' badges now in the level.
    std::vector<engine::MeshRenderer*> Badges() const {
        // Walks the scene depth first with its own stack. A badge is picked by its active object
        // and name, not by whether its renderer is enabled, so callers can check enabled() on
        // hidden ones too.
        std::vector<engine::MeshRenderer*> found;
        std::vector<engine::Transform*> open;
        for (GameObject* root : world.RootObjects()) open.push_back(root->transform());
        while (!open.empty()) {
            engine::Transform* at = open.back();
            open.pop_back();
            // Skips the whole subtree, since nothing under an inactive object is active.
            if (!at->gameObject()->activeInHierarchy()) continue;
            if (at->name() == "Emblem") found.push_back(at->gameObject()->GetComponent<engine::MeshRenderer>());
            for (engine::Transform* child : at->children()) open.push_back(child);
        }
        return found;
    }
};

}  // namespace

TEST_F(HudLook, TheTimersDigitsAndBarKeepClearOfEachOtherAndOfTheTopBar) {
    Playing();
    const UIController& ui = Ui();
    // The digits are measured by their drawn glyphs, because a text's rect can be larger or
    // smaller than what it shows.
    const UiRect digits = Glyphs(*ui.txtTime);
    const UiRect bar = Rect(*ui.fillTime->gameObject());
    struct Case {
        const char* what;
        UiRect a, b;
    };
    const Case cases[] = {
        {"digits and bar", digits, bar},
        {"digits and gem counter", digits, Rect(*ui.UIDiamond)},
        {"digits and level badge", digits, Rect(*ui.txtLevelGamePlay->transform()->parent()->gameObject())},
        {"bar and gem row", bar, Rect(*ui.diamondShow, "Back")},
    };
    for (const Case& c : cases) EXPECT_TRUE(Apart(c.a, c.b)) << c.what;
}

TEST_F(HudLook, EveryGemIconSitsInsideItsPill) {
    Playing();
    const UIController& ui = Ui();
    EXPECT_TRUE(Inside(Rect(*ui.posFlyDiamond), Rect(*ui.UIDiamond))) << "the gem counter";
    // Without a row the loop below would check nothing and still pass.
    ASSERT_FALSE(ui.diamondUIShow.empty());
    for (const auto& row : ui.diamondUIShow) {
        SCOPED_TRACE(row->name());
        const UiRect pill = Rect(*row, "Back");
        EXPECT_TRUE(Inside(Rect(*row->transform()->Find("EndIcon")->gameObject(), "Pop"), pill)) << "the row's icon";
        // Measures the parent, the slot around each entry, rather than the entry itself.
        for (const auto& lit : row->GetComponent<DiamondUI>()->OnDiamond) {
            EXPECT_TRUE(Inside(Rect(*lit->transform()->parent()->gameObject()), pill)) << "a slot";
        }
    }
}

TEST_F(HudLook, PickupBadgesStayOffTheMainScreenAndShowOnceTheLevelRuns) {
    Launch(0, 0);
    Play(1.5f);  // every pickup placed
    const std::vector<engine::MeshRenderer*> badges = Badges();
    ASSERT_FALSE(badges.empty());
    for (const engine::MeshRenderer* badge : badges) EXPECT_FALSE(badge->enabled()) << "on the main screen";
    ASSERT_TRUE(TapWidget("BtnPlay"));
    Play(3.0f);
    // Badges are collected afresh at each stage, so pickups activated or removed since the last
    // one are accounted for.
    for (const engine::MeshRenderer* badge : Badges()) EXPECT_FALSE(badge->enabled()) << "under the start banner";
    Play(1.7f);
    for (const engine::MeshRenderer* badge : Badges()) EXPECT_TRUE(badge->enabled()) << "in play";
}
