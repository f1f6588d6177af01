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

    // The skill last tapped in the list and its entry's name label; none after the screen is
    // shown again.
    SkillEntity* GetCurrSelSkill() const { return currSelSkill_; }
    void SetCurrSelSkill(SkillEntity* skill) { currSelSkill_ = skill; }
    Button GetCurrSelTxt() const { return currSelTxt_; }
    void SetCurrSelTxt(Button text) { currSelTxt_ = text; }
    void ClearSelSkill() {
        currSelSkill_ = nullptr;
        currSelTxt_ = Button();
    }
    // Marks the selected entry and writes the description and the images again (after a rename,
    // a reset or a fragment spent).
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
    Button currSelTxt_;
    BuildSkillScript build_;
    UpdateSkillName rename_;
    ResetSkillScript reset_;
};

}  // namespace dt
