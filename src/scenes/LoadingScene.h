#pragma once
// Scene 0: the table holder and the remote loader (both kept across loads), and the loader that
// hands over to the game scene.
void BuildLoadingScene();
