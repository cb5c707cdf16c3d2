#pragma once
// Scene 1: menu, level, shop and reward screens together. Reloaded for every level attempt.
void BuildGameScene();
