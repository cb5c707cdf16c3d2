#include "map/MapSetup.h"

MapSetup::MapSetup(const MapSetup& other) : Cloneable(other), posEnemy(other.posEnemy) {}
