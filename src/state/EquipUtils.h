#pragma once
// The rules that give a new equipment piece its quality and random attributes, the god-forge
// attribute, and the attribute text that the item screens show.

#include <string>
#include <vector>

#include "base/Random.h"
#include "records/Item.h"
#include "records/Player.h"

namespace dt {

class EquipUtils {
public:
    // Base stats, bonus attributes and combat rates (also the god-forge list).
    static const std::vector<int> l1, l2, l3;

    // With `roll` a new quality is drawn first; then the quality's extra attributes and its
    // main-stat boost are added. Returns the same item.
    static ItemEntity& CreateEquipAttr(ItemEntity& item, bool roll, Random& random);
    // A quality 1..4 from a roll of 1..1000.
    static int GetLevel(Random& random);
    static int LevelOfRoll(int roll);
    // Adds n distinct ids of `ids` to `result`, in the order drawn.
    static void GetAttrByLevel(std::vector<int>& result, const std::vector<int>& ids, int n, Random& random);
    // The main-stat boost of a quality.
    static void SetAttrToItem(ItemEntity& item, int quality, Random& random);
    static void AddAttrToEquip1(const std::vector<int>& ids, ItemEntity& item, Random& random);
    static void AddAttrToEquip2(const std::vector<int>& ids, ItemEntity& item, Random& random);
    static void AddAttrToEquip3(const std::vector<int>& ids, ItemEntity& item);
    // Adds the combat-rate amounts to the piece and to the player's matching stat.
    static void AddAttrToRed(const std::vector<int>& ids, ItemEntity& item, PlayerDataEntity& player);
    // One god-forge attribute, drawn from `l3`; the caller saves the piece and the player.
    static ItemEntity& RedEquipAddAttr(ItemEntity& item, PlayerDataEntity& player, Random& random);

    // The main-stat text of `key` ("hp", "ak", "bk"); `catalogue` is the catalogue entry of the
    // item's id, or null when there is none.
    static std::string GetItemMainAttr(const ItemEntity& item, const std::string& key,
                                       const ItemEntity* catalogue);
    // One coloured line per member above 0.
    static std::string ShowItemAttr(const ItemEntity& item, const ItemEntity* catalogue);
};

}  // namespace dt
