#pragma once
// Dresses a character model by switching its costume objects: the one of the id shows, the others
// hide; the base body shows under every costume but 7 and 8, which cover it whole.
#include "core/BehaviourSingleton.h"
#include "platform/scene/GameObject.h"

#include <vector>

class ChangeCostumePlayer : public BehaviourSingleton<ChangeCostumePlayer> {
public:
    std::vector<engine::Ref<engine::GameObject>> costumes;  // by costume id
    engine::Ref<engine::GameObject> skinDefault;            // the base body

    void Start() override;
    void ChangeCostume(int id);

    // Every costume grant ends here, once the costume is saved as the current one: the level's
    // runner (the main screen's model, the shop's preview) puts it on at once, and the next level
    // dresses from the save.
    static void WearNow();
};
