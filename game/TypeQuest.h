/*
 * Numbers the quest kinds explicitly, so reordering the names changes neither their values nor the
 * three ranges.
 */
#pragma once

// The quest kinds: 0-4 Simple, 5-10 Medium, 11-14 Heavy.
enum class TypeQuest : int {
    OilPump = 0, Teleport = 1, NextLevel = 2, GetDownMine = 3, SellOil = 4, UpgradePick = 5, UpgradeBalon = 6,
    BuyFloor = 7, BuySkin = 8, UpgradeBigPump = 9, SellGems = 10, MineOil = 11, MineGems = 12, MineAllOil = 13,
    MoveToLastFloor = 14,
};
