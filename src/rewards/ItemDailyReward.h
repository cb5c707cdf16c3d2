#pragma once
// One day tile of the daily-gift dialog (fields only; the dialog fills them).
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemDailyReward : public engine::Cloneable<ItemDailyReward> {
public:
    int isDay = 0;  // the tile's position in the gift list
    engine::Ref<engine::GameObject> objToday;
    engine::Ref<engine::GameObject> iconReceived;  // the claimed mark
    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> iconCharacter;  // a costume not owned yet
    engine::Ref<engine::GameObject> effect;         // the claim's burst
};
