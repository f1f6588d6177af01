/*
 * Takes a new name for the skill selected in the skill panel, from the button or the field's
 * submit alike.
 */
#include "growth/RenameSkillPanel.h"

#include "growth/SkillPanel.h"
#include "growth/Skills.h"

namespace dt {

RenameSkillPanel::RenameSkillPanel(GameData& game, SkillPanel& skills)
    : Screen("growth/RenameSkillPanel", &skills), game_(game), skills_(skills) {}

void RenameSkillPanel::Created() {
    Find<Button>("renameOkBtn").OnClick([this] { OnClickUpdateName(); });
    Find<InputField>("nameTxt").OnSubmit([this](const std::string&) { OnClickUpdateName(); });
}

void RenameSkillPanel::Shown() {
    Find<InputField>("nameTxt").Set("");
}

void RenameSkillPanel::OnClickUpdateName() {
    // A refused name leaves the panel open, so the player can try another.
    if (!skills::Rename(game_, skills_.GetCurrSelSkill(), Find<InputField>("nameTxt").Get())) return;
    skills_.Redraw();
    Hide();
}

}  // namespace dt
