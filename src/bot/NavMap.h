#pragma once
// The layout of a map as the bot plans over it: boxes in world space, read from the map's
// colliders (see BotSceneView).
#include "platform/math/Vector.h"
#include "platform/physics/Bounds.h"

#include <vector>

struct NavMap {
    std::vector<engine::Bounds> playArea;  // the "boundMove" volumes: leaving them locks the player
    std::vector<engine::Bounds> walls;     // climbable boxes; their tops are walked on
    std::vector<engine::Bounds> blockers;  // solid boxes that are neither climbed nor stood on
    std::vector<engine::Bounds> vaults;    // "jump" zones: running in launches a vault
    std::vector<engine::Bounds> hazards;   // pickups that stun, slow or launch: gone round if possible
    std::vector<engine::Vector3> chasers;  // enemies after the player: given a wide berth
};
