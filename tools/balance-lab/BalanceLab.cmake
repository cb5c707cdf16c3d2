# The balance lab: its parts as a library (the tests check them against the game's own outputs)
# and the tool, built as tools/balance-lab beside the other tools.
set(balance_lab_sources
  AnalyticsLog.cpp BotHealthSection.cpp BuildReport.cpp ChildProcess.cpp CompareReports.cpp EconomySection.cpp
  FlaggedRuns.cpp GroupSection.cpp HitsSection.cpp HtmlPage.cpp LabOptions.cpp LevelSection.cpp LossSection.cpp
  PlayedRuns.cpp PlayerPool.cpp PlayerRecord.cpp PlayerSimulation.cpp ReportFiles.cpp RunPlan.cpp Stats.cpp
  SummaryLine.cpp SvgChart.cpp TableText.cpp TablesPayload.cpp)
list(TRANSFORM balance_lab_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(balance_lab STATIC ${balance_lab_sources})
target_include_directories(balance_lab PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(balance_lab PUBLIC vaulter_scenes SQLite::SQLite3 CLI11::CLI11 Threads::Threads)

add_executable(balance-lab ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(balance-lab PRIVATE balance_lab)
add_dependencies(balance-lab vaulter)
