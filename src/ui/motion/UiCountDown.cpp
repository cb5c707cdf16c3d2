/*
 * Each enable starts a coroutine that shows three digits, a second each, and then deactivates the
 * component's own object. For every digit it cancels the tweens of the one before, resets the
 * widgets, writes the number and starts the fades and the landing. The ids in digitTweens_ tie
 * these steps together: a tween whose id is not added there outlives its digit, because
 * StopDigitTweens cannot reach it.
 */
#include "ui/motion/UiCountDown.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

#include <string>

namespace {

using engine::Color;

constexpr int kDigits = 3;
// Delay and fade add up to kDigitSeconds (0.5 + 0.5 = 1.0), so a digit rests in full colour for
// half its time. A longer fade would be cut off by the next digit.
constexpr float kFadeDelaySeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLandSeconds = 0.2f;
constexpr float kDigitSeconds = 1.0f;
constexpr engine::Vector3 kBigScale{2, 2, 2};

constexpr Color Rgba(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Only the alpha drops: the image ends at 120/255, about 0.47, and the text at 200/255, about
// 0.78.
const Color kImageFaded = Rgba(255, 255, 255, 120);
const Color kTextFaded = Rgba(255, 255, 255, 200);
const Color kOutlineFaded = Rgba(0, 0, 0, 0);
const Color kOutlineRest = Rgba(0, 0, 0, 128);

// A colour fade of one widget's colour field, after the fade delay.
template <typename Widget>
engine::TweenSystem::Builder Fade(Widget* widget, Color Widget::*field, Color to) {
    // The start colour is read here, when the tween is built, not when the delay ends, so
    // ResetDigit has to run before FadeDigit.
    return engine::Tweens::Value(widget, widget->*field, to, kFadeSeconds,
                                 [widget = engine::Ref<Widget>(widget), field](const Color& c) {
                                     if (widget) widget.get()->*field = c;
                                 })
        .SetDelay(kFadeDelaySeconds);
}

}  // namespace

void UiCountDown::OnEnable() { StartCoroutine(CountDown()); }

engine::Coroutine UiCountDown::CountDown() {
    if (!timeCountDown) co_return;
    for (int i = 0; i < kDigits; ++i) {
        // The last digit's fades end as this one starts: stopped first, they cannot overwrite
        // the start state, so every digit lands big and fades from full colour.
        StopDigitTweens();
        ResetDigit();
        // Counts down from the loop index: i = 0 writes 3, i = 2 writes 1.
        if (auto* text = timeCountDown->gameObject()->GetComponent<engine::Text>()) text->text = std::to_string(kDigits - i);
        FadeDigit();
        digitTweens_.push_back(engine::Tweens::ScaleLocal(timeCountDown.get(), engine::Vector3::one(), kLandSeconds)
                                   .SetEase(engine::Ease::Linear));
        co_await engine::WaitForSeconds(kDigitSeconds);
    }
    StopDigitTweens();
    gameObject()->SetActive(false);
}

void UiCountDown::StopDigitTweens() {
    for (int id : digitTweens_) engine::Tweens::Cancel(id);
    digitTweens_.clear();
}

void UiCountDown::FadeDigit() {
    engine::GameObject* digit = timeCountDown->gameObject();
    if (transform()->childCount() > 1) {
        if (auto* image = transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>()) {
            // Graphic is spelled out because the image pointer and the member pointer would deduce
            // different types for Widget.
            digitTweens_.push_back(Fade<engine::Graphic>(image, &engine::Graphic::color, kImageFaded));
        }
    }
    if (auto* text = digit->GetComponent<engine::Text>()) {
        digitTweens_.push_back(Fade<engine::Graphic>(text, &engine::Graphic::color, kTextFaded));
    }
    if (auto* outline = digit->GetComponent<engine::Outline>()) {
        digitTweens_.push_back(Fade(outline, &engine::Outline::effectColor, kOutlineFaded));
    }
}

void UiCountDown::ResetDigit() {
    if (!timeCountDown) return;
    engine::GameObject* digit = timeCountDown->gameObject();
    timeCountDown->SetLocalScale(kBigScale);
    if (auto* text = digit->GetComponent<engine::Text>()) text->color = Color::white();
    if (transform()->childCount() > 1) {
        if (auto* image = transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>()) image->color = Color::white();
    }
    if (auto* outline = digit->GetComponent<engine::Outline>()) outline->effectColor = kOutlineRest;
}
