/*
 * Ties the home screen's buttons to the screens registered for them. Created binds each row of the
 * rule table to Open, which looks up the target, checks the level, shows the screen and clears the
 * red dot. Register and Shown both end in RefreshButtons, so a button turns pressable as soon as
 * its screen is known. The gold button and the two characters have handlers of their own, which
 * check their own conditions and reach Open for the panels they show.
 */
#include "shell/MenuBtnControl.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "shell/ItemUseManager.h"
#include "shell/LocalizationManager.h"
#include "state/GameData.h"

namespace dt {

// The row count is fixed by the array type, here and in the header. A row removed without lowering
// it leaves a filler with a null `button`, which Created would pass to Find.
const std::array<MenuBtnControl::Rule, 20> MenuBtnControl::kRules = {{
    {"GoCodePanel", "codeBtn", MenuEntry::CodePanel},
    {"GoShopPanel", "shopBtn", MenuEntry::ShopPanel},
    {"GoBossPanel", "bossBtn", MenuEntry::BossPanel},
    {"GoHelpPanel", "HelpBtn", MenuEntry::HelpPanel},
    {"GoRedPanel", "RedBtn", MenuEntry::RedPanel},
    {"GoAccPanel", "AccBtn", MenuEntry::AccPanel},
    {"GoBuyPanel", "BuyBtn", MenuEntry::BuyPanel},
    {"GoAboutPanel", "AboutBtn", MenuEntry::AboutPanel},
    {"GoTKSPanel", "TKSBtn", MenuEntry::TKSPanel},
    {"GoMorePanel", "MoreBtn", MenuEntry::MorePanel},
    {"GoConvertPanel", "ConvertBtn", MenuEntry::ConvertPanel},
    {"GoAdxEnemyPanel", "AdxEnemyBtn", MenuEntry::AdxEnemyPanel, 20, "m.m.t7", true},
    {"GoAdEnemyPanel", "AdEnemyBtn", MenuEntry::AdEnemyPanel, 10, "m.m.t8", true},
    {"GoHomePanel", "HomeBtn", MenuEntry::HomePanel},
    {"GoMakePanel", "MakeBtn", MenuEntry::MakePanel},
    {"GoBag", "BagBtn", MenuEntry::BagPanel},
    {"GoWorldPanel", "WorldBtn", MenuEntry::WorldPanel, 0, nullptr, true},
    {"GoSkillPanel", "SkillBtn", MenuEntry::SkillPanel, 0, nullptr, true},
    {"GoPlayerPanel", "PlayerBtn", MenuEntry::PlayerPanel},
    {"GoTaskPanel", "TaskBtn", MenuEntry::TaskPanel},
}};

namespace {
void Toast(std::string_view text) {
    if (ItemUseManager::ium != nullptr) ItemUseManager::ium->ShowTxt(text);
}
}  // namespace

MenuBtnControl::MenuBtnControl(GameData& game) : Screen("shell/MenuBtnControl"), game_(game) {}

void MenuBtnControl::Register(MenuEntry entry, Screen& screen) {
    targets_[entry] = &screen;
    // Screens may be registered before the layout exists; RefreshButtons then returns early, and
    // Shown calls it again later.
    RefreshButtons();
}

Screen* MenuBtnControl::Target(MenuEntry entry) const {
    const auto found = targets_.find(entry);
    return found == targets_.end() ? nullptr : found->second;
}

// Gives null for entries without a menu button, such as Lottery or Bonus; Open then skips the
// level check, the log and the red dot. The pointer leads into `kRules` itself, which Open relies
// on to work out the row.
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
    Find<Button>(kNpc1Btn).OnClick([this] { ClickNPC1(); });
    npc2Btn_.OnClick([this] { ClickNPC2(); });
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
    lookBtn_.SetInteractable(game_.SkipsVideos() || Target(MenuEntry::HelpPanel1) != nullptr);
    npc2Btn_.SetInteractable(Target(MenuEntry::Lottery) != nullptr);
}

void MenuBtnControl::Open(MenuEntry entry) {
    Screen* screen = Target(entry);
    if (screen == nullptr) return;
    const Rule* rule = RuleOf(entry);
    // The limit itself passes: with a minimum of 10, level 9 gets the refusal and level 10 opens
    // the screen.
    if (rule != nullptr && rule->minLevel > 0 && game_.GetPlayerData().level < rule->minLevel) {
        Toast(Tr(rule->refusalKey));
        return;
    }
    // The log follows the player's way through the menu by the handlers' names.
    if (rule != nullptr) LogInfo("菜单: {}", rule->handler);
    screen->Show();
    // The distance from the table's start is the row, and `ruleButtons_` has the same order: the
    // rule for AdEnemyPanel is row 12, so its button is `ruleButtons_[12]`.
    if (rule != nullptr && rule->clearsRed)
        RedPointSystem::ClearBtnRed(ruleButtons_[static_cast<std::size_t>(rule - kRules.data())]);
}

// Takes one of two ways. With videos, it opens the offer once the wait is 0 and otherwise tells
// the seconds left; without them, it grants the reward directly while the day's count is below its
// allowance.
void MenuBtnControl::OnLook() {
    if (!game_.SkipsVideos()) {
        if (const std::int64_t wait = game_.VideoWaitSeconds(); wait == 0) {
            Open(MenuEntry::HelpPanel1);
        } else {
            Toast(fmt::format("{}秒后 , 可以再次观看广告", wait));
        }
        return;
    }
    CountManager& counts = game_.cmEntity;
    if (counts.clickDoneCount < counts.clickCount) {
        // AddReward takes no argument, so the kind of reward is left in `clickType` before the
        // call.
        game_.clickType = static_cast<int>(RewardKind::Gold);
        game_.AddReward();
        Toast(fmt::format("{}{}/{}", Tr("m.m.t5"), counts.clickDoneCount.Get(), counts.clickCount.Get()));
    } else {
        Toast(Tr("m.m.t4"));
    }
}

void MenuBtnControl::ClickNPC1() {
    // The empty check must come first, as calling an empty std::function throws.
    if (!taskManagerReady_ || !taskManagerReady_()) {
        Toast(kNoTasksYet);
        return;
    }
    Open(MenuEntry::NpcDialog);
}

void MenuBtnControl::ClickNPC2() {
    Open(MenuEntry::Lottery);
}

}  // namespace dt
