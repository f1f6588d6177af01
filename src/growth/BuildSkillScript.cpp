/*
 * Lets the player pick a star and a fragment, both held in builder_, and applies them to the skill
 * selected in SkillPanelData. Handlers change the builder or the skill first, and Refresh() then
 * redraws from them. The skill is fetched anew each time and may be null.
 */
#include "growth/BuildSkillScript.h"

#include <fmt/format.h>

#include "growth/FragmentBag.h"
#include "growth/SkillPanelData.h"
#include "items/ItemCells.h"
#include "state/GameData.h"

namespace dt {

BuildSkillScript::BuildSkillScript(GameData& game, SkillPanelData& skills)
    : Screen("growth/BuildSkillScript", &skills), game_(game), skills_(skills) {}

void BuildSkillScript::Created() {
    content_ = ItemGrid(Find<Grid>("content"), FindTemplate("cell"),
                        [this](const std::shared_ptr<ItemEntity>& item) { OnClickRingItem(item); });
    for (int star = 1; star <= skills::kStarCount; ++star)
        Find<Button>(fmt::format("attr{}", star)).OnClick([this, star] { OnClickAttrBtn(star); });
    Find<Button>("ActiSkillScript").OnClick([this] { OnClickActiSkill(); });
    Find<Button>("UseSkillItem").OnClick([this] { OnUseSkillItem(); });
}

void BuildSkillScript::OnClickRingItem(const std::shared_ptr<ItemEntity>& item) {
    SetCurrSelItem(item);
    ShowSkillItem(*item);
}

void BuildSkillScript::ShowSkillItem(const ItemEntity& item) {
    Find<Text>("showItemTxt").Set(item.itemDesc.Str());
    content_.DisSelItem(&item);
}

void BuildSkillScript::OnClickActiSkill() {
    builder_.ActivateStar(game_, skills_.GetCurrSelSkill());
    Refresh();
}

void BuildSkillScript::OnUseSkillItem() {
    // On refusal the selections and the display stay as they are.
    if (!builder_.UseFragment(game_, skills_.GetCurrSelSkill())) return;
    // Using a fragment may leave none selected. Refresh() does not touch this text, so it is
    // emptied here.
    if (!GetCurrSelItem()) Find<Text>("showItemTxt").Set("");
    Refresh();
    skills_.Redraw();
}

void BuildSkillScript::Shown() {
    const SkillEntity* skill = skills_.GetCurrSelSkill();
    if (skill == nullptr) return Hide();
    Find<Text>("titleTxt").Set(skill->skillName.Str());
    Refresh();
}

void BuildSkillScript::Refresh() {
    SkillEntity* skill = skills_.GetCurrSelSkill();
    if (skill == nullptr) return;
    DiyEnableMsg(*skill);
    for (int star = 1; star <= skills::kStarCount; ++star)
        Find(fmt::format("attr{}", star)).SetTag(star == GetCurrSelAttr() ? "chosen" : "");
    // Without a chosen star both texts stay untouched, which keeps the prompt written by
    // OnCloseBtn() for the next opening.
    if (GetCurrSelAttr() > 0) {
        Find<Text>("starTxt").Set(builder_.StarText(*skill));
        Find<Text>("useCountTxt").Set(builder_.CountText(*skill));
    }
    content_.Fill(HeldFragments(game_), FragmentCellLabel);
    content_.DisSelItem(GetCurrSelItem().get());
}

void BuildSkillScript::DiyEnableMsg(const SkillEntity& skill) {
    // The icons tell how many stars are lit, from the left, not which.
    const int lit = skills::ActivatedStars(skill);
    // With 2 stars lit, diyImg1 and diyImg2 get the tag and later icons lose it.
    for (int star = 1; star <= skills::kStarCount; ++star)
        Find(fmt::format("diyImg{}", star)).SetTag(star <= lit ? "lit" : "");
}

void BuildSkillScript::OnClickAttrBtn(int star) {
    SetCurrSelAttr(star);
    Refresh();
}

void BuildSkillScript::Back() {
    OnCloseBtn();
}

void BuildSkillScript::OnCloseBtn() {
    // Only this way of closing forgets the selections; a plain Hide() keeps them.
    builder_.Clear();
    Find<Text>("starTxt").Set("先选一颗属性星");
    Find<Text>("useCountTxt").Set("");
    Find<Text>("showItemTxt").Set("");
    Hide();
}

}  // namespace dt
