#include "growth/ResetSkillPanel.h"

#include "growth/SkillPanel.h"
#include "growth/Skills.h"

namespace dt {

ResetSkillPanel::ResetSkillPanel(GameData& game, SkillPanel& skills)
    : Screen("growth/ResetSkillPanel", &skills), game_(game), skills_(skills) {}

void ResetSkillPanel::Created() {
    Find<Button>("resetOkBtn").OnClick([this] {
        // The panel closes when the reset is done, and stays when it was refused.
        if (!skills::Reset(game_, skills_.GetCurrSelSkill())) return;
        Hide();
        skills_.Redraw();
    });
}

}  // namespace dt
