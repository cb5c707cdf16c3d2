#include "RunPlan.h"

#include <fmt/format.h>

#include <chrono>

namespace lab {

namespace {

// Day one of every life; the sessions of a day spread from the morning to the evening, so the
// wheel's growing wait runs out between some of them and not others.
constexpr std::chrono::year_month_day kFirstDay{std::chrono::year{2027}, std::chrono::March, std::chrono::day{1}};
constexpr int kFirstHour = 8;
constexpr int kWakingHours = 14;
// A life's later sessions draw other numbers than its first: seed × this + session index.
constexpr unsigned long long kSessionSeedStride = 1000;

std::string ClockAt(int day, int play, int playsPerDay) {
    const std::chrono::year_month_day date{std::chrono::sys_days{kFirstDay} + std::chrono::days{day}};
    const int minutes = kFirstHour * 60 + play * kWakingHours * 60 / playsPerDay;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:00", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), minutes / 60,
                       minutes % 60);
}

}  // namespace

std::vector<PlayerPlan> PlanPlayers(const PlanOptions& options) {
    const int sessions = options.life.days * options.life.playsPerDay;
    std::vector<PlayerPlan> players;
    for (int seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
        PlayerPlan player{seed, {}};
        for (int i = 0; i < sessions; ++i) {
            const int levels = options.levels / sessions + (i < options.levels % sessions ? 1 : 0);
            if (levels == 0) continue;
            const unsigned long long sessionSeed =
                sessions == 1 ? static_cast<unsigned long long>(seed) : seed * kSessionSeedStride + i;
            player.sessions.push_back(
                {ClockAt(i / options.life.playsPerDay, i % options.life.playsPerDay, options.life.playsPerDay), levels,
                 sessionSeed});
        }
        players.push_back(std::move(player));
    }
    return players;
}

std::vector<std::string> SessionArgv(const std::filesystem::path& game, const std::filesystem::path& dataDir,
                                     const std::string& ads, const Session& session,
                                     const std::filesystem::path& recording) {
    return {game.string(),
            "--headless",
            "--autoplay",
            "--levels",
            std::to_string(session.levels),
            "--seed",
            std::to_string(session.seed),
            "--ads",
            ads,
            "--clock",
            session.clock,
            "--data-dir",
            dataDir.string(),
            "--record",
            recording.string()};
}

}  // namespace lab
