#include "growth/ResetSkillScript.h"

#include <fmt/format.h>

#include "growth/SkillPanelData.h"
#include "growth/Skills.h"

namespace dt {

ResetSkillScript::ResetSkillScript(GameData& game, SkillPanelData& skills)
    : Screen("growth/ResetSkillScript", &skills), game_(game), skills_(skills) {}

void ResetSkillScript::Created() {
    Find<Text>("resetNoteTxt")
        .Set(fmt::format("重置需要 {} 金币。已用的技能碎片全部返还, 属性星保持激活。", skills::kResetPrice));
    Find<Button>("resetOkBtn").OnClick([this] { OnClickResetSkill(); });
}

void ResetSkillScript::OnClickResetSkill() {
    // The panel closes when the reset is done, and stays when it was refused.
    if (!skills::Reset(game_, skills_.GetCurrSelSkill())) return;
    Hide();
    skills_.Redraw();
}

}  // namespace dt
