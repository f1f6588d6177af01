#include "battle/SkillEffects.h"

#include <algorithm>
#include <string>

namespace dt {

namespace {

// The snapshot's number an effect's attribute names; null for any other text (a stun's).
MFloat* Attribute(ComboEntity& ce, const NullableText& attr) {
    if (!attr) return nullptr;
    const std::string& name = *attr;
    if (name == "hp") return &ce.hp;
    if (name == "ak") return &ce.ak;
    if (name == "bk") return &ce.bk;
    if (name == "hpN") return &ce.hpN;
    if (name == "akrun") return &ce.akrun;
    return nullptr;
}

void TakeHold(SkillAction& effect, ComboEntity& target) {
    MFloat* value = Attribute(target, effect.attr);
    if (value && effect.roundVal == 0) {
        float amount = effect.fixedNumber > 0 ? effect.fixedNumber : 0.0F;
        if (effect.finxedPerc > 0) {
            // Life steal takes the share as it is; the others a share of the current value.
            amount += *effect.attr == "akrun" ? effect.finxedPerc : value->Get() * effect.finxedPerc;
        }
        effect.roundVal = amount;
        *value = effect.isAdd ? *value + amount : *value - amount;
    }
    effect.isAct = true;
}

void CountDown(SkillAction& effect, ComboEntity& target) {
    MFloat* value = Attribute(target, effect.attr);
    if (!value) return;
    if (effect.exeRound != 1) {
        --effect.exeRound;
        return;
    }
    // A gauge change is never given back.
    if (*effect.attr != "hpN") *value = effect.isAdd ? *value - effect.roundVal : *value + effect.roundVal;
    effect.roundVal = 0;
    effect.isEnd = true;
}

}  // namespace

void ExecuteBufferAction(EffectList& list, ComboEntity& target, bool& pause, bool roundStart) {
    for (SkillAction* effect : list) {
        if (roundStart) {
            TakeHold(*effect, target);
            if (effect->isPause) pause = true;
        } else if (effect->isAct) {
            CountDown(*effect, target);
            if (effect->isPause) {
                pause = false;
                effect->isEnd = true;
            }
        }
    }
    std::erase_if(list, [](const SkillAction* effect) { return effect->isEnd; });
}

}  // namespace dt
