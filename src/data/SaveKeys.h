#pragma once
// Every key of the saved progress. Names and value types are the save format of installed games:
// never rename a key or change its type (keys are case-sensitive: LevelBooster and levelBooster
// are two different keys). Screens read and write their values through PlayerPrefsController
// and PlayerprefSave, except the keys marked "direct", which their owning screens use as is.
#include <string_view>

struct SaveKeys {
    SaveKeys() = delete;

    // int unless marked float.
    static constexpr std::string_view FirtRunapp = "firtRunapp";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Diamond = "Diamond";
    static constexpr std::string_view LevelHitPoint = "LevelHitPoint";
    static constexpr std::string_view LevelDamage = "LevelDamage";
    static constexpr std::string_view LevelBooster = "LevelBooster";
    static constexpr std::string_view HpPlayer = "hp_Player";
    static constexpr std::string_view BoosterPlayer = "Booster_Player";
    static constexpr std::string_view DamagePlayer = "Damage_Player";
    static constexpr std::string_view Tutorial = "Tutorial";
    static constexpr std::string_view VolumeMusic = "VolumeMusic";  // float
    static constexpr std::string_view VolumeSound = "VolumeSound";  // float

    static constexpr std::string_view CostumeCurrent = "costumecurrent";
    static constexpr std::string_view CustomUnlockPrefix = "customUnlock";  // + costume id, presence only
    static constexpr std::string_view Coin = "coin";
    static constexpr std::string_view KeyReward = "keyReward";
    static constexpr std::string_view FillKeyReward = "fillKeyReward";  // float
    static constexpr std::string_view MapCurrent = "mapcurrent";
    static constexpr std::string_view LevelSpeed = "levelSpeed";
    static constexpr std::string_view LevelBoosterLowerCase = "levelBooster";
    static constexpr std::string_view IndexUpgradeSpeed = "indexUpgradeSpeed";      // float
    static constexpr std::string_view IndexUpgradeBooster = "indexUpgradeBooster";  // float
    static constexpr std::string_view OnSound = "OnSound";
    static constexpr std::string_view OnMusic = "OnMusic";
    static constexpr std::string_view SoundValue = "soundValue";  // float
    static constexpr std::string_view MusicValue = "musicValue";  // float
    static constexpr std::string_view DayDaily = "daydaily";
    static constexpr std::string_view DayOfYear = "dayofyear";
    // Year of the last daily gift taken, so a claim is known from one on the same day a year later;
    // absent on saves from before it was kept.
    static constexpr std::string_view DailyYear = "dailyyear";
    static constexpr std::string_view TimeSpin = "TimeSpin";
    static constexpr std::string_view TimeStartSpin = "TimeStartSpin";
    static constexpr std::string_view CountSpin = "CountSpin";
    static constexpr std::string_view FirstOpen = "firstOpen";

    // Direct keys.
    static constexpr std::string_view SpinTime = "spinTime";          // fortune wheel: every spin
    // Fortune wheel: 1 while the next free spin is one won by a spin-again prize, which must not
    // lengthen the wait; absent on saves from before it was kept.
    static constexpr std::string_view SpinAgain = "spinAgain";
    static constexpr std::string_view TutorialStep = "tutorialStep";  // upgrade tutorial step
    static constexpr std::string_view FirstTime = "firstTime";        // daily reward, presence only
};
