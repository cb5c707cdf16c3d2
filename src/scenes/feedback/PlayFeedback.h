#pragma once
// The game scene's feedback layer: what the player sees and hears when something happens in a
// level run (a pickup taken, a blow, a new chaser, a win, the last seconds). Each effect is a
// small component that watches the game's own state; none changes how the game plays.
#include "platform/scene/GameObject.h"

engine::GameObject* BuildPlayFeedback();
