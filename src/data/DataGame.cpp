/*
 * Each instance publishes itself on Awake, replacing the one published before.
 */
#include "data/DataGame.h"

void DataGame::Awake() { Instance = this; }
