#pragma once
// Home: the village at dusk where the game scene opens, with its two characters, the top bar and
// the main menu. Each menu button opens one screen of the game by showing it; screens lie over
// each other, and each one's back button hides it again. Screens register here as they are
// built; a button whose screen is not there yet cannot be pressed.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/Screen.h"
#include "shell/RedPointSystem.h"

namespace dt {

class GameData;

// What the home screen opens: one entry a menu button, and the characters' and the gold
// button's panels.
enum class MenuEntry {
    WorldPanel,     // map picker
    PlayerPanel,    // character screen
    BagPanel,       // bags
    SkillPanel,     // skills
    TaskPanel,      // tasks
    MakePanel,      // crafting
    HomePanel,      // home's own panel
    AdEnemyPanel,   // dungeons
    AdxEnemyPanel,  // ladder
    ConvertPanel,   // exchange shop
    MorePanel,      // more
    TKSPanel,       // thanks
    AboutPanel,     // about
    BuyPanel,       // bought items
    AccPanel,       // account
    RedPanel,       // red-soul exchange shop
    HelpPanel,      // help texts
    BossPanel,      // boss challenges
    ShopPanel,      // shop
    CodePanel,      // redeem codes
    HelpPanel1,     // the gold button's video offer, below VIP 3
    NpcDialog,      // the first character: the chained tasks' dialog
    Lottery,        // the second character: the lottery wheel
    Bonus,          // the timed bonuses, from the home panel
};

class MenuBtnControl : public Screen {
public:
    // One menu button: the name of its handler, its widget name, what it opens, and what
    // opening asks first.
    struct Rule {
        const char* handler = nullptr;
        const char* button = nullptr;
        MenuEntry entry{};
        // Below this level the button refuses with the text of `refusalKey`.
        int minLevel = 0;
        const char* refusalKey = nullptr;
        // Opening clears the button's red dot.
        bool clearsRed = false;
    };
    // The menu buttons that open a screen, in the order they are bound; the gold button and the
    // two characters are bound after them.
    static const std::array<Rule, 20> kRules;
    static constexpr const char* kLookBtn = "lookBtn";
    static constexpr const char* kNpc1Btn = "npc1Btn";
    static constexpr const char* kNpc2Btn = "npc2Btn";
    static constexpr const char* kNoTasksYet = "请先完成每日任务后再来!";

    explicit MenuBtnControl(GameData& game);

    // Registers the screen that an entry opens; its button can be pressed from then on.
    void Register(MenuEntry entry, Screen& screen);
    Screen* Target(MenuEntry entry) const;
    // Whether the task system exists in this run, which the first character asks; until it is
    // set, it does not.
    void SetTaskManagerReady(std::function<bool()> ready) { taskManagerReady_ = std::move(ready); }

    // Opens the entry as its button does: the level check, the screen, the red dot.
    void Open(MenuEntry entry);
    // The gold button.
    void OnLook();
    // The two characters: the chained tasks' dialog once the task system exists, and the lottery.
    void ClickNPC1();
    void ClickNPC2();
    // Which buttons can be pressed: those with a screen, and the gold button by VIP level.
    void RefreshButtons();

    // The dots on this menu's buttons.
    RedPointSystem redPoints;

protected:
    void Created() override;
    void Shown() override;
    // Home is the bottom of every road: there is nothing to go back to.
    void Back() override {}

private:
    const Rule* RuleOf(MenuEntry entry) const;

    GameData& game_;
    // The buttons of the rules, in their order, and the gold and second character's buttons:
    // looked up once the layout is made, as the payout refreshes them after every fight.
    std::array<Button, kRules.size()> ruleButtons_;
    Button lookBtn_;
    Button npc2Btn_;
    std::map<MenuEntry, Screen*> targets_;
    std::function<bool()> taskManagerReady_;
};

}  // namespace dt
