/*
 * Runs fill, fade and outline tweens side by side on a live UI scene, stepping frames by hand to
 * check the start values, the completion callback and what happens when the widget is destroyed
 * midway.
 */
#include "UiTestKit.h"

#include "platform/ui/Outline.h"
#include "platform/ui/UiTweens.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::UiScene;

TEST(UiTweens, WidgetValuesTweenFromWhereTheyAreWhenTheTweenBegins) {
    UiScene s;
    Image* bar = s.MakeImage("bar", s.MakeCanvas()->transform(), {200, 20});
    auto* outline = bar->gameObject()->AddComponent<Outline>();
    outline->effectColor = {0, 0, 0, 0.5f};
    bar->color = {1, 0, 0, 1};
    bool filled = false;
    Tweens::Fill(bar, 0.0f, 0.1f).SetDelay(0.04f).OnComplete([&] { filled = true; });
    Tweens::Fade(bar, 0.0f, 0.1f);
    Tweens::OutlineColor(outline, {1, 1, 1, 0}, 0.1f);
    s.Frame();
    bar->fillAmount = 0.5f;  // changed during the delay: the fill starts from here
    s.Frame();
    s.Frame();
    s.Frame();
    // Four frames of 0.02 s make 0.08 s; 0.04 s went on the delay, so the fill is 0.4 of the way
    // from 0.5 to 0, at 0.3.
    EXPECT_NEAR(bar->fillAmount, 0.5f * (1 - 0.4f), 1e-4);
    EXPECT_FALSE(filled);
    s.Frame();
    s.Frame();
    s.Frame();
    s.Frame();
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
    EXPECT_TRUE(filled);
    EXPECT_EQ(bar->color, (Color{1, 0, 0, 0}));  // the fade leaves the colour alone
    EXPECT_EQ(outline->effectColor, (Color{1, 1, 1, 0}));

    Tweens::GraphicColor(bar, Color::white(), 0.1f).OnComplete([] { FAIL() << "gone widgets stop silently"; });
    Destroy(bar->gameObject());
    for (int i = 0; i < 10; ++i) s.Frame();
    EXPECT_EQ(s.world.tweens().runningCount(), 0u);
}
