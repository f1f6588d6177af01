#pragma once
// The skill screen: every skill with its description and the selected skill that the custom-skill
// tools act on (build, rename, reset), and the eight usable skills, tapped into or out of use.

#include <string>

#include "engine/Screen.h"
#include "growth/BuildSkillScript.h"
#include "growth/ResetSkillScript.h"
#include "growth/UpdateSkillName.h"

namespace dt {

class GameData;
struct SkillEntity;

class SkillPanelData : public Screen {
public:
    static SkillPanelData* spd;

    explicit SkillPanelData(GameData& game);
    ~SkillPanelData() override;

    // The skill last tapped in the list; null after the screen is shown again.
    SkillEntity* GetCurrSelSkill() const { return currSelSkill_; }
    void SetCurrSelSkill(SkillEntity* skill) { currSelSkill_ = skill; }
    void ClearSelSkill() { currSelSkill_ = nullptr; }
    // Writes the list's labels and the images again (after a rename or a reset).
    void Redraw();

protected:
    void Created() override;
    void Shown() override;

private:
    void OnClickSkill(int entry);
    // The build button: opens the builder for a selected custom skill, or says to select one.
    void CheckSkillSelect();
    void OnClickImage(int n);
    void OpenTool(Screen& tool);

    GameData& game_;
    SkillEntity* currSelSkill_ = nullptr;
    BuildSkillScript build_;
    UpdateSkillName rename_;
    ResetSkillScript reset_;
};

}  // namespace dt
