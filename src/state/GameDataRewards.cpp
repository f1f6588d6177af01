// Rewards of videos, the ladder rank and server item lists; experience, level-ups and the
// system skills that levels unlock and upgrade.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "records/Content.h"
#include "records/FileUtils.h"
#include "records/SkillUtils.h"
#include "state/DayRules.h"
#include "state/EquipUtils.h"
#include "state/ExpControlScript.h"
#include "state/GameData.h"

namespace dt {

namespace {

// Changes the player's records for each payout and saves them in the same call. The payout methods
// open an Operation first: toasts and the VIP request wait until the writes have held, and a
// refused write puts the records and bonus rates back. AddReward ends by stamping inClick, from
// which VideoWaitSeconds works out the pause before the next video. Experience enters through
// AddPlayerExp, which feeds the companions, then the player, and calls SkillCheck after a rise in
// the ordinary level.
constexpr int kBonusSeconds = 5400;

// The five timed bonuses by reward kind 3..7.
struct TimedBonus {
    BonusKind kind;
    void (BonusTimers::*addTime)(int seconds);
    const char* message;
    MInt CountManager::*counter;
};
// Indexed by reward kind minus ExpBonus, so the rows must keep the order of the kinds: kind 5
// reads index 2, the defence row.
const TimedBonus kTimedBonuses[] = {
    {BonusKind::Exp, &BonusTimers::AddExpTime, "获得经验加成 50% 持续 90分钟 奖励!",
     &CountManager::buff1Done},
    {BonusKind::Attack, &BonusTimers::AddAKTime, "获得攻击加成 10% 持续 90分钟 奖励!",
     &CountManager::buff2Done},
    {BonusKind::Defence, &BonusTimers::AddBKTime, "获得防御加成 10% 持续 90分钟 奖励!",
     &CountManager::buff3Done},
    {BonusKind::Hp, &BonusTimers::AddHPTime, "获得气血加成 15% 持续 90分钟 奖励!", &CountManager::buff4Done},
    {BonusKind::Silver, &BonusTimers::AddSRTime, "获得银币加成 30% 持续 90分钟 奖励!",
     &CountManager::buff5Done},
};

// A system skill's new values at a level: its key, level, first effect and, for some, a second.
struct SkillUpgrade {
    int playerLevel;
    const char* key;
    int skillLevel;
    const char* strike;
    // The factor that the strike text shows as a percentage, 1.9 for 190%; the two change
    // together.
    float damageCoe;
    const char* second;  // null when the row changes only the strike
    float finxedPerc;
    int round;
    // Above 0, SkillCheck writes this to the second effect and leaves finxedPerc and round alone;
    // at 0 it writes those two instead.
    float addHPPerc;
};
// Each player level appears once and none is also in kUnlocks, because SkillCheck stops at the
// first row that matches.
constexpr SkillUpgrade kUpgrades[] = {
    {22, "1", 2, "190%伤害打击", 1.9F, nullptr, 0, 0, 0},
    {29, "2", 2, "180%伤害打击", 1.8F, "降低敌方25%防御", 0.25F, 3, 0},
    {36, "3", 2, "150%伤害打击", 1.5F, "降低敌方25%攻击", 0.25F, 3, 0},
    {41, "1", 3, "240%伤害打击", 2.4F, nullptr, 0, 0, 0},
    {43, "4", 2, "150%伤害打击", 1.5F, nullptr, 0, 0, 0},
    {48, "2", 3, "220%伤害打击", 2.2F, "降低敌方30%防御", 0.3F, 4, 0},
    {50, "5", 2, "180%伤害打击", 1.8F, "攻击吸血20%", 0, 0, 0.2F},
    {55, "3", 3, "190%伤害打击", 1.9F, "降低敌方30%攻击", 0.3F, 4, 0},
    {60, "1", 4, "280%伤害打击", 2.8F, nullptr, 0, 0, 0},
    {62, "4", 3, "190%伤害打击", 1.9F, nullptr, 0, 0, 0},
    {67, "2", 4, "260%伤害打击", 2.6F, "降低敌方35%防御", 0.35F, 5, 0},
    {69, "5", 3, "220%伤害打击", 2.2F, "攻击吸血25%", 0, 0, 0.25F},
    {72, "3", 4, "240%伤害打击", 2.4F, "降低敌方35%攻击", 0.35F, 5, 0},
    {79, "4", 4, "230%伤害打击", 2.3F, nullptr, 0, 0, 0},
    {86, "5", 4, "260%伤害打击", 2.6F, "攻击吸血30%", 0, 0, 0.3F},
};

// Level -> system skill 2..5 that it unlocks.
constexpr std::pair<int, int> kUnlocks[] = {{10, 2}, {17, 3}, {24, 4}, {31, 5}};

}  // namespace

// ---- Rewards ----

void GameData::AddReward() {
    // Opened before the first change, since it copies the records as they stand. If a caller
    // already has an operation open, this one does nothing and the outer one decides.
    Operation operation(*this);
    const auto luckyRoll = [this] {
        if (random.Range(1, 100) > 9) return false;
        player.resolve = AddSaturated(player.resolve, 1);
        return true;
    };
    const int kind = clickType;
    if (kind == static_cast<int>(RewardKind::DoubleDrop)) {
        ClickDoubleReward();
        toast("已获得双倍掉落奖励!");
        if (luckyRoll()) toast("暴击:获得 红魂+1");
        AddPlayVExp();
        // From VIP 8 the day allows a multiple of the allowance, which the count may not hold.
        cmEntity.clickDoubleDoneCount = AddSaturatedInt(cmEntity.clickDoubleDoneCount, 1);
        toast(fmt::format("今日双倍广告次数:{}/{}", cmEntity.clickDoubleDoneCount.Get(),
                          cmEntity.clickDoubleCount.Get()));
    } else if (kind == static_cast<int>(RewardKind::Gold)) {
        player.glod = AddSaturated(player.glod, Content::LOOK_GLOD);
        // Each gold payment here raises name7 by the same amount as glod and then calls
        // AddName7Count.
        player.name7 = AddSaturated(player.name7, Content::LOOK_GLOD);
        AddName7Count();
        ++cmEntity.clickDoneCount;
        const int done = cmEntity.clickDoneCount;
        // Odd counts up to 10 bring a chest: videos 1, 3, 5, 7 and 9. The 2nd and the 11th bring
        // none.
        const bool chest = done % 2 == 1 && done <= 10;
        if (chest) GetItemByItemID(29, 1);
        const std::string counts = fmt::format("{}/{}", done, cmEntity.clickCount.Get());
        if (luckyRoll())
            toast("暴击:获得金币+6 , 红魂+1 , 今日广告次数:" + counts);
        else
            toast((chest ? "获得金币+6 , 金宝箱+1 今日广告次数:" : "获得金币+6 , 今日广告次数:") + counts);
        AddPlayVExp();
    } else if (kind >= static_cast<int>(RewardKind::ExpBonus) &&
               kind <= static_cast<int>(RewardKind::SilverBonus)) {
        const TimedBonus& bonus = kTimedBonuses[kind - static_cast<int>(RewardKind::ExpBonus)];
        // The rate is added only when no time is left. A further video during a running bonus just
        // lengthens it; adding again would stack the rate.
        if (timers == nullptr || timers->TimeLeft(bonus.kind) <= 0) {
            switch (bonus.kind) {
                case BonusKind::Exp:
                    tmpExp += 0.5F;
                    break;
                case BonusKind::Attack:
                    tmpak += player.ak * 0.1F;
                    break;
                case BonusKind::Defence:
                    tmpbk += player.bk * 0.1F;
                    break;
                case BonusKind::Hp:
                    tmphp += player.hp * 0.15F;
                    break;
                case BonusKind::Silver:
                    tmpsr += 0.3F;
                    break;
            }
        }
        // Adds the 90 minutes that the messages name. It has to follow the TimeLeft check, which
        // would otherwise see the new time and skip the rate.
        if (timers != nullptr) (timers->*bonus.addTime)(kBonusSeconds);
        toast(bonus.message);
        if (bonus.kind == BonusKind::Exp && luckyRoll()) toast("暴击:获得 红魂+1");
        ++(cmEntity.*bonus.counter);
    }
    player.name9 = AddSaturated(player.name9, 1);
    AddName9Count();
    SaveCountManager();
    SavePlayerData();
    topBarChanged();
    inClick = clock.StampMs();
}

std::int64_t GameData::VideoWaitSeconds() const {
    const std::int64_t elapsed = clock.StampMs() - inClick.Get();
    // A reward further ahead than the minute was paid before the clock was set back: that wait is
    // over, or the next video would wait until the clock caught up.
    if (elapsed >= 60000 || elapsed < -60000) return 0;
    // Whole seconds elapsed come off 60: 12,500 ms gives 60 - 12 = 48, and 59,999 ms still gives
    // 1. With the clock set back 5 seconds the sum is 65, which min holds at 60.
    return std::min<std::int64_t>(60, 60 - elapsed / 1000);
}

// Gives the current enemy's drops a second time. Each item is looked up by its itemID rather than
// stored from the dropped object, so equipment gets its own code and its own rolled attributes.
void GameData::ClickDoubleReward() {
    for (const auto& dropped : currEnemyDrop) {
        auto item = GetItemByID(dropped->itemID);
        if (!item) continue;
        item->itemCount = dropped->itemCount.Get();
        if (item->itemType == static_cast<int>(ItemKind::Equipment)) {
            item->itemCode = CreateEquipCode();
            item->itemLevel = dropped->itemLevel.Get();
            // Equipment from ID 700 up keeps the attributes that GetItemByID gave it;
            // GetPostItemList draws the same line.
            if (item->itemID < 700) {
                item->itemEquipTypes = GetShowTypesVal();
                EquipUtils::CreateEquipAttr(*item, false, random);
            }
        } else if (item->itemType == static_cast<int>(ItemKind::Companion)) {
            itemManager.StartCompanion(*item);
        }
        StoreNewItem(item);
    }
}

void GameData::AddPlayVExp() {
    player.vipexp = AddSaturatedInt(player.vipexp, 1);
    toast("获得 VIP 经验");
    if (player.vipexp >= vipExp && server == nullptr) LogWarning("VIP 结算: 未连接服务器");
    // The server settles only experience that the save keeps.
    if (player.vipexp >= vipExp && server != nullptr) {
        // Inside AddReward's operation this action runs at the operation's end, and the body is
        // built only then, from the player as it is at that time.
        WhenHeld([this] {
            server->AutoCacl({{"userID", std::to_string(player.id.Get())},
                              {"userName", player.objName.Str()},
                              {"buyCount", "3"},
                              {"buyType", "0"},
                              {"sysTem", "auto"}});
        });
    }
    player.name11 = AddSaturated(player.name11, 1);
    AddName11Count();
    SavePlayerData();
}

void GameData::SkyGlodByDay(std::int32_t rank, std::int64_t gold) {
    // Checked before the operation opens, so a second claim changes no record and writes nothing.
    if (cmEntity.getSkyGlod == 1) {
        toast(fmt::format("今日天梯排名:第{},已领取过奖励!", rank));
        return;
    }
    Operation operation(*this);
    player.glod = AddSaturated(player.glod, gold);
    player.name7 = AddSaturated(player.name7, gold);
    AddName7Count();
    SavePlayerData();
    toast(fmt::format("今日天梯排名:第{},获得奖励: {} 金币", rank, gold));
    topBarChanged();
    // The mark is among the records that the operation copies, so a failed write takes back gold
    // and mark together and the reward can be claimed again.
    cmEntity.getSkyGlod = 1;
    SaveCountManager();
}

// Takes a JSON array of objects with itemID, itemCount and, for equipment, itemLevel. Entries are
// paid one by one, and the first bad one ends the list: after 500 gold and then an entry without
// itemCount, the player keeps the 500 and later entries are not read.
void GameData::GetPostItemList(const std::string& list) {
    Operation operation(*this);
    using Json = nlohmann::json;
    std::string message = "获得";
    const auto finish = [&] {
        toast(message);
        topBarChanged();
    };
    // The false argument makes bad JSON come back as a discarded value instead of an exception;
    // that is no array, so the next check catches it.
    const Json entries = Json::parse(list, nullptr, false);
    if (!entries.is_array()) {
        LogError("物品列表无法读取: {}", list);
        return finish();
    }
    for (const Json& entry : entries) {
        const auto stop = [&](const char* why) {
            LogError("物品列表在 {} 停止: {}", entry.dump(), why);
            finish();
        };
        if (!entry.is_object() || !entry.contains("itemID") || !entry.contains("itemCount"))
            return stop("缺少 itemID 或 itemCount");
        const Json& idValue = entry["itemID"];
        std::string id;
        if (idValue.is_string())
            id = idValue.get<std::string>();
        else if (idValue.is_number_integer())
            id = std::to_string(idValue.get<std::int64_t>());
        else
            return stop("itemID 不是文字或整数");
        const Json& countValue = entry["itemCount"];
        if (!countValue.is_number_integer()) return stop("itemCount 不是整数");
        const std::int64_t count = countValue.get<std::int64_t>();
        // Tested before any branch pays, so an entry cannot take gold or experience away.
        if (count < 1) return stop("数量小于 1");

        if (id == "0") {
            player.glod = AddSaturated(player.glod, count);
            player.name7 = AddSaturated(player.name7, count);
            AddName7Count();
            message += fmt::format("金币 {}   ", count);
            SavePlayerData();
            continue;
        }
        if (id == "-1") {
            player.taskMark = AddSaturated(player.taskMark, count);
            message += fmt::format("积分 {}   ", count);
            SavePlayerData();
            continue;
        }
        if (id == "-2") {
            // Adds nothing to the message; level-up toasts come from AddPlayerExp itself.
            AddPlayerExp(player, count);
            SavePlayerData();
            continue;
        }
        const auto catalogueId = ParseInt(id);
        // Catalogue IDs run from 0 to 999, the span that LoadAllItems walks; the range is tested
        // before the value is narrowed to int.
        auto item = catalogueId && *catalogueId >= 0 && *catalogueId <= 999
                        ? GetItemByID(static_cast<int>(*catalogueId))
                        : nullptr;
        if (!item) return stop("没有这个物品");
        if (item->itemType < 0 || item->itemType > 3) return stop("物品种类不明");
        item->itemCount = count;
        if (item->itemType == static_cast<int>(ItemKind::Equipment)) {
            if (!entry.contains("itemLevel") || !entry["itemLevel"].is_number_integer())
                return stop("装备缺少 itemLevel");
            const std::int64_t quality = entry["itemLevel"].get<std::int64_t>();
            if (quality < 1 || quality > kTopQuality) return stop("装备的 itemLevel 不是品质");
            item->itemCode = CreateEquipCode();
            item->itemLevel = static_cast<std::int32_t>(quality);
            if (item->itemID < 700) EquipUtils::CreateEquipAttr(*item, false, random);
        } else if (item->itemType == static_cast<int>(ItemKind::Companion)) {
            itemManager.StartCompanion(*item);
        }
        // A prop joins its stack and then carries the stack's total: keep what this entry gives.
        const std::int64_t received = item->itemCount;
        if (StoreNewItem(item))
            message += fmt::format("物品: {} , 数量: {}   ", item->itemName.Str(), received);
    }
    finish();
}

// ---- Experience ----

float GameData::ServerExpBonus() const {
    const std::string text = player.def4.Str();
    const std::optional<double> bonus = DayExpBonus(text);
    if (!bonus) LogWarning("the day's experience bonus '{}' cannot be taken; it counts as 0", text);
    return bonus ? static_cast<float>(*bonus) : 0.0F;
}

// The parameter hides the member of the same name, so the gains go to the record passed in.
void GameData::AddLevelGains(PlayerDataEntity& player) {
    player.hp += player.addLevelHP;
    player.ak += player.addLevelAK;
    player.bk += player.addLevelBK;
}

// myPlayer has to be the member player, because SavePlayerData writes that member. One call raises
// the player and each companion by one level at most, and experience over the threshold is not
// carried on: 900 where 500 is needed gives one level and a count of 0.
void GameData::AddPlayerExp(PlayerDataEntity& myPlayer, std::int64_t cexp) {
    const ExpControlScript& tables = ExpControlScript::Tables();
    const auto companions = {GetAttack1(), GetAttack2(), GetAttack3()};
    // VIP 0 counts as 1, so the cap is 100,000 at VIP 0 and 1, and 300,000 at VIP 3.
    const std::int64_t cap =
        static_cast<std::int64_t>(myPlayer.vipLevel == 0 ? 1 : myPlayer.vipLevel.Get()) * 100000;
    // A fifth for each companion, not split between them. At VIP 0, 1,000 gives 200 each, so with
    // two companions the player keeps 600; 1,000,000 would give 200,000, which the cap cuts to
    // 100,000.
    const std::int64_t share =
        std::clamp<std::int64_t>(SaturateLong(std::floor(static_cast<double>(cexp) * 0.2)), 0, cap);
    std::int64_t rest = cexp;
    for (const auto& companion : companions) {
        // An empty slot or a companion at level 100 takes no share, which then stays in rest for
        // the player.
        if (!companion || companion->itemLevel > 99) continue;
        companion->itemSale = AddSaturated(companion->itemSale, share);
        rest -= share;
        // For a companion, itemSale holds the experience gathered and itemResolve the amount the
        // next level needs. The level rises first because the new need is looked up by it.
        if (companion->itemSale >= companion->itemResolve) {
            companion->itemLevel += 1;
            companion->itemSale = 0;
            companion->itemResolve = tables.GetNextLevelExp(companion->itemLevel);
            if (companion->itemLevel % 10 == 0) AttackAttrAdd(*companion);
            toast(fmt::format("{} 等级提升至:{}级!", companion->itemName.Str(), companion->itemLevel.Get()));
        }
        SaveItem(companion);
    }
    myPlayer.currexp = AddSaturated(myPlayer.currexp, rest);
    if (myPlayer.currexp >= myPlayer.nextExp) {
        AddLevelGains(myPlayer);
        myPlayer.currexp = 0;
        // Here restLevel rises instead of level, so no skill is checked; the stat gains above
        // apply either way.
        if (myPlayer.isRest >= 1) {
            myPlayer.restLevel = AddSaturatedInt(myPlayer.restLevel, 1);
            myPlayer.nextExp = tables.GetRestNextLevelExp(myPlayer.restLevel);
            toast(fmt::format("等级提升至:{}({})级!", myPlayer.level.Get(), myPlayer.restLevel.Get()));
        } else {
            myPlayer.level = AddSaturatedInt(myPlayer.level, 1);
            myPlayer.nextExp = tables.GetNextLevelExp(myPlayer.level);
            toast(fmt::format("等级提升至:{}级!", myPlayer.level.Get()));
            if (myPlayer.level == 10 || myPlayer.level == 20) helpPanel();
            SkillCheck(myPlayer);
            // Start adds 1.0 to tmpExp for a player below level 80; reaching 80 takes it away
            // again.
            if (myPlayer.level == 80) tmpExp -= 1.0F;
        }
        // SaveMaps also checks the current map's reward, which asks for a minimum player level, so
        // a level-up alone can make it ready.
        SaveMaps();
    }
    SavePlayerData();
}

// Compares levels for equality, so it must run once for each level gained; a skipped level would
// miss its row. The changed list in use is saved with the player by AddPlayerExp afterwards.
void GameData::SkillCheck(PlayerDataEntity& myPlayer) {
    const int level = myPlayer.level;
    if (!myPlayer.skills) myPlayer.skills.emplace();
    auto& active = *myPlayer.skills;
    for (const auto& [unlockLevel, n] : kUnlocks) {
        if (level != unlockLevel) continue;
        const std::string key = std::to_string(n);
        SkillEntity* record = skillSYSDic.Find(key);
        if (record == nullptr) return;
        record->isActi = true;
        // The unlock lasts: the skill's file keeps it.
        fu->WriteSYSSkillByNO(key, *record);
        // When the list in use is full, the skill is still unlocked on its record but not put in
        // use.
        if (active.size() < static_cast<std::size_t>(SkillUtils::kMaxInUse))
            active.push_back(SkillUtils::InitDoubleAttack(n));
        toast("获得新的技能:" + record->skillName.Str());
        return;
    }
    for (const SkillUpgrade& row : kUpgrades) {
        if (level != row.playerLevel) continue;
        SkillEntity* record = skillSYSDic.Find(row.key);
        if (record == nullptr || !record->skillactions || record->skillactions->empty()) return;
        record->skillLevel = row.skillLevel;
        record->skillMinPlayerLevel = row.playerLevel;
        auto& effects = *record->skillactions;
        effects[0].descName = row.strike;
        effects[0].damageCoe = row.damageCoe;
        const std::string key = row.key;
        // Effects are stored under the key plus their position: at level 48, skill "2" writes "21"
        // and "22", then itself as "2".
        fu->WriteSYSSDByNO(key + "1", effects[0]);
        if (row.second != nullptr && effects.size() > 1) {
            effects[1].descName = row.second;
            if (row.addHPPerc > 0) {
                effects[1].addHPPerc = row.addHPPerc;
            } else {
                effects[1].finxedPerc = row.finxedPerc;
                effects[1].round = row.round;
            }
            fu->WriteSYSSDByNO(key + "2", effects[1]);
        }
        fu->WriteSYSSkillByNO(key, *record);
        // The list in use holds its own copies, which would keep the old values; they are replaced
        // once the record is complete.
        for (SkillEntity& skill : active)
            if (skill.skillID == record->skillID) skill = *record;
        return;
    }
}

}  // namespace dt
