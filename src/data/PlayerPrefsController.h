#pragma once
// Typed access to the player's level, gems, upgrades and combat stats in the settings store.
// Nothing is cached: every call reads or writes the store.
//
// Property form (here and in PlayerprefSave): a property P reads as P() and writes as SetP(v),
// "Set" followed by the property name exactly as spelled (SetLevel, SetgetVolumeMusic).
// firtApp/setFirtApp and Tutorial/setTutorial are functions of their own.
class PlayerPrefsController {
public:
    PlayerPrefsController() = delete;

    // True until the first-run block has stored a positive marker.
    static bool firtApp();
    static void setFirtApp(int value);
    static bool Tutorial();
    static void setTutorial(int value);

    static float getVolumeMusic();
    static void SetgetVolumeMusic(float value);
    static float getVolumeSound();
    static void SetgetVolumeSound(float value);

    // Levels completed, which is the index of the next level record.
    static int Level();
    static void SetLevel(int value);

    // The gem balance. The setter takes a change, not a balance: gains are positive, spending
    // negative, and the stored balance never goes below 0.
    static int Diamond();
    static void SetDiamond(int change);

    // Upgrade levels: row indices into the upgrade table.
    static int LevelHitpoint();
    static void SetLevelHitpoint(int value);
    static int LevelDamage();
    static void SetLevelDamage(int value);
    static int LevelBooster();
    static void SetLevelBooster(int value);

    // Stats derived from the upgrade table (see StoreUpgradeStats).
    static int HPPlayer();
    static void SetHPPlayer(int value);
    static int BoosterPlayer();
    static void SetBoosterPlayer(int value);
    static int DamagePlayer();
    static void SetDamagePlayer(int value);
};
