#pragma once
// What the player sees while the loading scene waits: the title and a bar that fills over the wait.
void BuildLoadingScreen(float waitSeconds);
