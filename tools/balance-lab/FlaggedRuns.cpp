/*
 * Picks out the runs worth replaying, lists them with a replay command and deletes the recordings
 * that hold none of them. FindFlaggedRuns must come first, as both the table and the deletion work
 * from its list. Finished runs are judged by their summary lines, and sessions stuck in a run by
 * their `unended` text.
 */
#include "FlaggedRuns.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>
#include <system_error>

namespace lab {

namespace {

// The levels won at least once by any player. It takes a full pass over the runs before judging
// the first, since a later player may still win a level.
std::set<int> LevelsWon(const PlayedRuns& played) {
    std::set<int> won;
    for (const PlayedRun& run : played.runs) {
        if (run.line().won) won.insert(run.levelNumber);
    }
    return won;
}

// A run can collect several flags. Each run of a level nobody won is flagged, so one such level
// can yield as many rows as it had attempts.
std::vector<std::string> FlagsOf(const PlayedRun& run, const std::set<int>& levelsWon) {
    std::vector<std::string> flags;
    if (!run.line().won && run.line().reason == "time_up" && run.GemsShort() == 1)
        flags.push_back("time-out one gem short");
    if (!levelsWon.contains(run.levelNumber)) flags.push_back(fmt::format("level {} never won", run.levelNumber));
    if (run.line().reason == "cut_off") flags.push_back("run cut off");
    return flags;
}

// A path as one shell word, so the printed command can be pasted as it stands.
std::string ShellWord(const std::string& text) {
    if (text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./+=:,@") ==
        std::string::npos)
        return text;
    // Inside single quotes the shell takes everything literally except the quote itself, which has
    // to close, be escaped and reopen: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::vector<FlaggedRun> FindFlaggedRuns(const PlayedRuns& played) {
    const std::set<int> levelsWon = LevelsWon(played);
    std::vector<FlaggedRun> flagged;
    for (const PlayedRun& run : played.runs) {
        const std::vector<std::string> flags = FlagsOf(run, levelsWon);
        if (flags.empty()) continue;
        const PlayerRecord& player = (*played.players)[run.player];
        // The session index is checked by at(), which throws if the record names a session the
        // player doesn't have.
        flagged.push_back({fmt::format("{}", fmt::join(flags, ", ")), player.seed, run.levelNumber,
                           player.sessions.at(static_cast<std::size_t>(run.record->session)).recording,
                           run.record->runInSession});
    }
    // These runs never ended, so they are found through their sessions instead, and follow all the
    // finished ones in the list.
    for (const PlayerRecord& player : *played.players) {
        for (const SessionRecord& session : player.sessions) {
            if (session.unended.empty()) continue;
            // The stuck run comes after those that ended: with 3 ended, it is the 4th in the
            // recording. Level 0 is shown as "-" in the table.
            flagged.push_back({"never ended: " + session.unended, player.seed, 0, session.recording,
                               session.runsEnded + 1});
        }
    }
    return flagged;
}

LabTable FlaggedRunsTable(const std::vector<FlaggedRun>& flagged, const std::filesystem::path& game) {
    LabTable table{"flagged-runs", "Recordings of flagged runs", {"flag", "seed", "level", "recording", "run", "replay"},
                   {}};
    for (const FlaggedRun& run : flagged) {
        table.rows.push_back({run.flag, std::to_string(run.seed), run.level == 0 ? "-" : std::to_string(run.level),
                              run.recording.string(), std::to_string(run.run),
                              ShellWord(game.string()) + " --replay " + ShellWord(run.recording.string())});
    }
    return table;
}

std::string DeleteUnflaggedRecordings(const std::vector<PlayerRecord>& players,
                                      const std::vector<FlaggedRun>& flagged) {
    // Recordings are matched by path, so one flagged run keeps the whole recording of its session.
    // `flagged` has to cover all of `players`, or recordings still wanted are deleted.
    std::set<std::filesystem::path> kept;
    for (const FlaggedRun& run : flagged) kept.insert(run.recording);
    std::string firstError;
    for (const PlayerRecord& player : players) {
        for (const SessionRecord& session : player.sessions) {
            if (kept.contains(session.recording)) continue;
            std::error_code ec;
            // With an error code, remove() doesn't throw, and a file that is already gone is no
            // error. The loop goes on after a failure, so one stubborn file doesn't keep the
            // others.
            std::filesystem::remove(session.recording, ec);
            if (ec && firstError.empty()) firstError = session.recording.string() + ": " + ec.message();
        }
    }
    return firstError;
}

}  // namespace lab
