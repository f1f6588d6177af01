#pragma once
// The skill screen: every skill with its description and the selected skill that the custom-skill
// tools act on (build, rename, reset), and the eight usable skills, tapped into or out of use.

#include <string>

#include "engine/Screen.h"
#include "growth/BuildSkillPanel.h"
#include "growth/RenameSkillPanel.h"
#include "growth/ResetSkillPanel.h"

namespace dt {

class GameData;
struct SkillEntity;

class SkillPanel : public Screen {
public:
    static SkillPanel* spd;

    explicit SkillPanel(GameData& game);
    ~SkillPanel() override;

    // The skill last tapped in the list; null after the screen is shown again.
    SkillEntity* GetCurrSelSkill() const { return currSelSkill_; }
    // Writes the list's labels and the images again (after a rename or a reset).
    void Redraw();

protected:
    void Created() override;
    void Shown() override;

private:
    void OnClickSkill(int entry);
    void OnClickImage(int n);
    void OpenTool(Screen& tool);

    GameData& game_;
    SkillEntity* currSelSkill_ = nullptr;
    BuildSkillPanel build_;
    RenameSkillPanel rename_;
    ResetSkillPanel reset_;
};

}  // namespace dt
