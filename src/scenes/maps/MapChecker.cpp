/*
 * Passes one problem list through the layout, placement, reach and visibility checks in turn;
 * nothing is tested between them, so one run can report from all four.
 */
#include "scenes/maps/MapChecker.h"

#include "scenes/maps/MapLayoutChecks.h"
#include "scenes/maps/MapPlacementChecks.h"
#include "scenes/maps/MapReachChecks.h"
#include "scenes/maps/MapVisibilityChecks.h"

std::vector<std::string> CheckMap(const MapFile& map, int mapId, const std::vector<DataLevel>& levels) {
    std::vector<std::string> problems;
    CheckLayout(map, mapId, levels, problems);
    CheckPlacement(map, mapId, problems);
    CheckReach(map, mapId, problems);
    CheckVisibility(map, problems);
    return problems;
}
