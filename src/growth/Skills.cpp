#include "growth/Skills.h"

#include <optional>

#include <fmt/format.h>

#include "base/Text.h"
#include "records/ConvertEntity.h"
#include "records/FileUtils.h"
#include "records/SkillUtils.h"
#include "state/GameData.h"

namespace dt::skills {
namespace {

bool IsCustom(const SkillEntity* skill) {
    return skill != nullptr && skill->isDIY;
}

template <typename T>
T* At(std::optional<std::vector<T>>& list, int position) {
    if (!list || position < 1 || position > static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(position - 1)];
}

// Takes one piece of the bag entry that `item` names and writes the result; the bag's answer.
int SpendOne(GameData& game, const ItemEntity& item) {
    const auto entry = game.FindItemByBag(item);
    const int result = entry ? game.itemManager.SubItemByBag(*entry, 1) : -1;
    if (result == -1) game.toast("物品数量不足");
    if (result == 1) game.SaveItem(entry);
    if (result == 2) game.DelItem(*entry);
    return result;
}

// Writes a star effect and keeps it in memory under its file's number, as a start reads it.
void SaveStarEffect(GameData& game, const SkillDescriptionEntity& effect) {
    game.SaveSkillDiyDescript(effect);
    if (const std::optional<int> number = FileUtils::StarEffectNumber(effect.ID))
        game.skillDIYSDDic.Set(*number, effect);
}

// Writes a changed custom skill: its stars' files, the skill file, and the player with the
// in-use copies made again from it.
void SaveBuilt(GameData& game, SkillEntity& skill, int star) {
    if (SkillUseCountEntity* counter = StarCounter(skill, star)) {
        game.SaveSkillUseCount(*counter);
        game.skillUseCountDic.Set(counter->id, *counter);
    }
    if (SkillDescriptionEntity* effect = StarEffect(skill, star)) SaveStarEffect(game, *effect);
    game.SaveSkill(skill);
    SyncInUse(game);
    game.SavePlayerData();
}

// General form with at most seven significant digits: 0.1 gives "10", 0.25 gives "25".
std::string Percent(float amount) {
    return fmt::format("{:.7g}", amount * 100.0F);
}

}  // namespace

SkillEntity* Find(GameData& game, const std::string& key, bool custom) {
    return (custom ? game.skillDIYDic : game.skillSYSDic).Find(key);
}

SkillEntity* FindById(GameData& game, int skillID) {
    for (auto* dictionary : {&game.skillSYSDic, &game.skillDIYDic})
        for (auto& [key, skill] : *dictionary)
            if (skill.skillID == skillID) return &skill;
    return nullptr;
}

std::string Description(const SkillEntity& skill) {
    std::string text = skill.skillName.Str() + "\r\n";
    if (!skill.skillactions) return text;
    for (const auto& effect : *skill.skillactions) {
        text += effect.descName.Str() + "\r\n";
        if (effect.round >= 2) text += fmt::format("技能效果影响 {} 回合", effect.round.Get());
    }
    return text;
}

int GetSkillNo(const PlayerDataEntity& player, int skillID) {
    if (!player.skills) return 0;
    for (std::size_t i = 0; i < player.skills->size(); ++i)
        if ((*player.skills)[i].skillID == skillID) return static_cast<int>(i) + 1;
    return 0;
}

bool SyncInUse(GameData& game) {
    if (!game.player.skills) return false;
    bool changed = false;
    for (auto& entry : *game.player.skills) {
        const SkillEntity* record = FindById(game, entry.skillID);
        if (record == nullptr) continue;
        const SkillEntityCom wanted = ConvertEntity::Convert2SkillEntityCom(*record);
        if (ConvertEntity::Convert2SkillEntityCom(entry) == wanted) continue;
        entry = *record;
        changed = true;
    }
    return changed;
}

void ToggleInUse(GameData& game, SkillEntity& skill) {
    GameData::Operation operation(game);
    PlayerDataEntity& player = game.player;
    if (!player.skills) player.skills.emplace();
    auto& inUse = *player.skills;
    if (player.level < skill.skillMinPlayerLevel) {
        game.toast(fmt::format("角色等级未达到 {} 级", skill.skillMinPlayerLevel.Get()));
        game.SavePlayerData();
        return;
    }
    if (skill.isDIY) {
        bool bound = false;
        if (skill.skillUseCount)
            for (const auto& counter : *skill.skillUseCount)
                bound = bound || counter.skillAttrType > 0;
        if (!bound) return game.toast("自创技能没有属性 , 不能启用");
    }
    if (const int at = GetSkillNo(player, skill.skillID); at > 0) {
        inUse.erase(inUse.begin() + (at - 1));
    } else {
        if (inUse.size() >= static_cast<std::size_t>(SkillUtils::kMaxInUse))
            return game.toast("最多启用三个技能");
        inUse.push_back(skill);
    }
    game.SavePlayerData();
}

SkillDescriptionEntity* StarEffect(SkillEntity& skill, int star) {
    return At(skill.skillactions, star);
}
SkillUseCountEntity* StarCounter(SkillEntity& skill, int star) {
    return At(skill.skillUseCount, star);
}

int ActivatedStars(const SkillEntity& skill) {
    int lit = 0;
    if (skill.skillactions)
        for (const auto& effect : *skill.skillactions)
            lit += effect.isAct ? 1 : 0;
    return lit;
}

void BuildSkillDescription(SkillDescriptionEntity& effect, const ItemEntity& fragment) {
    const int id = fragment.itemID;
    if (id < 901 || id > 916) return;
    effect.round = 1;
    effect.count = 1;
    if (id == 910) {
        effect.isAttack = false;
        effect.isMi = false;
        effect.attr = "pause";
        effect.isPause = true;
        effect.descName = "晕眩敌方1回合";
        return;
    }
    effect.isAttack = true;
    // Within a family of three, the small, middle and large pieces.
    const int size = (id - 901) % 3;
    if (id <= 903) {
        effect.attr = "hp";
        effect.damageCoe += 0.10F + 0.05F * static_cast<float>(size);
        effect.descName = Percent(effect.damageCoe) + "%伤害打击";
    } else if (id <= 906) {
        effect.attr = "hp";
        effect.addHPPerc += 0.01F * static_cast<float>(size + 1);
        effect.descName = Percent(effect.addHPPerc) + "%吸血率";
    } else if (id <= 909) {
        effect.attr = "hp";
        effect.noBK += 0.01F * static_cast<float>(size + 1);
        effect.descName = Percent(effect.noBK) + "%无视防御率";
    } else if (id <= 913) {
        effect.isMi = true;
        effect.attr = "hpN";
        effect.addHPN += id - 910;
        effect.descName = fmt::format("增加自身 {} 怒气", effect.addHPN.Get());
    } else {
        effect.isMi = false;
        effect.attr = "hpN";
        effect.subHPN += id - 913;
        effect.descName = fmt::format("减少敌方 {} 怒气", effect.subHPN.Get());
    }
}

void ClearSkillDescription(SkillDescriptionEntity& effect) {
    effect.descName = "";
    effect.isAttack = false;
    effect.isMi = false;
    effect.isAdd = false;
    effect.isPause = false;
    effect.isEnd = false;
    effect.attr = "";
    effect.round = 0;
    effect.exeRound = 0;
    effect.count = 1;
    effect.fixedNumber = 0;
    effect.finxedPerc = 0;
    effect.damageCoe = 0;
    effect.addHPPerc = 0;
    effect.noBK = 0;
    effect.roundVal = 0;
    effect.addHPN = 0;
    effect.subHPN = 0;
}

void Builder::ActivateStar(GameData& game, SkillEntity* skill) {
    if (!IsCustom(skill)) return;
    if (star == 0) return game.toast("请先选中属性星");
    SkillDescriptionEntity* effect = StarEffect(*skill, star);
    if (effect == nullptr) return;
    if (effect->isAct) return game.toast("当前属性已是激活状态");
    const auto skillStar = GameData::FindItemByBag(game.ringBagEntity, kSkillStarItem);
    if (!skillStar) return game.toast("没有技能星,无法激活属性");
    GameData::Operation operation(game);
    if (SpendOne(game, *skillStar) == -1) return;
    effect->isAct = true;
    SaveBuilt(game, *skill, star);
}

namespace {

// Whether a star of the skill is bound to fragments of this type.
bool CheckSkillType(const SkillEntity& skill, int type) {
    for (const auto& counter : *skill.skillUseCount)
        if (counter.skillAttrType == type) return true;
    return false;
}

// Counts one more piece of the fragment spent on the star of this counter.
void AddItemToSkill(SkillUseCountEntity& counter, const ItemEntity& fragment) {
    if (!counter.useMgr) counter.useMgr.emplace();
    counter.useMgr->operator[](fragment.itemID) += 1;
}

// A piece on a star already bound to its type: builds the effect and counts the piece.
void SkillDescriptionAddBuild(SkillDescriptionEntity& effect, SkillUseCountEntity& counter,
                              const ItemEntity& fragment) {
    BuildSkillDescription(effect, fragment);
    counter.skillCount += 1;
    AddItemToSkill(counter, fragment);
}

// The first piece on a star binds the star to the fragment's type.
void SkillDescriptionBuild(SkillDescriptionEntity& effect, SkillUseCountEntity& counter,
                           const ItemEntity& fragment) {
    counter.skillAttrType = fragment.itemSkillType;
    SkillDescriptionAddBuild(effect, counter, fragment);
}

}  // namespace

bool Builder::UseFragment(GameData& game, SkillEntity* skill) {
    if (!IsCustom(skill)) return false;
    if (star == 0) return game.toast("请选中属性星"), false;
    if (!fragment) return game.toast("请选中技能碎片"), false;
    SkillDescriptionEntity* effect = StarEffect(*skill, star);
    SkillUseCountEntity* counter = StarCounter(*skill, star);
    if (effect == nullptr || counter == nullptr) return false;
    if (!effect->isAct) return game.toast("当前属性星未激活,不能使用碎片"), false;
    const int type = fragment->itemSkillType;
    if (counter->skillAttrType != 0) {
        if (counter->skillAttrType != type) return game.toast("当前技能碎片与属性星的类型不一致"), false;
        if (counter->skillCount >= kMaxPiecesPerStar) {
            game.toast("当前类型技能碎片已使用20次");
            game.toast("技能碎片已经达到上限");
            return false;
        }
    } else if (CheckSkillType(*skill, type)) {
        return game.toast("已经有属性星使用过该类型的技能碎片"), false;
    }
    GameData::Operation operation(game);
    const ItemEntity piece = *fragment;
    const int spent = SpendOne(game, piece);
    if (spent == -1) return false;
    if (spent == 2) fragment.reset();
    if (counter->skillAttrType == 0)
        SkillDescriptionBuild(*effect, *counter, piece);
    else
        SkillDescriptionAddBuild(*effect, *counter, piece);
    game.toast("使用碎片成功");
    SaveBuilt(game, *skill, star);
    return operation.Holds();
}

std::string Builder::StarText(SkillEntity& skill) const {
    const SkillDescriptionEntity* effect = StarEffect(skill, star);
    if (effect == nullptr) return "";
    return effect->isAct ? effect->descName.Str() : "还未使用技能碎片,请使用右侧背包中的碎片增强属性";
}

std::string Builder::CountText(SkillEntity& skill) const {
    const SkillUseCountEntity* counter = StarCounter(skill, star);
    return counter == nullptr ? "" : fmt::format("{} / 20", counter->skillCount.Get());
}

bool Rename(GameData& game, SkillEntity* skill, const std::string& name) {
    if (!IsCustom(skill)) return false;
    const std::size_t length = Utf16Length(name);
    if (length == 0) return game.toast("请输入技能名称"), false;
    if (length > 6) return game.toast("技能名称不能超过6个字"), false;
    GameData::Operation operation(game);
    skill->skillName = name;
    if (!game.SaveSkill(*skill)) return false;
    if (SyncInUse(game)) game.SavePlayerData();
    if (!operation.Holds()) return false;
    game.toast("技能名称修改成功");
    return true;
}

bool Reset(GameData& game, SkillEntity* skill) {
    if (!IsCustom(skill)) return false;
    PlayerDataEntity& player = game.player;
    if (player.glod < kResetPrice) return game.toast("金币不足!"), false;
    GameData::Operation operation(game);
    // Fragment id -> pieces to give back, in the order met; two stars naming one id add up.
    OrderedMap<std::int32_t, std::int64_t> refund;
    for (int star = 1; star <= kStarCount; ++star) {
        SkillDescriptionEntity* effect = StarEffect(*skill, star);
        SkillUseCountEntity* counter = StarCounter(*skill, star);
        if (effect == nullptr || !effect->isAct) continue;
        ClearSkillDescription(*effect);
        SaveStarEffect(game, *effect);
        if (counter == nullptr) continue;
        counter->skillAttrType = 0;
        counter->skillCount = 0;
        if (counter->useMgr)
            for (const auto& [id, pieces] : *counter->useMgr)
                refund[id] = AddSaturated(refund[id], pieces.Get());
        counter->useMgr.emplace();
        game.SaveSkillUseCount(*counter);
        game.skillUseCountDic.Set(counter->id, *counter);
    }
    game.SaveSkill(*skill);
    for (const auto& [id, pieces] : refund) {
        auto item = pieces > 0 ? game.GetItemByID(id) : nullptr;
        if (!item) continue;
        item->itemCount = pieces;
        if (game.itemManager.AddItemToBag(item)) game.SaveItem(item);
    }
    game.toast("自创技能" + skill->skillName.Str() + "已重置 , 并返还所有碎片!");
    player.glod = player.glod - kResetPrice;
    player.name8 = AddSaturated(player.name8, kResetPrice);
    game.AddName8Count();
    if (const int at = GetSkillNo(player, skill->skillID); at > 0)
        player.skills->erase(player.skills->begin() + (at - 1));
    SyncInUse(game);
    game.SavePlayerData();
    game.topBarChanged();
    return operation.Holds();
}

}  // namespace dt::skills
