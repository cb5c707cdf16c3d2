#pragma once
// Typed access to costumes, coins, sound switches, key-chest progress, the daily-gift cycle and
// the fortune-wheel timers in the settings store. Same property form as PlayerPrefsController:
// P() reads, SetP(v) writes ("Set" + the exact property name, so SetkeyReward, SetSetMap).
class PlayerprefSave {
public:
    PlayerprefSave() = delete;

    // Number of gifts in the daily cycle; DayDaily runs 0..kDailyGiftDays - 1.
    static constexpr int kDailyGiftDays = 5;
    // Keys a won level adds up to; the third opens the key chest.
    static constexpr int kChestKeys = 3;
    // The longest wait between free wheel spins, in seconds: TimeSpin grows with each spin up to it.
    static constexpr int kLongestSpinWait = 1600;

    static int Coin();
    static void SetCoin(int value);
    // Selected costume id.
    static int CurrentCostume();
    static void SetCurrentCostume(int value);
    // "mapcurrent" without IdMap's write-through.
    static int SetMap();
    static void SetSetMap(int value);
    static int levelSpeed();
    static void SetlevelSpeed(int value);
    // "levelBooster": not the upgrade level "LevelBooster" of PlayerPrefsController.
    static int levelBooster();
    static void SetlevelBooster(int value);
    // Switches: 0 on, 1 off.
    static int OnSound();
    static void SetOnSound(int value);
    static int OnMusic();
    static void SetOnMusic(int value);
    static int keyReward();
    static void SetkeyReward(int value);
    // Position of the next daily gift, 0..kDailyGiftDays - 1.
    static int DayDaily();
    static void SetDayDaily(int value);
    // Day of the year (1..366) of the last daily gift taken; 0 before the first.
    static int DayOfYear();
    static void SetDayOfYear(int value);
    // Year of the last daily gift taken; 0 before the first, and on saves from before it was kept.
    static int DailyYear();
    static void SetDailyYear(int value);
    // Wait after the last free spin, in seconds.
    static int TimeSpin();
    static void SetTimeSpin(int value);
    // Utils::timeNow() stamp of the last free spin.
    static int TimeStartSpin();
    static void SetTimeStartSpin(int value);
    static int CountSpin();
    static void SetCountSpin(int value);

    static float speedUpgrade();
    static void SetspeedUpgrade(float value);
    static float boosterUpgrade();
    static void SetboosterUpgrade(float value);
    static float fillKeyReward();
    static void SetfillKeyReward(float value);
    static float SoundValue();
    static void SetSoundValue(float value);
    static float MusicValue();
    static void SetMusicValue(float value);

    // "mapcurrent", first written as 0 when missing.
    static int IdMap();
    // Owns the costume and selects it, also when it was owned already.
    static void UnlockCostume(int id);
    static bool CheckUnlockCostume(int id);
    // On the first call per install: own costume 0 and restart the daily cycle.
    static void FirstOpenGame();
    // Today's daily gift was taken: remember the day and move the cycle on.
    static void ChangeDayRecievedGiftDaily();
    // Today's daily gift has been taken: the day of the year is today's, and so is the year where
    // it was saved (a claim saved without its year is judged by its day alone).
    static bool DailyGiftTakenToday();

    // Reward-screen state of the current app run; never saved.
    static inline int keyOpenRewards = 0;  // chests still to open on the key-chest screen
    static inline float rdAnimBox = 0.0f;  // last idle delay drawn by a chest box
    static inline int idTemp = 0;          // costume shown by the unlock dialog
};
