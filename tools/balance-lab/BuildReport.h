#pragma once
// The whole report of one simulation: its flags first, then the sections.
#include <string>
#include <vector>

#include "PlayerRecord.h"
#include "Report.h"
#include "data/GameTables.h"

namespace lab {

Report BuildReport(const std::vector<PlayerRecord>& players, const GameTables& tables, std::string title,
                   std::vector<std::string> about);

}  // namespace lab
