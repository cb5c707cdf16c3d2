/*
 * Finds actions that reached the store only in part, by comparing two of its states. A Step wraps
 * both and tells which keys changed, rose or fell; each rule asks it about keys that belong
 * together and adds a finding when one moved without its partners. The rules see nothing but this
 * one difference, so a partner saved in another step counts as missing. BrokenRules runs them all,
 * except that a step changing the first-run key is judged by the seed rule alone.
 */
#include "HalfSaved.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace crash_points {

namespace {

constexpr std::string_view kCostumePrefix = "customUnlock";
constexpr std::array<const char*, 3> kUpgradeLevels{"LevelHitPoint", "LevelDamage", "LevelBooster"};
constexpr int kChestKeys = 3;

// One step between committed states, read as the game reads the store (absent keys are 0).
class Step {
public:
    // Keeps references, so both states must outlive the Step.
    Step(const StoreState& from, const StoreState& to) : from_(from), to_(to) {}

    // Compares the stored text, type word included: a key that appears as "int 0" has changed,
    // although Before and After are both 0.
    bool Changed(const std::string& key) const { return Raw(from_, key) != Raw(to_, key); }
    double Before(const std::string& key) const { return Number(from_, key); }
    double After(const std::string& key) const { return Number(to_, key); }
    bool Rose(const std::string& key) const { return After(key) > Before(key); }
    bool Fell(const std::string& key) const { return After(key) < Before(key); }

    // Counts upgrades, not levels: one going from 1 to 3 adds 1.
    int UpgradesRaised() const {
        int raised = 0;
        for (const char* level : kUpgradeLevels) raised += Rose(level) ? 1 : 0;
        return raised;
    }
    // Ids of the costumes owned after the step and not before it.
    std::vector<std::string> NewCostumes() const {
        std::vector<std::string> ids;
        for (const auto& [key, value] : to_) {
            // Presence decides, not the value: a key already there before the step is never new.
            // "customUnlock7" gives the id "7".
            if (key.starts_with(kCostumePrefix) && !from_.contains(key)) ids.push_back(key.substr(kCostumePrefix.size()));
        }
        return ids;
    }

private:
    static std::string Raw(const StoreState& state, const std::string& key) {
        const auto it = state.find(key);
        return it == state.end() ? std::string() : it->second;
    }
    // "int 5" or "float 0.5" -> the number; absent -> 0.
    static double Number(const StoreState& state, const std::string& key) {
        const std::string raw = Raw(state, key);
        const size_t space = raw.find(' ');
        return space == std::string::npos ? 0.0 : std::strtod(raw.c_str() + space + 1, nullptr);
    }

    const StoreState& from_;
    const StoreState& to_;
};

using Findings = std::vector<BrokenRule>;

void FirstRunSeed(const Step& step, Findings& found) {
    // Uses Changed and not Rose, so a key seeded with 0 passes as long as it was absent before.
    for (const char* key : {"Level", "customUnlock0", "costumecurrent", "hp_Player", "Diamond", "TimeSpin", "TimeStartSpin"}) {
        if (!step.Changed(key)) found.push_back({"first-run seed", std::string("firtRunapp without ") + key});
    }
}

void Win(const Step& step, Findings& found) {
    if (!step.Changed("Level")) return;
    if (!step.Changed("Diamond")) found.push_back({"win", "Level without its gems"});
    // With three keys in hand the count need not rise; with two it must.
    if (step.Before("keyReward") < kChestKeys && !step.Rose("keyReward")) {
        found.push_back({"win", "Level without its chest key"});
    }
}

void UpgradePaid(const Step& step, Findings& found) {
    if (step.UpgradesRaised() == 0) return;
    // An upgrade can be bought with gems, given by the tutorial or won on the wheel, so a sign of
    // any one of them is enough.
    if (!step.Fell("Diamond") && !step.Changed("tutorialStep") && !step.Rose("spinTime")) {
        found.push_back({"upgrade paid", "an upgrade level without its gems, tutorial step or spin"});
    }
}

void TutorialStep(const Step& step, Findings& found) {
    if (!step.Changed("tutorialStep")) return;
    if (step.UpgradesRaised() != 1) found.push_back({"tutorial step", "tutorialStep without its upgrade level"});
    // Gems going from 0 to 0 have not fallen, so an empty balance after the step also passes as
    // charged.
    if (!step.Fell("Diamond") && step.After("Diamond") != 0) {
        found.push_back({"tutorial step", "tutorialStep without its charge"});
    }
}

void ChestBox(const Step& step, Findings& found) {
    // Coins are checked in both directions, against a key spent and a key missing. A new costume
    // without a key is no finding here, because the wheel and the daily gift count costumes as
    // prizes too.
    const bool prize = step.Rose("coin") || !step.NewCostumes().empty();
    if (step.Fell("keyReward") && !prize) found.push_back({"chest box", "a key spent without its prize"});
    if (step.Rose("coin") && !step.Fell("keyReward")) found.push_back({"chest box", "coins without the key they took"});
}

void WheelSpin(const Step& step, Findings& found) {
    const bool spin = step.Rose("spinTime");
    // These keys may move only together with a spin, but a spin that leaves them alone is not
    // reported.
    for (const char* timer : {"TimeStartSpin", "TimeSpin", "CountSpin"}) {
        if (step.Changed(timer) && !spin) found.push_back({"wheel spin", std::string(timer) + " without its spin"});
    }
    const bool prize = step.Rose("Diamond") || step.UpgradesRaised() > 0 || !step.NewCostumes().empty();
    if (spin && !prize) found.push_back({"wheel spin", "spinTime without its prize"});
}

void DailyGift(const Step& step, Findings& found) {
    // A changed "dayofyear" marks a gift as taken; the other day key and the gift, gems or a
    // costume, must come in the same step.
    if (!step.Changed("dayofyear")) return;
    if (!step.Changed("daydaily")) found.push_back({"daily gift", "dayofyear without daydaily"});
    if (!step.Rose("Diamond") && step.NewCostumes().empty()) found.push_back({"daily gift", "dayofyear without its gift"});
}

void CostumeOwned(const Step& step, Findings& found) {
    for (const std::string& id : step.NewCostumes()) {
        // Only one costume can be current, so of two with different numbers gained in one step at
        // least one is reported.
        if (step.After("costumecurrent") != std::strtod(id.c_str(), nullptr)) {
            found.push_back({"costume owned", "customUnlock" + id + " without wearing it"});
        }
    }
}

}  // namespace

std::vector<BrokenRule> BrokenRules(const StoreState& from, const StoreState& to) {
    const Step step(from, to);
    Findings found;
    // Returns early because seeding also sets "Level": Win would take that for a finished level
    // and miss its chest key unless "keyReward" rose as well.
    if (step.Changed("firtRunapp")) {
        FirstRunSeed(step, found);
        return found;
    }
    // One step may break several rules; the findings come in this order.
    for (auto rule : {Win, UpgradePaid, TutorialStep, ChestBox, WheelSpin, DailyGift, CostumeOwned}) rule(step, found);
    return found;
}

}  // namespace crash_points
