#pragma once
// The custom-skill builder: the three attribute stars of the selected custom skill, activated
// with skill stars and fed with the fragments listed beside them.

#include <memory>
#include <utility>

#include "engine/Screen.h"
#include "growth/Skills.h"
#include "items/ItemCells.h"

namespace dt {

class GameData;
class SkillPanelData;

class BuildSkillScript : public Screen {
public:
    BuildSkillScript(GameData& game, SkillPanelData& skills);

    // The selections, kept while the panel is shown again and cleared by its close button: the
    // star (0 for none) and the fragment.
    int GetCurrSelAttr() const { return builder_.star; }
    void SetCurrSelAttr(int star) { builder_.star = star; }
    const std::shared_ptr<ItemEntity>& GetCurrSelItem() const { return builder_.fragment; }
    void SetCurrSelItem(std::shared_ptr<ItemEntity> item) { builder_.fragment = std::move(item); }

protected:
    void Created() override;
    void Shown() override;
    void Back() override;

private:
    void OnClickAttrBtn(int star);
    // A tap on a fragment cell selects the fragment and shows it.
    void OnClickRingItem(const std::shared_ptr<ItemEntity>& item);
    void ShowSkillItem(const ItemEntity& item);
    void OnClickActiSkill();
    void OnUseSkillItem();
    // The star icons, lit for the activated stars.
    void DiyEnableMsg(const SkillEntity& skill);
    // Clears the selections and closes the panel.
    void OnCloseBtn();
    void Refresh();

    GameData& game_;
    SkillPanelData& skills_;
    skills::Builder builder_;
    ItemGrid content_;
};

}  // namespace dt
