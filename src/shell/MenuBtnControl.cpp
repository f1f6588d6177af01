#include "shell/MenuBtnControl.h"

#include <fmt/format.h>

#include "shell/ItemUseManager.h"
#include "shell/LocalizationManager.h"
#include "state/GameData.h"

namespace dt {

const std::array<MenuBtnControl::Rule, 20> MenuBtnControl::kRules = {{
    {"codeBtn", MenuEntry::Code},
    {"shopBtn", MenuEntry::Shop},
    {"bossBtn", MenuEntry::Boss},
    {"HelpBtn", MenuEntry::Help},
    {"RedBtn", MenuEntry::Red},
    {"AccBtn", MenuEntry::Acc},
    {"BuyBtn", MenuEntry::Buy},
    {"AboutBtn", MenuEntry::About},
    {"TKSBtn", MenuEntry::TKS},
    {"MoreBtn", MenuEntry::More},
    {"ConvertBtn", MenuEntry::Convert},
    {"AdxEnemyBtn", MenuEntry::AdxEnemy, 20, "m.m.t7", true},
    {"AdEnemyBtn", MenuEntry::AdEnemy, 10, "m.m.t8", true},
    {"HomeBtn", MenuEntry::Home},
    {"MakeBtn", MenuEntry::Make},
    {"BagBtn", MenuEntry::Bag},
    {"WorldBtn", MenuEntry::World, 0, nullptr, true},
    {"SkillBtn", MenuEntry::Skill, 0, nullptr, true},
    {"PlayerBtn", MenuEntry::Player},
    {"TaskBtn", MenuEntry::Task},
}};

namespace {
void Toast(std::string_view text) {
    if (ItemUseManager::ium != nullptr) ItemUseManager::ium->ShowTxt(text);
}
}  // namespace

MenuBtnControl::MenuBtnControl(GameData& game) : Screen("shell/MenuBtnControl"), game_(game) {}

void MenuBtnControl::Register(MenuEntry entry, Screen& screen) {
    targets_[entry] = &screen;
    RefreshButtons();
}

Screen* MenuBtnControl::Target(MenuEntry entry) const {
    const auto found = targets_.find(entry);
    return found == targets_.end() ? nullptr : found->second;
}

const MenuBtnControl::Rule* MenuBtnControl::RuleOf(MenuEntry entry) const {
    for (const Rule& rule : kRules)
        if (rule.entry == entry) return &rule;
    return nullptr;
}

void MenuBtnControl::Created() {
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        const MenuEntry entry = kRules[i].entry;
        ruleButtons_[i] = Find<Button>(kRules[i].button);
        ruleButtons_[i].OnClick([this, entry] { Open(entry); });
    }
    lookBtn_ = Find<Button>(kLookBtn);
    npc2Btn_ = Find<Button>(kNpc2Btn);
    lookBtn_.OnClick([this] { OnLook(); });
    Find<Button>(kNpc1Btn).OnClick([this] { OnClickNpc1(); });
    npc2Btn_.OnClick([this] { OnClickNpc2(); });
    redPoints.Bind(*this);
}

void MenuBtnControl::Shown() {
    RefreshButtons();
    if (ItemUseManager::ium != nullptr) ItemUseManager::ium->UpdateTopData();
}

void MenuBtnControl::RefreshButtons() {
    if (!IsLoaded() || !lookBtn_.Valid()) return;
    for (std::size_t i = 0; i < kRules.size(); ++i)
        ruleButtons_[i].SetInteractable(Target(kRules[i].entry) != nullptr);
    // Without videos the gold button grants its reward itself; else it needs the video offer.
    lookBtn_.SetInteractable(game_.SkipsVideos() || Target(MenuEntry::VideoOffer) != nullptr);
    npc2Btn_.SetInteractable(Target(MenuEntry::Lottery) != nullptr);
}

void MenuBtnControl::Open(MenuEntry entry) {
    Screen* screen = Target(entry);
    if (screen == nullptr) return;
    const Rule* rule = RuleOf(entry);
    if (rule != nullptr && rule->minLevel > 0 && game_.player.level < rule->minLevel) {
        Toast(Tr(rule->refusalKey));
        return;
    }
    screen->Show();
    if (rule != nullptr && rule->clearsRed)
        RedPointSystem::ClearBtnRed(ruleButtons_[static_cast<std::size_t>(rule - kRules.data())]);
}

void MenuBtnControl::OnLook() {
    if (!game_.SkipsVideos()) {
        if (const std::int64_t wait = game_.VideoWaitSeconds(); wait == 0) {
            Open(MenuEntry::VideoOffer);
        } else {
            Toast(fmt::format("{}秒后 , 可以再次观看广告", wait));
        }
        return;
    }
    CountManager& counts = game_.cmEntity;
    if (counts.clickDoneCount < counts.clickCount) {
        game_.clickType = static_cast<int>(RewardKind::Gold);
        game_.AddReward();
        Toast(fmt::format("{}{}/{}", Tr("m.m.t5"), counts.clickDoneCount.Get(), counts.clickCount.Get()));
    } else {
        Toast(Tr("m.m.t4"));
    }
}

void MenuBtnControl::OnClickNpc1() {
    if (!taskManagerReady_ || !taskManagerReady_()) {
        Toast(kNoTasksYet);
        return;
    }
    Open(MenuEntry::NpcDialog);
}

void MenuBtnControl::OnClickNpc2() {
    Open(MenuEntry::Lottery);
}

}  // namespace dt
