/*
 * Carries out what can be done to equipment, from wearing, selling and upgrading to swapping
 * loadouts, and also the hero's rebirth. An action checks its conditions and toasts most refusals,
 * changes pieces and player in memory under a GameData::Operation, and then saves. Worn pieces sit
 * in game_.equipEntity and are saved together as a loadout, while a bag piece is saved by itself.
 * What a worn piece gives is also counted in the player's own stats, so a change to the one needs
 * the same change to the other.
 */
#include "items/EquipRules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/Log.h"
#include "base/Text.h"
#include "records/Content.h"
#include "records/FileUtils.h"
#include "state/EquipUtils.h"
#include "state/ExpControlScript.h"
#include "state/GameData.h"

namespace dt {
namespace {

// Item ids from here up count as wings, which Refine, Grow and GodForge refuse.
constexpr int kWingId = 700;
constexpr int kRedQuality = 4;
constexpr std::int64_t kRebirthMap = 68;
constexpr int kRebirthLevel = 100;

// The order in which a loadout switch visits the slots: arms, clothes, the three extra slots,
// head, neck, shield, shoes.
constexpr std::array<int, kEquipSlotCount> kSwitchOrder = {2, 1, 6, 7, 8, 0, 3, 4, 5};

// One row per quality that can be sold in bulk. The flag is the live switch that AutoSell reads;
// saved is its copy in the player's record, and SetAutoSale writes both.
struct BulkSale {
    const char* prefix;
    const char* currency;
    bool GameData::*flag;
    MBool PlayerDataEntity::*saved;
    const char* logName;
};
// Rows are found by quality - 1, so their order is fixed: quality 1 is row 0 and quality 3 is row
// 2.
constexpr std::array<BulkSale, 3> kBulkSales = {{
    {"售卖白装 ", "银魂币", &GameData::wisauto, &PlayerDataEntity::autoW, "wisauto "},
    {"售卖绿装 ", "银魂币", &GameData::gisauto, &PlayerDataEntity::autoG, "gisauto "},
    {"售卖黄装 ", "银币", &GameData::yisauto, &PlayerDataEntity::autoY, "yisauto "},
}};

// An item that is not in the bag counts as zero held.
std::int64_t Held(const BagEntity& bag, std::int64_t id) {
    const auto entry = GameData::FindItemByBag(bag, id);
    return entry ? entry->itemCount.Get() : 0;
}

}  // namespace

// These must stay the slots for which MainStat and PlayerMainStat return a field.
bool IsUpgradeSlot(int equipType) {
    return equipType == 0 || equipType == 1 || equipType == 2 || equipType == 4;
}

// Returns a pointer into the item, so callers can raise the stat in place. Slots without a main
// stat give null.
MFloat* MainStat(ItemEntity& item, int equipType) {
    switch (equipType) {
        case 0:
            return &item.itemEquipRetHp;
        case 1:
            return &item.itemEquipHP;
        case 2:
            return &item.itemEquipAk;
        case 4:
            return &item.itemEquipBk;
        default:
            return nullptr;
    }
}

// The hero's counterpart of MainStat. Grow dereferences this result after testing only MainStat's,
// so both switches must cover the same slots.
MFloat* PlayerMainStat(PlayerDataEntity& player, int equipType) {
    switch (equipType) {
        case 0:
            return &player.retHp;
        case 1:
            return &player.hp;
        case 2:
            return &player.ak;
        case 4:
            return &player.bk;
        default:
            return nullptr;
    }
}

UpgradeCost UpgradeCostOf(const ItemEntity& item) {
    const std::int64_t level = item.itemEquipLevel;
    const std::int64_t power = item.itemPowerLevel;
    // The product is zero when either value is, so a piece not yet upgraded costs one stone or one
    // gold. At equip level 10 and power 3 the cost is 3 stones, or 3 + 10 / 2 = 8 gold.
    if (level * power == 0) return {1, 1};
    return {power, power + level / 2};
}

std::string UpgradeRateText(const ItemEntity& item) {
    const int power = item.itemPowerLevel;
    if (power >= Content::POWER_MAX_LEVEL) return "已满级";
    // Power 10 gives "90%" and power 15 gives "40%". This is only the text; the odds are rolled in
    // Upgrade, so a change to one has to be matched in the other.
    if (power >= 10) return std::to_string(19 - power) + "0%";
    return "100%";
}

void EquipRules::Toast(const std::string& text) {
    game_.toast(text);
}

// Takes the gold without checking the balance and does not save the player, so callers check
// before and save after. name8 adds up the gold spent here.
void EquipRules::PayGold(std::int64_t gold) {
    auto& player = game_.player;
    player.glod = player.glod - gold;
    player.name8 = AddSaturated(player.name8, gold);
    game_.AddName8Count();
}

void EquipRules::DropWornFromBag() {
    ItemEntitys stale;
    auto& bag = *game_.equipBagEntity.bagDic;
    // The two stored loadouts are searched as well as the one in memory, so a piece worn in the
    // loadout not in use counts as worn too.
    for (const EquipingEntity& loadout :
         {game_.fu->ReadEquiping(), game_.fu->ReadEquiping1(), game_.equipEntity})
        for (const auto slot : kEquipSlots)
            if (const auto& worn = loadout.*slot; worn && bag.Contains(worn->itemCode)) {
                LogWarning("piece {} was both worn and in the bag; the bag's copy is dropped",
                           static_cast<std::int64_t>(worn->itemCode));
                // Kept in stale before it leaves the bag, so that the files of all dropped copies
                // can be deleted in one call at the end.
                stale.Set(worn->itemCode, *bag.Find(worn->itemCode));
                bag.Remove(worn->itemCode);
            }
    if (!stale.Empty()) game_.DelItem(stale);
}

bool EquipRules::Equip(const std::shared_ptr<ItemEntity>& selected) {
    GameData::Operation operation(game_);
    if (!selected) return Toast("未选中装备"), false;
    auto& bag = *game_.equipBagEntity.bagDic;
    // Looked up by code because the choice may have left the bag since it was made. From here on
    // the bag's own object is used, not the one passed in.
    const auto* found = bag.Find(selected->itemCode);
    if (found == nullptr) return Toast("未选中装备"), false;
    // A copy of the shared pointer, since LoadEquip takes the bag's entry away while the piece is
    // still needed.
    const std::shared_ptr<ItemEntity> piece = *found;
    auto& player = game_.player;
    if (player.level < piece->itemEquipLevel) return Toast("未达到装备等级"), false;
    const int slotNumber = piece->itemEquipType;
    // The slot number selects a member below and must be in range first; a loadout number other
    // than 0 or 1 is refused as well.
    if (slotNumber < 0 || slotNumber >= kEquipSlotCount ||
        (player.equipingNum != 0 && player.equipingNum != 1)) {
        LogError("refused to wear piece {} in slot {} of loadout {}",
                 static_cast<std::int64_t>(piece->itemCode), slotNumber,
                 static_cast<int>(player.equipingNum));
        return false;
    }
    // Taken before LoadEquip overwrites the slot, or the displaced piece could not be put back in
    // the bag.
    const std::shared_ptr<ItemEntity> old = EquipSlot(game_.equipEntity, slotNumber);
    // The displaced piece reaches the bag's file before the loadout's file lets it go, and the
    // new piece reaches the loadout's file before it leaves the bag's: a write that fails leaves
    // a piece in two files, which the next start mends, never in none.
    if (old) {
        bag.Set(old->itemCode, old);
        game_.SaveItem(old);
        game_.PlayerUnloadEquip(*old);
    }
    LoadEquip(piece);
    // The set count can change when a set piece arrives or when one leaves, so both pieces are
    // tested.
    if (IsSetPiece(*piece) || (old && IsSetPiece(*old))) game_.ComCount();
    game_.TypesCount();
    game_.SavePlayerData();
    return operation.Holds();
}

void EquipRules::LoadEquip(const std::shared_ptr<ItemEntity>& piece) {
    EquipSwitch(piece);
    game_.itemManager.SubItemByBag(*piece, 1);
    game_.PlayerLoadEquip(*piece);
    // The bag's file gives up the piece only if the loadout was written; after a failed write the
    // piece is still on file in the bag.
    if (game_.SaveEquipingData()) game_.DelItem(*piece);
}

void EquipRules::EquipSwitch(const std::shared_ptr<ItemEntity>& piece) {
    EquipSlot(game_.equipEntity, piece->itemEquipType) = piece;
}

bool EquipRules::UnloadEquip(int equipType) {
    GameData::Operation operation(game_);
    if (equipType < 0 || equipType >= kEquipSlotCount) return false;
    auto& slot = EquipSlot(game_.equipEntity, equipType);
    // Keeps the piece alive and reachable after the slot is reset below.
    const std::shared_ptr<ItemEntity> piece = slot;
    if (!piece) return false;
    if (!game_.itemManager.AddItemToBag(piece)) return false;  // the bag said it is full
    const bool filed = game_.SaveItem(piece);
    slot.reset();
    // If the bag's file did not take the piece, the loadout's file is left as it was, still
    // holding it.
    if (filed) game_.SaveEquipingData();
    game_.PlayerUnloadEquip(*piece);
    game_.SavePlayerData();
    if (IsSetPiece(*piece)) game_.ComCount();
    game_.TypesCount();
    return operation.Holds();
}

// A lock is itemResolve set to 1 on the piece. Sell refuses such a piece and SellAll passes over
// it.
bool EquipRules::Lock(const std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return Toast("只有装备可以锁定,请选中装备"), false;
    if (selected->itemResolve == 1) return Toast("装备是锁定状态"), false;
    if (selected->itemType != static_cast<int>(ItemKind::Equipment)) return Toast("只有装备可以锁定!"), false;
    GameData::Operation operation(game_);
    selected->itemResolve = 1;
    game_.SaveItem(selected);
    return operation.Holds();
}

bool EquipRules::Unlock(const std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return Toast("只有装备且已锁定才可以解锁,请选中锁定装备"), false;
    if (selected->itemResolve == 0) return Toast("只有装备且已锁定才可以解锁"), false;
    if (selected->itemType != static_cast<int>(ItemKind::Equipment))
        return Toast("只有装备可以锁定解锁!"), false;
    GameData::Operation operation(game_);
    selected->itemResolve = 0;
    game_.SaveItem(selected);
    return operation.Holds();
}

bool EquipRules::Sell(const std::shared_ptr<ItemEntity>& selected) {
    GameData::Operation operation(game_);
    if (!selected) return Toast("未选中物品"), false;
    if (selected->itemResolve == 1) return Toast("请解除装备锁定后再出售!"), false;
    const auto piece = GameData::FindItemByBag(game_.equipBagEntity, selected->itemCode);
    // A result of -1 means that the bag could not give the piece up, and nothing has been paid by
    // then.
    if (!piece || game_.itemManager.SubItemByBag(*piece, 1) == -1) return Toast("物品数量不足"), false;
    // Paid only once the equipment file no longer holds the piece.
    if (!game_.DelItem(*piece)) return false;
    auto& player = game_.player;
    const std::int64_t price = piece->itemSale;
    player.silver = AddSaturated(player.silver, price);
    const bool red = piece->itemLevel == kRedQuality;
    // A red piece brings one red soul on top of its silver, and the toast names both.
    if (red) player.resolve = AddSaturated(player.resolve, 1);
    Toast(red ? "售卖 " + piece->itemName.Str() + " 所得: " + std::to_string(price) + " 银魂币 + 红魂: 1"
              : "售卖 " + piece->itemName.Str() + " 所得:" + std::to_string(price) + "银魂币");
    game_.SavePlayerData();
    game_.topBarChanged();
    return operation.Holds();
}

// Sells in four steps: pick the pieces, take them from the bag, delete their files in one call,
// then pay the sum. Returns the number sold, or 0 when nothing matched or the sale did not go
// through.
int EquipRules::SellAll(int quality) {
    if (quality < 1 || quality > 3) return 0;
    GameData::Operation operation(game_);
    auto& bag = *game_.equipBagEntity.bagDic;
    std::vector<std::shared_ptr<ItemEntity>> picked;
    std::int64_t sum = 0;
    for (const auto& [code, piece] : bag)
        if (piece->itemLevel == quality && piece->itemPowerLevel == 0 && piece->itemResolve == 0 &&
            piece->itemEquipLevel <= 100) {
            picked.push_back(piece);
            sum = AddSaturated(sum, piece->itemSale);
        }
    if (picked.empty()) return 0;
    ItemEntitys sold;
    // A separate pass, because taking pieces out while looping over the bag would change the
    // container being walked.
    for (const auto& piece : picked) {
        game_.itemManager.SubItemByBag(*piece, 1);
        sold.Set(piece->itemCode, piece);
    }
    // Without the deletion there is no payment, so pieces that remain on file are not paid for.
    if (!game_.DelItem(sold)) return 0;
    auto& player = game_.player;
    player.silver = AddSaturated(player.silver, sum);
    game_.SavePlayerData();
    game_.topBarChanged();
    const BulkSale& sale = kBulkSales[static_cast<std::size_t>(quality - 1)];
    Toast(sale.prefix + std::to_string(picked.size()) + " 件 , 所得:" + std::to_string(sum) + sale.currency);
    return operation.Holds() ? static_cast<int>(picked.size()) : 0;
}

void EquipRules::AutoSell() {
    // Each quality that is switched on is its own sale with its own toast, in the order 1, 2, 3.
    for (int quality = 1; quality <= 3; ++quality)
        if (game_.*kBulkSales[static_cast<std::size_t>(quality - 1)].flag) SellAll(quality);
}

void EquipRules::SetAutoSale(int quality, bool on) {
    if (quality < 1 || quality > 3) return;
    const BulkSale& sale = kBulkSales[static_cast<std::size_t>(quality - 1)];
    GameData::Operation operation(game_);
    // The live flag takes effect for the next AutoSell, and the copy in the player's record goes
    // out with the save.
    game_.*sale.flag = on;
    game_.player.*sale.saved = on;
    game_.SavePlayerData();
    LogInfo("{}{}", sale.logName, on ? "True" : "False");
}

// The gain is a random share of the catalogue item's main stat, not of the piece's current one, so
// earlier upgrades do not enlarge later ones. A base of 200 and a share of 0.1 give 20. An unknown
// item or a slot without a main stat gives 0.
std::int32_t EquipRules::PowerLevelRes(const ItemEntity& item, float min, float max) {
    const float f = game_.random.Range(min, max);
    const auto found = game_.allItems.find(item.itemID);
    if (found == game_.allItems.end()) return 0;
    // A copy, because MainStat needs an item it could modify and the catalogue must stay as it is.
    ItemEntity base = found->second;
    const int slot = item.itemEquipType;
    const MFloat* stat = MainStat(base, slot);
    if (stat == nullptr) return 0;
    float gain = f * stat->Get();
    // Small healing values would otherwise gain less than a point: 0.1 of 5 is 0.5, which is
    // raised to 1.
    if (slot == 0 && gain < 1) gain = 1;
    return SaturateInt(gain);
}

// An attempt costs its stones or gold whether or not the roll succeeds; a failed roll leaves stat
// and power level as they were. Stones go before the roll, gold after the save.
bool EquipRules::Upgrade(const std::shared_ptr<ItemEntity>& piece, bool payWithGold, bool worn) {
    if (!piece) return false;
    GameData::Operation operation(game_);
    const int power = piece->itemPowerLevel;
    if (power >= Content::POWER_MAX_LEVEL) return Toast("已满级"), false;
    const UpgradeCost cost = UpgradeCostOf(*piece);
    auto& player = game_.player;
    if (payWithGold) {
        if (player.glod < cost.gold) return Toast("升级所需金币不足"), false;
    } else {
        if (Held(game_.propBagEntity, kStoneId) < cost.stones) return Toast("升级所需强化石不足"), false;
        if (!game_.SubItemByBag(game_.propBagEntity, kStoneId, cost.stones)) return false;
    }
    // Null for a bag piece, whose stats are not part of the hero's, and for slots without a main
    // stat.
    MFloat* heroStat = worn ? PlayerMainStat(player, piece->itemEquipType) : nullptr;
    // Steps from the lower half of the power range succeed without a roll. Above it each level
    // lowers the limit by one: with over at 3 the roll has to be 7 or less.
    const int over = power - Content::POWER_MAX_LEVEL / 2;
    const bool success = over <= 0 || game_.random.Range(1, 11) <= 10 - over;
    if (success) {
        // Gold buys a better share of the base stat, from 0.1 to 0.13, than stones do with 0.08 to
        // 0.11.
        const std::int32_t gain =
            payWithGold ? PowerLevelRes(*piece, 0.1F, 0.13F) : PowerLevelRes(*piece, 0.08F, 0.11F);
        if (MFloat* stat = MainStat(*piece, piece->itemEquipType)) *stat += static_cast<float>(gain);
        // The very same gain goes to the hero, so that taking the piece off later removes what was
        // added.
        if (heroStat != nullptr) *heroStat += static_cast<float>(gain);
        piece->itemPowerLevel = power + 1;
    }
    // The gold is taken only once the piece's file holds the step.
    if (!(worn ? game_.SaveEquipingData() : game_.SaveItem(piece))) return false;
    if (payWithGold) {
        PayGold(cost.gold);
        game_.topBarChanged();
    }
    Toast(success ? "装备升级成功!" : "装备升级失败!");
    game_.SavePlayerData();
    return operation.Holds();
}

// Expects a worn piece, since the result is saved with the loadout and not as a bag item. Grow and
// GodForge rely on the same.
bool EquipRules::Refine(ItemEntity& piece) {
    auto& player = game_.player;
    const BagEntity& props = game_.propBagEntity;
    if (piece.itemID >= kWingId) return Toast("翅膀不能进行洗练"), false;
    if (player.glod < kRefineGold) return Toast("金币不够 , 不能进行洗练"), false;
    if (player.silver < kRefineSilver) return Toast("银币不够 , 不能进行洗练"), false;
    if (Held(props, kStoneId) < kRefineStones) return Toast("所需打造石不足"), false;
    if (Held(props, kScaleId) < 2) return Toast("所需龙鳞不足"), false;
    if (Held(props, kCrystalId) < 1) return Toast("所需龙晶不足"), false;
    // The limit rises with the VIP level: at level 2 a piece can be refined 5 times.
    if (piece.itemEquipTypesCount >= player.vipLevel + 3) return Toast("该装备洗练次数已达到上限!"), false;
    GameData::Operation operation(game_);
    // Payment starts only here, after gold, silver and all three materials were found sufficient,
    // so a refusal leaves them untouched.
    PayGold(kRefineGold);
    player.silver = player.silver - kRefineSilver;
    game_.SubItemByBag(game_.propBagEntity, kStoneId, kRefineStones);
    game_.SubItemByBag(game_.propBagEntity, kScaleId, 2);
    game_.SubItemByBag(game_.propBagEntity, kCrystalId, 1);
    // The new roll replaces the old types; it does not add to them.
    piece.itemEquipTypes = game_.GetShowTypesVal();
    piece.itemEquipTypesCount = piece.itemEquipTypesCount + 1;
    game_.SaveEquipingData();
    game_.SavePlayerData();
    game_.topBarChanged();
    game_.TypesCount();
    Toast("装备洗练成功");
    return operation.Holds();
}

std::int64_t EquipRules::GrowthKills(int grown) {
    // A count at the top of its range has no next step to add one to.
    if (grown >= kMaxGrowth) return ExpControlScript::kMissing;
    return ExpControlScript::Tables().GetNextEquipLevelExp(grown + 1);
}

bool EquipRules::Grow(ItemEntity& piece) {
    auto& player = game_.player;
    const int slot = piece.itemEquipType;
    const int grown = piece.itemUseTime;
    const std::int64_t kills = GrowthKills(grown);
    if (slot == 3 || slot == 5) return Toast("鞋子和项链不能进行成长"), false;
    if (piece.itemID >= kWingId) return Toast("翅膀不能进行成长"), false;
    if (player.glod < kRefineGold) return Toast("金币不够 , 不能进行装备成长"), false;
    if (player.silver < kRefineSilver) return Toast("银币不够 , 不能进行装备成长"), false;
    if (!GameData::CheckItemCount(game_.propBagEntity, kStoneId, kRefineStones))
        return Toast("所需打造石不足"), false;
    if (player.enemyCount < kills) return Toast("杀敌数量不足!"), false;
    if (grown >= kMaxGrowth) return Toast("该装备成长次数已达到上限!"), false;
    GameData::Operation operation(game_);
    PayGold(kRefineGold);
    player.silver = player.silver - kRefineSilver;
    game_.SubItemByBag(game_.propBagEntity, kStoneId, kRefineStones);
    // The kills are spent, not just required, so the next growth has to be earned from what
    // remains.
    player.enemyCount = player.enemyCount - kills;
    piece.itemUseTime = grown + 1;
    // Growth adds 1.5% of the base attribute: a base of 1000 gives about 15.
    const std::int32_t gain = SaturateInt(game_.GetItemBaseAttr(piece) * 0.015F);
    // The piece is worn, so the hero's stat rises by the same amount as the piece's own.
    if (MFloat* stat = MainStat(piece, slot)) {
        *stat += static_cast<float>(gain);
        *PlayerMainStat(player, slot) += static_cast<float>(gain);
    }
    game_.SaveEquipingData();
    game_.SavePlayerData();
    game_.topBarChanged();
    Toast("装备成长成功");
    return operation.Holds();
}

// Works once per piece: itemRedPower is 0 before and 1 after, and the check on it refuses a second
// forging.
bool EquipRules::GodForge(ItemEntity& piece) {
    auto& player = game_.player;
    if (piece.itemLevel <= 3) return Toast("只有红装才能神锻!"), false;
    if (piece.itemRedPower == 1) return Toast("该红装已经进行过神锻!"), false;
    if (piece.itemID >= kWingId) return Toast("翅膀不能进行神锻!"), false;
    if (player.resolve < Content::RED_POWER_NUMBER) return Toast("红魂数量不足 , 不能进行神锻!"), false;
    GameData::Operation operation(game_);
    player.resolve = player.resolve - Content::RED_POWER_NUMBER;
    EquipUtils::RedEquipAddAttr(piece, player, game_.random);
    piece.itemRedPower = 1;
    Toast("装备升级成功!");
    player.name14 = AddSaturated(player.name14, 1);
    game_.AddName14Count();
    game_.SaveEquipingData();
    game_.SavePlayerData();
    return operation.Holds();
}

// The hero's stats are carried over by taking off the pieces of the old loadout and putting on
// those of the new one, so both have to be at hand at once.
void EquipRules::SwitchLoadout() {
    GameData::Operation operation(game_);
    auto& player = game_.player;
    // Copied before LoadEquipingData replaces the loadout in memory; without the copy the old
    // pieces' stats could not be taken off the hero.
    const EquipingEntity left = EquipingDataTmp();
    if (player.equipingNum == 0)
        player.equipingNum = 1;
    else if (player.equipingNum == 1)
        player.equipingNum = 0;
    // Nothing is passed to this call, so the loadout number has to be changed before it.
    game_.LoadEquipingData();
    SwitchEquiping(left);
    game_.SavePlayerData();
    // Counted once after the whole exchange, not slot by slot.
    game_.ComCount();
    game_.TypesCount();
}

EquipingEntity EquipRules::EquipingDataTmp() const {
    return game_.equipEntity;
}

// `left` is the loadout being put away, while game_.equipEntity already holds the new one. In each
// slot the old piece comes off before the new one goes on, and an empty slot on either side is
// skipped.
void EquipRules::SwitchEquiping(const EquipingEntity& left) {
    for (const int slotNumber : kSwitchOrder) {
        const auto slot = kEquipSlots[static_cast<std::size_t>(slotNumber)];
        if (const auto& old = left.*slot) game_.PlayerUnloadEquip(*old);
        if (const auto& now = game_.equipEntity.*slot) game_.PlayerLoadEquip(*now);
    }
}

// The conditions are tested one after another, and the first that fails is the one toasted.
// Nothing is taken until all of them hold, and isRest then bars a second time.
bool EquipRules::ResetPlayer() {
    auto& player = game_.player;
    if (player.isRest >= 1) return Toast("已经进行了转生"), false;
    if (player.level < kRebirthLevel) return Toast("等级未达到100级 , 无法转生"), false;
    if (player.silver < Content::RESET_PLAYER_SER)
        return Toast("银币未达到 " + std::to_string(Content::RESET_PLAYER_SER) + " , 无法转生"), false;
    if (game_.adxEntity.maxLevel < Content::RESET_PLAYER_SKY)
        return Toast("天梯等级未达到 " + std::to_string(Content::RESET_PLAYER_SKY) + " 级 , 无法转生"), false;
    const MapEntity* map = game_.maps.Find(kRebirthMap);
    if (map == nullptr || map->isDone == 0) return Toast("转生需要解锁所有普通难度地图"), false;
    const auto pill = GameData::FindItemByBag(game_.propBagEntity, kRebirthPillId);
    if (!pill) return Toast("转生需要转生丹 , 请到商店购买"), false;
    GameData::Operation operation(game_);
    const int taken = game_.itemManager.SubItemByBag(*pill, 1);
    if (taken == -1) return Toast("物品数量不足"), false;
    // The result tells what became of the stack: 2 means that its file has to go, 1 that it
    // remains and its new count must be saved.
    if (taken == 2) game_.DelItem(*pill);
    if (taken == 1) game_.SaveItem(pill);
    player.silver = player.silver - Content::RESET_PLAYER_SER;
    player.isRest = 1;
    player.restLevel = 1;
    // Rebirth level 1 brings one level's gains, as each later rebirth level does: the stats that
    // a start computes from the level and the rebirth level.
    GameData::AddLevelGains(player);
    // Experience starts again from zero, with the next goal read from the rebirth table instead of
    // the ordinary one.
    player.currexp = 0;
    player.nextExp = ExpControlScript::Tables().GetRestNextLevelExp(1);
    game_.SavePlayerData();
    game_.topBarChanged();
    Toast("人物转生成功!");
    return operation.Holds();
}

}  // namespace dt
