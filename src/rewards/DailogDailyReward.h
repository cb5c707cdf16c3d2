#pragma once
// The daily gift: five day tiles, the current one highlighted; once per calendar day (its day of
// the year and year) the player claims it, the cycle moves one day on (after day 5 back to day 1) and the
// dialog closes with its animation, handing over to a pending tutorial step. Skipped days don't
// reset the cycle. A gem day, and a costume day whose costume is owned already, adds the Reward
// of the daily-reward table's row for that day (the last row when the table is shorter).
//
// The dialog shows the saved state each time it opens: once today's gift is taken, today's tile
// is the one claimed, ticked, and nothing more can be claimed; it can always be closed. The GIFT
// button's badge shows while a gift waits.
#include "data/DataRewarddaily.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <functional>
#include <vector>

class ItemDailyReward;

class DailogDailyReward : public engine::Cloneable<DailogDailyReward> {
public:
    static constexpr int kTiles = 5;
    static constexpr float kCloseDelay = 0.7f;
    static constexpr float kCloseSeconds = 0.3f;

    engine::Ref<engine::GameObject> dialog;  // an image backdrop and one child panel
    std::array<engine::Ref<engine::GameObject>, kTiles> arrayGift;  // each with an ItemDailyReward and an Image
    engine::Ref<engine::GameObject> btnClaim;  // shown while today's gift waits
    engine::TexturePtr todayReward;
    engine::TexturePtr notTodayReward;
    int startingPoint = 0;
    int dayHaveGift = 0;  // list position of today's gift: the one to claim, or the one claimed today
    bool checkClose = false;  // today's gift is taken; further claims are ignored
    std::vector<DataRewarddaily> dataDaily;
    // Shows the pending tutorial step (the tutorial's ShowTutorial); empty: no tutorial in the scene.
    std::function<void()> showTutorial;

    void Start() override;

    // Reads the saved day again and shows it: the tiles, the claim button and the GIFT badge. Runs
    // at set-up, whenever the dialog opens and at a claim. False when the gift list is too short
    // for the dialog (it is hidden then).
    bool Refresh();
    void ReceivedGift();
    void CloseDialog();
    static void CheckIfFirstTime();
    // Gems of a gem day at list position `day`, from the daily-reward table.
    static int GemsOfDay(int day);

private:
    void ReadSavedDay();
    void SetUpTile(int tile);
    ItemDailyReward* Tile(int tile) const;
    bool IsGemGift(const DataRewarddaily& row) const;
    void ShowGiftBadge(bool waiting);
    void Hide();
};
