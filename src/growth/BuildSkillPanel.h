#pragma once
// The custom-skill builder: the three attribute stars of the selected custom skill, activated
// with skill stars and fed with the fragments listed beside them.

#include "engine/Screen.h"
#include "growth/Skills.h"
#include "items/ItemCells.h"

namespace dt {

class GameData;
class SkillPanel;

class BuildSkillPanel : public Screen {
public:
    BuildSkillPanel(GameData& game, SkillPanel& skills);

    // The selections, kept while the panel is shown again and cleared by its close button.
    const skills::Builder& Selection() const { return builder_; }

protected:
    void Created() override;
    void Shown() override;
    void Back() override;

private:
    void OnClickAttrBtn(int star);
    void Refresh();

    GameData& game_;
    SkillPanel& skills_;
    skills::Builder builder_;
    ItemGrid content_;
};

}  // namespace dt
