#include "growth/SkillPanelData.h"

#include <fmt/format.h>

#include "growth/Skills.h"
#include "state/GameData.h"

namespace dt {
namespace {

// The list's nine entries: system skills "0".."5", then the custom skills "6".."8".
constexpr int kEntries = 9;
constexpr int kImages = 8;

std::string Key(int entry) {
    return std::to_string(entry);
}
bool IsCustomEntry(int entry) {
    return entry >= 6;
}

}  // namespace

SkillPanelData* SkillPanelData::spd = nullptr;

SkillPanelData::SkillPanelData(GameData& game)
    : Screen("growth/SkillPanelData"),
      game_(game),
      build_(game, *this),
      rename_(game, *this),
      reset_(game, *this) {
    if (spd == nullptr) spd = this;
}

SkillPanelData::~SkillPanelData() {
    if (spd == this) spd = nullptr;
}

void SkillPanelData::Created() {
    for (int entry = 0; entry < kEntries; ++entry)
        Find<Button>(fmt::format("skill{}", entry)).OnClick([this, entry] { OnClickSkill(entry); });
    for (int n = 1; n <= kImages; ++n)
        Find<Button>(fmt::format("skillImage{}", n)).OnClick([this, n] { OnClickImage(n); });
    Find<Button>("buildBtn").OnClick([this] { CheckSkillSelect(); });
    Find<Button>("renameBtn").OnClick([this] { OpenTool(rename_); });
    Find<Button>("resetBtn").OnClick([this] { OpenTool(reset_); });
}

void SkillPanelData::Shown() {
    ClearSelSkill();
    Find("diyPanel").Hide();
    Find<Text>("showTxt").Set("点选一个技能, 查看它的效果");
    for (int entry = 0; entry < kEntries; ++entry)
        if (const SkillEntity* skill = skills::Find(game_, Key(entry), IsCustomEntry(entry)))
            Find<Button>(fmt::format("skill{}", entry)).SetLabel(skill->skillName.Str());
    Redraw();
}

void SkillPanelData::CheckSkillSelect() {
    if (currSelSkill_ == nullptr || !currSelSkill_->isDIY) return game_.toast("请先选中自创技能");
    OpenTool(build_);
}

void SkillPanelData::OpenTool(Screen& tool) {
    // The tools act on a selected custom skill only.
    if (currSelSkill_ == nullptr || !currSelSkill_->isDIY) return;
    tool.Show();
}

void SkillPanelData::Redraw() {
    if (currSelSkill_ != nullptr) Find<Text>("showTxt").Set(skills::Description(*currSelSkill_));
    for (int entry = 0; entry < kEntries; ++entry) {
        const SkillEntity* skill = skills::Find(game_, Key(entry), IsCustomEntry(entry));
        Find(fmt::format("skill{}", entry))
            .SetTag(skill != nullptr && skill == currSelSkill_ ? "chosen" : "");
    }
    for (int n = 1; n <= kImages; ++n) {
        const int position = skills::GetSkillNo(game_.player, n);
        Find(fmt::format("skillImage{}", n)).SetTag(position > 0 ? "on" : "");
        Find<Text>(fmt::format("skillNo{}", n)).Set(position > 0 ? std::to_string(position) : "");
        const SkillEntity* skill = skills::Find(game_, Key(n), n >= 6);
        Find<Text>(fmt::format("skLevel{}", n))
            .Set(skill ? fmt::format("{} Lv.{}", skill->skillName.Str(), skill->skillLevel.Get()) : "");
        Find<Text>(fmt::format("skpLevel{}", n))
            .Set(n >= 6 ? "自创技能"
                        : (skill ? fmt::format("角色等级{}", skill->skillMinPlayerLevel.Get()) : ""));
    }
}

void SkillPanelData::OnClickSkill(int entry) {
    SkillEntity* skill = skills::Find(game_, Key(entry), IsCustomEntry(entry));
    if (skill == nullptr) return;
    Find<Text>("showTxt").Set(skills::Description(*skill));
    SetCurrSelSkill(skill);
    SetCurrSelTxt(Find<Button>(fmt::format("skill{}", entry)));
    Find("diyPanel").SetActive(skill->isDIY);
    Redraw();
}

void SkillPanelData::OnClickImage(int n) {
    if (SkillEntity* skill = skills::Find(game_, Key(n), n >= 6)) skills::ToggleInUse(game_, *skill);
    Redraw();
}

}  // namespace dt
