#pragma once
// The facade through which every screen asks for a rewarded video. The latest request's
// callbacks receive the outcome; a request while no video is available shows a message instead
// and calls neither.
#include "platform/ads/AdRecords.h"
#include "platform/ads/AdSdk.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

class ControlAds : public engine::Cloneable<ControlAds> {
public:
    static inline engine::Ref<ControlAds> instance;

    std::function<void(engine::AdPlacement)> comple;
    std::function<void(engine::AdError)> close;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowVideoAds(std::function<void(engine::AdPlacement)> onComplete, std::function<void(engine::AdError)> onClose);

private:
    std::vector<std::function<void()>> unsubscribe_;
};
