/*
 * Plays one player's sessions in order, each as a child process on the same data directory, and
 * collects the results in a PlayerRecord. The directory is emptied and the payload installed once,
 * before the first session, so what the game saves carries on from one session to the next. After
 * each session its output and its part of the analytics log are parsed and added, and the stored
 * balances are read at the end.
 */
#include "PlayerSimulation.h"

#include <fstream>
#include <sstream>

#include "ChildProcess.h"

namespace lab {

namespace {

// A level run ends within a second of wall time here; a game that prints no summary line for
// this long has stopped on a screen it never leaves.
constexpr auto kStallTime = std::chrono::seconds(60);

// Reads from a byte offset to the end of the file. A file that cannot be opened gives an empty
// text, the same as a session that wrote nothing.
std::string ReadFrom(const std::filesystem::path& file, std::streamoff offset) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    in.seekg(offset);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::vector<int> PriceColumn(const TablesPayload& payload) {
    std::vector<int> prices;
    for (const DataUpGrade& row : payload.tables.upgradeData) prices.push_back(row.Price);
    return prices;
}

}  // namespace

PlayerRecord SimulatePlayer(const SimulationSetup& setup, const PlayerPlan& plan, const std::filesystem::path& dataDir,
                            std::atomic<int>& levelRunsDone) {
    PlayerRecord player;
    player.seed = plan.seed;
    // Saves and logs of an earlier simulation in this directory would otherwise leak into this
    // one.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    InstallPayload(*setup.payload, dataDir);
    const std::filesystem::path analytics = dataDir / "analytics.jsonl";
    const std::vector<int> prices = PriceColumn(*setup.payload);

    for (std::size_t i = 0; i < plan.sessions.size(); ++i) {
        const Session& session = plan.sessions[i];
        std::error_code ec;
        // The analytics log is shared by all sessions, so its size is noted before the game
        // starts. If it holds 4000 bytes now, reading later starts at byte 4000 and sees only the
        // new session.
        const auto analyticsBefore = std::filesystem::exists(analytics, ec)
                                         ? static_cast<std::streamoff>(std::filesystem::file_size(analytics, ec))
                                         : std::streamoff{0};
        const std::string stem = "session-" + std::to_string(i + 1);
        const std::filesystem::path out = dataDir / (stem + ".out"), log = dataDir / (stem + ".log");
        SessionRecord record{dataDir / (stem + ".vrec"), 0, {}};
        const ChildExit exit =
            RunChild(SessionArgv(setup.game, dataDir, setup.ads, session, record.recording), out, log, kStallTime);
        std::vector<RunLine> lines = ParseRunLines(ReadFrom(out, 0));
        // Adds the planned number, not the lines found, so that the progress bar still reaches its
        // total when a session is cut short.
        levelRunsDone += session.levels;
        // Tested first, because a stalled game is killed and must not be counted as a failure as
        // well.
        if (exit.stalled) {
            ++player.sessionsStalled;
            record.unended = "no level run ended for a minute; see " + log.string();
        } else if (!exit.started || exit.signalled || exit.code != 0) {
            ++player.sessionsFailed;
            // exit.code holds the signal number when the game was killed by a signal, and the exit
            // code otherwise.
            record.unended = !exit.started    ? "could not start " + setup.game.string()
                             : exit.signalled ? "killed by signal " + std::to_string(exit.code)
                                              : "exit code " + std::to_string(exit.code);
            record.unended += "; see " + log.string();
        }
        // unended is empty after a good session, so this keeps the first real failure. It has to
        // run before the record is moved away.
        if (player.firstFailure.empty()) player.firstFailure = record.unended;
        if (static_cast<int>(lines.size()) < session.levels) ++player.sessionsCutShort;
        record.runsEnded = static_cast<int>(lines.size());
        player.sessions.push_back(std::move(record));
        AddSession(static_cast<int>(i), std::move(lines),
                   SliceByRun(ParseAnalytics(ReadFrom(analytics, analyticsBefore)), prices), player);
        // A game that cannot start, or was killed from outside, ends this player. After a stall or
        // a non-zero exit code the next session is still played.
        if (!exit.started || (exit.signalled && !exit.stalled)) break;
    }
    const std::string storeError = ReadStoredBalances(dataDir, player);
    // A store error is kept only if no session failed earlier, since the earlier failure may well
    // explain it.
    if (!storeError.empty() && player.firstFailure.empty()) player.firstFailure = storeError;
    return player;
}

}  // namespace lab
