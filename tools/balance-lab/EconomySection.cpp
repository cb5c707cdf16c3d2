/*
 * Follows the gems and coins of each simulated player through their runs and sums them per band of
 * levels. MoneyOf turns one run into income by source and spending; the main loop adds that to the
 * run's band and to its player's ledger. Afterwards the ledgers are shifted to meet the saved
 * balances, which gives the balance percentiles. The result is two charts and three tables, plus a
 * flag when players earn gems with every upgrade maxed.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <map>

#include "Aggregations.h"
#include "Stats.h"

namespace lab {

namespace {

constexpr int kGemsPerPickup = 10;
constexpr int kFiveFold = 5;

// The values index the income arrays, the names below and the chart series, so a new source goes
// before kSourceCount and its name in the same place in kSourceNames.
enum Source { kReward, kTimeBonus, kPickups, kFiveFoldVideo, kWheel, kDaily, kSourceCount };
constexpr std::array<const char*, kSourceCount> kSourceNames{"reward",          "time bonus", "pickups",
                                                             "five-fold video", "wheel",      "daily"};

// The money of one run. Coins are kept apart from the gem sources, so Income() and the ledgers
// leave them out.
struct RunMoney {
    std::array<int, kSourceCount> income{};
    int coins = 0;
    int spent = 0;
    int Income() const {
        int sum = 0;
        for (const int gems : income) sum += gems;
        return sum;
    }
};

// A win with Reward 50 and 20 seconds left earns 50 and 20, and a paid five-fold video adds 5 * 70
// = 350 on top of them. Pickups, wheel and daily gems count for lost runs too. A win whose level
// row is unknown gets no reward or time bonus.
RunMoney MoneyOf(const PlayedRun& run) {
    RunMoney m;
    const RunLine& line = run.line();
    if (line.won && run.level) {
        m.income[kReward] = run.level->Reward;
        m.income[kTimeBonus] = line.secondsLeft;
        if (run.record->analytics.fiveFoldPaid)
            m.income[kFiveFoldVideo] = kFiveFold * (run.level->Reward + line.secondsLeft);
    }
    m.income[kPickups] = kGemsPerPickup * line.gems;
    for (const std::string& reward : line.rewards) {
        m.income[kWheel] += RewardAmount(reward, "wheel:gems+");
        m.income[kDaily] += RewardAmount(reward, "daily:gems+");
        m.coins += RewardAmount(reward, "chest:coins+");
    }
    m.spent = run.record->analytics.gemsSpentOnUpgrades;
    return m;
}

// True only when every upgrade in the run's summary line has reached `lastLevel`; one lagging
// upgrade is enough to make it false.
bool AllMaxed(const PlayedRun& run, int lastLevel) {
    return std::all_of(std::begin(run.line().upgrades), std::end(run.line().upgrades),
                       [lastLevel](int level) { return level >= lastLevel; });
}

// Sums over all players for one band; they are divided by the number of players only when the rows
// are written.
struct BandMoney {
    std::array<double, kSourceCount> income{};
    double coins = 0, spent = 0, incomeWhenMaxed = 0;
    int runs = 0, runsMaxed = 0;
    std::map<std::size_t, int> balanceAtEnd;  // per player: the ledger after its last run in the band
};

// Carried from run to run, across bands. `ledger` is logged income less purchases and starts at 0,
// so it can differ from the real balance.
struct PlayerMoney {
    int ledger = 0;
    int bankedAfterMaxed = 0;
    bool maxed = false;
    std::array<int, 3> levelMaxed{0, 0, 0};  // level number where each upgrade was first at its last row
};

LabTable UpgradeTable(const std::vector<PlayerMoney>& players) {
    static constexpr std::array<const char*, 3> kUpgrades{"hit points", "damage", "booster"};
    LabTable table{"upgrades", "Where each upgrade maxes", {"upgrade", "players maxed", "median level maxed"}, {}};
    for (std::size_t u = 0; u < kUpgrades.size(); ++u) {
        std::vector<double> levels;
        for (const PlayerMoney& p : players) {
            // 0 means never maxed, so the median covers only the players who got there.
            if (p.levelMaxed[u] > 0) levels.push_back(p.levelMaxed[u]);
        }
        table.rows.push_back(
            {kUpgrades[u], fmt::format("{} of {}", levels.size(), players.size()), Cell(Median(levels))});
    }
    return table;
}

}  // namespace

ReportSection EconomySection(const PlayedRuns& played, std::vector<std::string>& flags) {
    const std::size_t playerCount = played.players->size();
    std::vector<BandMoney> bands(static_cast<std::size_t>(played.bandCount));
    std::vector<PlayerMoney> players(playerCount);
    int wheelUpgradePrizes = 0, wheelUpgradesRaised = 0;
    // Ledgers, first maxed levels and band-end balances all build on the runs before, so each
    // player's runs must come in the order played.
    for (const PlayedRun& run : played.runs) {
        const RunMoney m = MoneyOf(run);
        BandMoney& b = bands[static_cast<std::size_t>(run.band)];
        PlayerMoney& p = players[run.player];
        for (std::size_t s = 0; s < kSourceCount; ++s) b.income[s] += m.income[s];
        b.coins += m.coins;
        b.spent += m.spent;
        ++b.runs;
        const bool maxed = AllMaxed(run, played.lastUpgradeLevel);
        b.runsMaxed += maxed;
        // Counts the income of each run whose line shows all upgrades maxed, the first such run
        // included.
        if (maxed) b.incomeWhenMaxed += m.Income();
        for (std::size_t u = 0; u < 3; ++u) {
            // Set once and then left alone, so it keeps the level of the first run that shows the
            // upgrade at its last row.
            if (p.levelMaxed[u] == 0 && run.line().upgrades[u] >= played.lastUpgradeLevel)
                p.levelMaxed[u] = run.levelNumber;
        }
        // Tested before `p.maxed` is updated, so the run that first shows everything maxed is not
        // banked. With maxed runs netting 30, 40 and 50, the player banks 90.
        if (p.maxed) p.bankedAfterMaxed += m.Income() - m.spent;
        p.maxed = p.maxed || maxed;
        p.ledger += m.Income() - m.spent;
        // Overwritten by each run, so the last one in the band stays. A player with no run in a
        // band has no entry there and doesn't weigh on its percentiles.
        b.balanceAtEnd[run.player] = p.ledger;
        wheelUpgradePrizes += run.record->analytics.wheelUpgradePrizes;
        wheelUpgradesRaised += run.record->analytics.wheelUpgradesRaised;
    }

    LabTable income{"economy", "Economy per band (income and purchases: gems per player)", {"levels"}, {}};
    for (const char* name : kSourceNames) income.columns.emplace_back(name);
    for (const char* name :
         {"chest coins", "purchases", "balance p10", "balance median", "balance p90", "% runs all maxed"}) {
        income.columns.emplace_back(name);
    }
    Chart incomeChart{"Income by source per band (gems per player)", "gems", {}, {}};
    for (const char* name : kSourceNames) incomeChart.series.push_back({name, {}});
    // Comes right after the sources, which puts it at index kSourceCount, where the band loop
    // fills it.
    incomeChart.series.push_back({"purchases", {}});
    Chart balanceChart{
        "Balance at the end of each band (gems)", "gems", {}, {{"p10", {}}, {"median", {}}, {"p90", {}}}};
    // Divides by all players, including those who never reached a band, so sums in late bands
    // shrink as players drop out. With no players it is 0 rather than a division by zero.
    const double perPlayer = playerCount > 0 ? 1.0 / static_cast<double>(playerCount) : 0;
    std::vector<std::string> idleBands;  // most runs played with every upgrade maxed
    double idleIncome = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandMoney& b = bands[i];
        const std::string band = BandName(static_cast<int>(i));
        std::vector<std::string> row{band};
        incomeChart.labels.push_back(band);
        balanceChart.labels.push_back(band);
        for (std::size_t s = 0; s < kSourceCount; ++s) {
            row.push_back(Cell(b.income[s] * perPlayer));
            incomeChart.series[s].values.push_back(b.income[s] * perPlayer);
        }
        incomeChart.series[kSourceCount].values.push_back(b.spent * perPlayer);
        // The ledger misses what no output reports (the first start's gift, the tutorial's
        // upgrades, both in the first levels); each player's is set so it ends on the saved balance.
        std::vector<double> balances;
        for (const auto& [player, ledger] : b.balanceAtEnd) {
            // Shifts the whole ledger by one amount per player. With 300 after this band, 500
            // after the last run and 620 saved, the shift is 120 and this band ends on 420, while
            // the player's last band ends on 620.
            balances.push_back(ledger + (*played.players)[player].storedDiamonds - players[player].ledger);
        }
        const double p10 = Percentile(balances, 10), p50 = Median(balances), p90 = Percentile(balances, 90);
        balanceChart.series[0].values.push_back(p10);
        balanceChart.series[1].values.push_back(p50);
        balanceChart.series[2].values.push_back(p90);
        // The order must match the column names added after the sources above.
        for (const double value :
             {b.coins * perPlayer, b.spent * perPlayer, p10, p50, p90, Percent(b.runsMaxed, b.runs)}) {
            row.push_back(Cell(value));
        }
        income.rows.push_back(std::move(row));
        // Half the runs is enough: 2 of 4 qualifies. An empty band passes the first test as 0 >= 0
        // and is kept out by the second.
        if (b.runsMaxed * 2 >= b.runs && b.incomeWhenMaxed > 0) {
            idleBands.push_back(band);
            idleIncome += b.incomeWhenMaxed * perPlayer;
        }
    }

    if (!idleBands.empty()) {
        flags.push_back(fmt::format("Income with nothing left to buy: {:.0f} gems a player earned with every upgrade "
                                    "maxed, on levels {}",
                                    idleIncome, fmt::join(idleBands, ", ")));
    }

    std::vector<double> banked, coins, unlogged;
    for (std::size_t i = 0; i < playerCount; ++i) {
        const PlayerRecord& record = (*played.players)[i];
        // Only players who maxed everything take part, so the size of `banked` is also their
        // number in the table below. One who got there on the last run counts with 0.
        if (players[i].maxed) banked.push_back(players[i].bankedAfterMaxed);
        coins.push_back(record.storedCoins);
        // The same shift that the balances above received, shown so that the size of the unlogged
        // part is visible.
        unlogged.push_back(record.storedDiamonds - players[i].ledger);
    }
    std::vector<double> stored;
    for (const PlayerRecord& record : *played.players) stored.push_back(record.storedDiamonds);
    LabTable totals{"economy-totals", "Economy over the whole run", {"measure", "value"}, {}};
    // A prize that raised no level counts as wasted: 8 prizes with 6 raised leave 2, or 25 %.
    totals.rows = {
        {"saved gems at the end, median", Cell(Median(stored))},
        {"saved gems at the end, p90", Cell(Percentile(stored, 90))},
        {"gems banked after every upgrade maxed, median", Cell(Median(banked))},
        {"players with every upgrade maxed", fmt::format("{} of {}", banked.size(), playerCount)},
        {"wheel upgrade prizes", Cell(wheelUpgradePrizes)},
        {"wheel upgrade prizes on a maxed upgrade", Cell(wheelUpgradePrizes - wheelUpgradesRaised)},
        {"wheel upgrade prizes wasted %", Cell(Percent(wheelUpgradePrizes - wheelUpgradesRaised, wheelUpgradePrizes))},
        {"chest coins never spendable, median saved", Cell(Median(coins))},
        {"saved gems less logged flows, median (start gift, tutorial)", Cell(Median(unlogged))},
    };
    return {"Economy", {incomeChart, balanceChart}, {income, UpgradeTable(players), totals}};
}

}  // namespace lab
