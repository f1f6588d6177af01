/*
 * Renames the selected skill from a text field. The button and the field's submit lead to the same
 * handler, which closes the panel only when skills::Rename() accepts the text, so a refused name
 * leaves it open for another try.
 */
#include "growth/UpdateSkillName.h"

#include "growth/SkillPanelData.h"
#include "growth/Skills.h"

namespace dt {

UpdateSkillName::UpdateSkillName(GameData& game, SkillPanelData& skills)
    : Screen("growth/UpdateSkillName", &skills), game_(game), skills_(skills) {}

void UpdateSkillName::Created() {
    Find<Button>("renameOkBtn").OnClick([this] { OnClickUpdateName(); });
    Find<InputField>("nameTxt").OnSubmit([this](const std::string&) { OnClickUpdateName(); });
}

void UpdateSkillName::Shown() {
    Find<InputField>("nameTxt").Set("");
}

void UpdateSkillName::OnClickUpdateName() {
    if (!skills::Rename(game_, skills_.GetCurrSelSkill(), Find<InputField>("nameTxt").Get())) return;
    // The label is read back from the skill, not from the field, so it shows the name as stored.
    skills_.GetCurrSelTxt().SetLabel(skills_.GetCurrSelSkill()->skillName.Str());
    // The skill images show the name too.
    skills_.Redraw();
    Hide();
}

}  // namespace dt
