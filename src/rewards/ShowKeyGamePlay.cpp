/*
 * Sets the pictures once, in Start; a key won later does not change the row.
 */
#include "rewards/ShowKeyGamePlay.h"

#include "data/PlayerprefSave.h"

void ShowKeyGamePlay::Start() {
    const int keys = PlayerprefSave::keyReward();
    for (size_t i = 0; i < keyRewards.size(); ++i) {
        if (keyRewards[i]) keyRewards[i]->sprite = static_cast<int>(i) < keys ? spKeyOn : spKeyOff;
    }
}
