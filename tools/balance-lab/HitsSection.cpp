/*
 * Groups the played runs into bands of levels and works out, for each band, the win rate and how
 * many blows it takes to lose or to catch the hunted enemy. One pass over the runs fills a tally
 * per band. A second pass takes medians, looks up the upgrade rows for the median levels and
 * divides hit points by damage. NaN stands for a value that cannot be worked out and is carried
 * through to the table and chart.
 */
#include <algorithm>
#include <cmath>

#include "Aggregations.h"
#include "Stats.h"

namespace lab {

namespace {

struct BandTally {
    int attempts = 0, wins = 0;
    std::vector<double> hitPointLevels, damageLevels, enemyDamage, huntedHitPoints;
};

// Blows of `damage` that bring `hitPoints` to zero.
double Blows(double hitPoints, double damage) {
    // 100 hit points against 30 damage give ceil(3.33) = 4 blows. Zero or negative damage would
    // never finish, so it yields NaN.
    return damage > 0 && !std::isnan(hitPoints) && !std::isnan(damage) ? std::ceil(hitPoints / damage) : NAN;
}

}  // namespace

ReportSection HitsSection(const PlayedRuns& played) {
    std::vector<BandTally> bands(static_cast<std::size_t>(played.bandCount));
    for (const PlayedRun& run : played.runs) {
        // In range because bandCount comes from the highest level number: level 17 lies in band 2
        // and makes bandCount 3.
        BandTally& b = bands[static_cast<std::size_t>(run.band)];
        ++b.attempts;
        b.wins += run.line().won;
        b.hitPointLevels.push_back(run.line().upgrades[0]);
        b.damageLevels.push_back(run.line().upgrades[1]);
        // A run without a level record still counts towards the win rate and upgrade levels, but
        // has no enemy figures to add.
        if (!run.level) continue;
        b.enemyDamage.push_back(run.level->Damage_Enemy);
        if (IsCatchMission(*run.level)) b.huntedHitPoints.push_back(run.level->HP_Enemy);
    }
    const auto& upgrades = played.tables->upgradeData;
    const auto row = [&](double level) -> const DataUpGrade* {
        if (std::isnan(level) || upgrades.empty()) return nullptr;
        // A median may fall between two rows: 2.5 is cut to row 2, and a level past the end uses
        // the last row.
        return &upgrades[std::clamp<std::size_t>(static_cast<std::size_t>(level), 0, upgrades.size() - 1)];
    };
    LabTable table{"bands",
                   "Difficulty per band: win rate, and hits to lose and to catch at the median upgrade levels",
                   {"levels", "attempts", "win %", "hit-point level", "damage level", "hit points", "enemy damage",
                    "hits to lose", "player damage", "hunted hit points", "hits to catch"},
                   {}};
    Chart chart{"Hits to lose and hits to catch per band", "hits", {}, {{"hits to lose", {}}, {"hits to catch", {}}}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandTally& b = bands[i];
        const double hpLevel = Median(b.hitPointLevels), damageLevel = Median(b.damageLevels);
        const DataUpGrade* hpRow = row(hpLevel);
        const DataUpGrade* damageRow = row(damageLevel);
        const double hitPoints = hpRow ? hpRow->Hp : NAN, damage = damageRow ? damageRow->Damage : NAN;
        const double enemyDamage = Median(b.enemyDamage), hunted = Median(b.huntedHitPoints);
        const double toLose = Blows(hitPoints, enemyDamage), toCatch = Blows(hunted, damage);
        const std::string band = BandName(static_cast<int>(i));
        table.rows.push_back({band, Cell(b.attempts), Cell(Percent(b.wins, b.attempts)), Cell(hpLevel),
                              Cell(damageLevel), Cell(hitPoints), Cell(enemyDamage), Cell(toLose), Cell(damage),
                              Cell(hunted), Cell(toCatch)});
        chart.labels.push_back(band);
        chart.series[0].values.push_back(toLose);
        chart.series[1].values.push_back(toCatch);
    }
    return {"Difficulty per band", {chart}, {table}};
}

}  // namespace lab
