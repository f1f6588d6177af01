/*
 * Gives an equipment piece its quality and random extras, adds a single combat rate to a piece and
 * its player on request, and renders the piece's stats as coloured text. Creation first draws the
 * ids of the extras, then applies the main-stat boost, then the amounts behind the ids. An id has
 * meaning only within its own list, since each list has its own applying method. Nothing is
 * remembered between calls: the methods change the objects passed in, and a second call on the
 * same piece adds on top of the first. The text methods only read.
 */
#include "state/EquipUtils.h"

#include <algorithm>
#include <cmath>

#include "records/EquipStats.h"
#include "state/NumberText.h"

namespace dt {

namespace {

enum Slot { kHelmet = 0, kClothes = 1, kWeapon = 2, kShield = 4 };

// Cuts the fraction toward zero, so 281.9 becomes 281. Hit points, attack and defence pass through
// it after a boost or flat addition, which keeps them whole.
float WholePart(float value) {
    return std::trunc(value);
}

// The combat rates of `l3`, in id order: the item member, the player member and the amount.
struct CombatRate {
    MFloat ItemEntity::*item;
    MFloat PlayerDataEntity::*player;
    float amount;
};
// Row order is the id: id 1 reads row 0 and id 7 reads row 6. A new rate needs a row here, a wider
// bound in CombatRateOf and a new id in `l3`.
const CombatRate kCombatRates[] = {
    {&ItemEntity::itemEquipBob, &PlayerDataEntity::bob, 0.02F},
    {&ItemEntity::itemEquipZoz, &PlayerDataEntity::zoz, 0.01F},
    {&ItemEntity::itemEquipMiss, &PlayerDataEntity::miss, 0.02F},
    {&ItemEntity::itemEquipNoBK, &PlayerDataEntity::nobk, 0.01F},
    {&ItemEntity::itemEquipAKRun, &PlayerDataEntity::akrun, 0.01F},
    {&ItemEntity::itemEquipDiffKills, &PlayerDataEntity::diffKills, 0.02F},
    {&ItemEntity::itemEquipFullHPN, &PlayerDataEntity::fullHPN, 0.05F},
};

// Null for an id outside the table, which the callers take as nothing to add.
const CombatRate* CombatRateOf(int id) {
    return id >= 1 && id <= 7 ? &kCombatRates[id - 1] : nullptr;
}

}  // namespace

const std::vector<int> EquipUtils::l1 = {1, 2, 3};
const std::vector<int> EquipUtils::l2 = {1, 2, 3, 4, 5};
const std::vector<int> EquipUtils::l3 = {1, 2, 3, 4, 5, 6, 7};

// Over rolls 1..1000 the odds are 50% for quality 1, 30% for 2, 19% for 3 and 1% for 4.
int EquipUtils::LevelOfRoll(int roll) {
    if (roll <= 500) return 1;
    if (roll <= 800) return 2;
    if (roll <= 990) return 3;
    return 4;
}

int EquipUtils::GetLevel(Random& random) {
    // The upper end of an integer Range is excluded, so 1000 is the highest roll.
    return LevelOfRoll(random.Range(1, 1001));
}

// Without `roll` the quality already in `itemLevel` decides. Quality 4 gets five extras (2 + 2 +
// 1), quality 3 three, quality 2 one, and any other quality leaves the stats as they are. The
// steps share one random source, so reordering them changes what a given sequence of draws
// produces.
ItemEntity& EquipUtils::CreateEquipAttr(ItemEntity& item, bool roll, Random& random) {
    if (roll) item.itemLevel = GetLevel(random);
    std::vector<int> a, b, c;
    const int quality = item.itemLevel;
    if (quality == 4) {
        GetAttrByLevel(a, l1, 2, random);
        GetAttrByLevel(b, l2, 2, random);
        GetAttrByLevel(c, l3, 1, random);
    } else if (quality == 3) {
        GetAttrByLevel(a, l1, 2, random);
        GetAttrByLevel(b, l2, 1, random);
    } else if (quality == 2) {
        GetAttrByLevel(a, l1, 1, random);
    }
    if (quality >= 2 && quality <= 4) SetAttrToItem(item, quality, random);
    if (!a.empty()) AddAttrToEquip1(a, item, random);
    if (!b.empty()) AddAttrToEquip2(b, item, random);
    if (!c.empty()) AddAttrToEquip3(c, item);
    return item;
}

// Draws with equal odds and draws again when the id is already in `result`. The loop ends only
// after n new ids, so `result` must leave at least n ids of the list unused; CreateEquipAttr
// passes empty vectors.
void EquipUtils::GetAttrByLevel(std::vector<int>& result, const std::vector<int>& ids, int n,
                                Random& random) {
    // More distinct ids than the list holds cannot be drawn.
    n = std::min<int>(n, static_cast<int>(ids.size()));
    while (n > 0) {
        const int id = ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
        if (std::find(result.begin(), result.end(), id) != result.end()) continue;
        result.push_back(id);
        --n;
    }
}

// Boosts only the stat that belongs to the piece's type; helmets and other types draw nothing and
// stay unchanged. A quality 3 weapon with attack 250 and a drawn factor of 0.125 reaches 281.25,
// stored as 281.
void EquipUtils::SetAttrToItem(ItemEntity& item, int quality, Random& random) {
    float min = 0, max = 0;
    if (quality == 2) min = 0.05F, max = 0.10F;
    if (quality == 3) min = 0.07F, max = 0.15F;
    if (quality == 4) min = 0.10F, max = 0.20F;
    switch (item.itemEquipType) {
        case kShield: {
            const float f = random.Range(min, max);
            item.itemEquipBk = WholePart(item.itemEquipBk + f * static_cast<float>(item.itemEquipLevel));
            break;
        }
        case kWeapon: {
            const float f = random.Range(min, max);
            item.itemEquipAk = WholePart(item.itemEquipAk + item.itemEquipAk * f);
            break;
        }
        case kClothes: {
            const float f = random.Range(min, max);
            item.itemEquipHP = WholePart(item.itemEquipHP + item.itemEquipHP * f);
            break;
        }
        default:
            break;
    }
}

// Flat additions that grow with the equipment level, not the quality. At level 10 a factor of
// 0.125 for id 1 gives a weapon 10 * 100 * 0.125 = 125 hit points, while clothes get 1.
void EquipUtils::AddAttrToEquip1(const std::vector<int>& ids, ItemEntity& item, Random& random) {
    const float level = static_cast<float>(item.itemEquipLevel);
    for (const int id : ids) {
        // The factor is drawn even where the piece's own main stat takes a fixed 1.
        if (id == 1) {
            const float f = random.Range(0.10F, 0.15F);
            const float amount = item.itemEquipType == kClothes ? 1.0F : level * 100 * f;
            item.itemEquipHP = WholePart(item.itemEquipHP + amount);
        } else if (id == 2) {
            const float f = random.Range(0.05F, 0.10F);
            const float amount = item.itemEquipType == kWeapon ? 1.0F : level * 100 * f;
            item.itemEquipAk = WholePart(item.itemEquipAk + amount);
        } else if (id == 3) {
            const float f = random.Range(0.05F, 0.10F);
            const float amount = item.itemEquipType == kShield ? 1.0F : level * 50 * f;
            item.itemEquipBk = WholePart(item.itemEquipBk + amount);
        }
    }
}

void EquipUtils::AddAttrToEquip2(const std::vector<int>& ids, ItemEntity& item, Random& random) {
    for (const int id : ids) {
        switch (id) {
            case 1:
                item.itemEquipExp += 0.05F;
                break;
            case 2:
                item.itemEquipHide += 0.05F;
                break;
            case 3:
                item.itemEquipGlodprc += 0.10F;
                break;
            case 4:
                item.itemEquipHPN += 2.0F;
                break;
            case 5:
                // The draw is 1..10 on top of the quality, so a quality 4 piece gains 5..14.
                item.itemEquipRetHp += static_cast<float>(item.itemLevel + random.Range(1, 11));
                break;
            default:
                break;
        }
    }
}

void EquipUtils::AddAttrToEquip3(const std::vector<int>& ids, ItemEntity& item) {
    for (const int id : ids)
        if (const CombatRate* rate = CombatRateOf(id)) item.*rate->item += rate->amount;
}

// Piece and player get the same amount, so the two stay in step. Whether the piece is worn is not
// tested here.
void EquipUtils::AddAttrToRed(const std::vector<int>& ids, ItemEntity& item, PlayerDataEntity& player) {
    for (const int id : ids) {
        if (const CombatRate* rate = CombatRateOf(id)) {
            item.*rate->item += rate->amount;
            player.*rate->player += rate->amount;
        }
    }
}

// Earlier results do not narrow the draw, so the same rate can come up again and stack: id 7 twice
// adds 0.10 in all.
ItemEntity& EquipUtils::RedEquipAddAttr(ItemEntity& item, PlayerDataEntity& player, Random& random) {
    const int id = l3[static_cast<std::size_t>(random.Range(0, static_cast<int>(l3.size())))];
    AddAttrToRed({id}, item, player);
    return item;
}

// Only the stat that matches the piece's type is split into base and gain. A weapon with attack
// 130 over a catalogue value of 100 reads 130(100+30), the 30 in green; its hit points read as a
// plain number.
std::string EquipUtils::GetItemMainAttr(const ItemEntity& item, const std::string& key,
                                        const ItemEntity* catalogue) {
    if (catalogue == nullptr || item.itemType != static_cast<int>(ItemKind::Equipment)) return "";
    int slot = 0;
    MFloat ItemEntity::*member = nullptr;
    if (key == "hp") slot = kClothes, member = &ItemEntity::itemEquipHP;
    if (key == "ak") slot = kWeapon, member = &ItemEntity::itemEquipAk;
    if (key == "bk") slot = kShield, member = &ItemEntity::itemEquipBk;
    // An unknown key ends here, so the starting slot 0 is never compared with the item's type.
    if (member == nullptr) return "";
    const float value = item.*member;
    if (item.itemEquipType != slot) return GeneralText(value);
    const float base = catalogue->*member;
    return GeneralText(value) + "(" + GeneralText(base) + "+<color=green>" + GeneralText(value - base) +
           "</color>)";
}

std::string EquipUtils::ShowItemAttr(const ItemEntity& item, const ItemEntity* catalogue) {
    // The shown order and colours; labels and the rate form come from the table of stats.
    enum Colour { White, Green, Red };
    static const std::pair<MFloat ItemEntity::*, Colour> kShown[] = {
        {&ItemEntity::itemEquipHP, White},      {&ItemEntity::itemEquipAk, White},
        {&ItemEntity::itemEquipBk, White},      {&ItemEntity::itemEquipExp, Green},
        {&ItemEntity::itemEquipHide, Green},    {&ItemEntity::itemEquipGlodprc, Green},
        {&ItemEntity::itemEquipHPN, Green},     {&ItemEntity::itemEquipRetHp, Green},
        {&ItemEntity::itemEquipRetHps, Green},  {&ItemEntity::itemEquipBob, Red},
        {&ItemEntity::itemEquipZoz, Red},       {&ItemEntity::itemEquipMiss, Red},
        {&ItemEntity::itemEquipNoBK, Red},      {&ItemEntity::itemEquipAKRun, Red},
        {&ItemEntity::itemEquipDiffKills, Red}, {&ItemEntity::itemEquipFullHPN, Red},
    };
    // Indexed by Colour, so both must keep the same order.
    static const char* const kOpen[] = {"<color=white>", "<color=green>", "<color=red>"};
    std::string text;
    for (const auto& [member, colour] : kShown) {
        const float value = item.*member;
        if (value <= 0) continue;
        // The result is dereferenced without a test for the end, so each member listed in `kShown`
        // must have a row in `kEquipStats`.
        const EquipStat& stat =
            *std::find_if(kEquipStats.begin(), kEquipStats.end(),
                          [field = member](const EquipStat& s) { return s.item == field; });
        std::string shown;
        // The main stats go through GetItemMainAttr, whose empty answer for a null catalogue
        // leaves just the label. Other rates are stored as fractions, so 0.05 shows as 5%.
        if (member == &ItemEntity::itemEquipHP)
            shown = GetItemMainAttr(item, "hp", catalogue);
        else if (member == &ItemEntity::itemEquipAk)
            shown = GetItemMainAttr(item, "ak", catalogue);
        else if (member == &ItemEntity::itemEquipBk)
            shown = GetItemMainAttr(item, "bk", catalogue);
        else
            shown = stat.isRate ? GeneralText(value * 100) + "%" : GeneralText(value);
        text += kOpen[colour] + (stat.label + shown) + "</color>\r\n";
    }
    return text;
}

}  // namespace dt
