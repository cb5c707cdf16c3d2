#include "scenes/feedback/CameraShake.h"

#include "flow/GameManager.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

void CameraShake::Shake(float seconds, float amplitude) {
    if (!body) {
        const GameManager* manager = GameManager::Instance();
        if (manager && manager->virtualCamera) body = manager->virtualCamera->GetComponent<engine::VirtualCameraBody>();
    }
    if (!body) return;
    if (left_ <= 0) rest_ = body->followOffset;  // a shake during a shake keeps the first rest
    seconds_ = seconds;
    left_ = seconds;
    amplitude_ = amplitude;
}

void CameraShake::LateUpdate() {
    if (left_ <= 0 || !body) return;
    left_ = std::max(0.0f, left_ - engine::Time::unscaledDeltaTime);
    if (left_ == 0) {
        body->followOffset = rest_;
        return;
    }
    // Two unrelated frequencies per axis read as a shake, dying away linearly.
    const float t = engine::Time::unscaledTime;
    const float a = amplitude_ * left_ / seconds_;
    body->followOffset = rest_ + engine::Vector3{a * std::sin(t * 61.0f), a * std::sin(t * 47.0f + 1.3f), 0};
}
