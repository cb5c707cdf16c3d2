/*
 * Publishes the component through Instance; a later one's Awake replaces the earlier.
 */
#include "core/DataGame.h"

void DataGame::Awake() { Instance = this; }
