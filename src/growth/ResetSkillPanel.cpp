#include "growth/ResetSkillPanel.h"

#include <fmt/format.h>

#include "growth/SkillPanel.h"
#include "growth/Skills.h"

namespace dt {

ResetSkillPanel::ResetSkillPanel(GameData& game, SkillPanel& skills)
    : Screen("growth/ResetSkillPanel", &skills), game_(game), skills_(skills) {}

void ResetSkillPanel::Created() {
    Find<Text>("resetNoteTxt")
        .Set(fmt::format("重置需要 {} 金币。已用的技能碎片全部返还, 属性星保持激活。", skills::kResetPrice));
    Find<Button>("resetOkBtn").OnClick([this] {
        // The panel closes when the reset is done, and stays when it was refused.
        if (!skills::Reset(game_, skills_.GetCurrSelSkill())) return;
        Hide();
        skills_.Redraw();
    });
}

}  // namespace dt
