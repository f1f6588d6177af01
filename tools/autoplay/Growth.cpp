// Growth: what makes the hero stronger besides levels and gear. When the day starts the player
// opens the task screen (the day's kill tasks are taken, and from then on kills count and hidden
// tasks are offered), talks to Z姐 for the day's chained task, spends the day's lottery draws,
// switches on an earned title and buys the five timed bonuses with videos. Before each outing the
// skills in use are set, done tasks are handed in and the bonuses that ran out are bought again.
// A victory's hidden task is taken and handed in, and a floating gift is picked up.

#include <algorithm>
#include <array>
#include <optional>

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

// The system skills by the number of their image (1..5), best first: lifesteal, the defence
// breaker, the stun, the plain strike, the attack breaker.
constexpr std::array<int, 5> kSkillsBestFirst = {5, 2, 4, 1, 3};
// The order in which the chosen skills go into battle: the defence breaker first, so that what
// follows strikes harder, then the stun, then the rest.
constexpr std::array<int, 5> kSkillsInTurn = {2, 4, 5, 1, 3};
constexpr int kSkillsInUse = 3;
constexpr int kStagesPerTier = 34;
constexpr int kLevelsBetweenSkillLooks = 3;
// The five timed bonuses as their rows name them.
constexpr std::array<std::string_view, 5> kBonuses = {"exp", "ak", "bk", "hp", "sr"};
// The player looks at the tasks again after so long, and at the bonuses when the first running
// one ends (each runs an hour and a half) or after so long.
constexpr double kLookHours = 0.25;
// The video card's wait, and a little more; the frames it may take to open.
constexpr float kLongestVideo = 10;
constexpr int kVideoCardFrames = 10;
constexpr int kMostGoldVideos = 20;
// The daily kill tasks' rows.
constexpr int kTaskRows = 10;
// So many outings at most, after each look at the tasks, to the stages whose enemies they want.
constexpr int kErrandsPerLook = 2;
// So many taps at most to read Z姐's dialog to its end.
constexpr int kMostDialogTaps = 400;

// Opens a screen from home by its button and waits for the part that shows it.
void Open(Run& run, const char* button, const char* part) {
    run.Press(button);
    run.Expect(10, part, [&] { return run.Game().IsShown(part); });
    run.Game().Frames(1);
}

// Goes back home by the screen's own button; a screen opened from a panel goes back to the panel
// (the one that shows `panelPart`), which closes by the same kind of button.
void BackHome(Run& run, const char* button, const char* panelPart = nullptr) {
    run.Press(button);
    run.Game().Frames(1);
    if (panelPart != nullptr && run.Game().IsShown(panelPart)) run.Press(button);
    run.ExpectPressable(10, "WorldBtn");
}

// With the video card shown: waits for its reward and closes it.
void WatchVideo(Run& run) {
    test::Driver& game = run.Game();
    // The card opens on the frame after the press, or not at all: a refusal (the day's allowance
    // used, no video ready) says so in a toast. It is not waited for in wall time, which would
    // cost seconds at each refused bonus.
    for (int frame = 0; frame < kVideoCardFrames && !game.IsShown("countdownTxt"); ++frame)
        game.Frames(1);
    if (!game.IsShown("countdownTxt")) return;
    // The card counts down in game time alone: nothing loads meanwhile.
    const auto rewarded = [&] { return game.TextOf("countdownTxt").find("奖励已送达") != std::string::npos; };
    for (float waited = 0; waited < kLongestVideo && !rewarded(); waited += 1)
        game.Wait(1);
    if (!rewarded()) throw Stuck("the video never rewarded: " + game.TextOf("countdownTxt"));
    run.Press("closeBtn");
    // The next video loads on the frames after a showing.
    game.Frames(3);
}

// What the player remembers between visits home: when to look at the bonuses and tasks again,
// and what the skill screen showed. One run plays in the process.
struct Memory {
    // The enemies that the day's unfinished kill tasks want, as the task screen read last, the
    // quest's stage when the tasks were taken (they want the enemies of the two stages before
    // it) and the outings to those stages left until the next look.
    std::vector<std::string> wanted;
    int tasksAtStage = 0;
    int errandsLeft = 0;
    int errands = 0;
    double nextLook = 0;
    double nextBonusLook = 0;
    int skillsSeenAt = 0;
    int nextSkillLevel = 0;
    std::string skillLevels;
};

Memory& Remembered() {
    static Memory memory;
    return memory;
}

// The skill images' numbers show each skill's place in battle; those to use are the best three
// that the hero's level allows, in their turn. A skill that has grown a level since it went into
// use fights as it was then: it is taken out and put in again.
void ChooseSkills(Run& run, Memory& memory) {
    test::Driver& game = run.Game();
    const int level = HeroLevel(run);
    Open(run, "SkillBtn", "skillImage1");
    std::vector<int> chosen;
    int nextLevel = 0;
    for (const int skill : kSkillsBestFirst) {
        const std::vector<int> needed = NumbersIn(game.TextOf("skpLevel" + std::to_string(skill)));
        const bool open = needed.empty() || needed.front() <= level;
        if (!open && (nextLevel == 0 || needed.front() < nextLevel)) nextLevel = needed.front();
        if (static_cast<int>(chosen.size()) < kSkillsInUse && open) chosen.push_back(skill);
    }
    std::string levels;
    for (int skill = 1; skill <= 5; ++skill)
        levels += game.TextOf("skLevel" + std::to_string(skill)) + " ";
    std::vector<int> wanted;
    for (const int skill : kSkillsInTurn)
        if (std::find(chosen.begin(), chosen.end(), skill) != chosen.end()) wanted.push_back(skill);
    // What is in use now, by place.
    std::vector<std::pair<int, int>> inUse;
    for (int skill = 1; skill <= 8; ++skill) {
        const std::vector<int> place = NumbersIn(game.TextOf("skillNo" + std::to_string(skill)));
        if (!place.empty()) inUse.emplace_back(place.front(), skill);
    }
    std::sort(inUse.begin(), inUse.end());
    std::vector<int> now;
    for (const auto& [place, skill] : inUse)
        now.push_back(skill);
    if (now != wanted || levels != memory.skillLevels) {
        for (const int skill : now)
            run.Press("skillImage" + std::to_string(skill));
        for (const int skill : wanted)
            run.Press("skillImage" + std::to_string(skill));
        game.Frames(1);
        run.Count("skill orders");
    }
    BackHome(run, "backBtn");
    memory.skillsSeenAt = level;
    memory.nextSkillLevel = nextLevel;
    memory.skillLevels = levels;
}

// The day's gold videos, then the five bonuses, each bought with a video when it is not running
// and the day allows. Returns the game hours until the first running bonus ends, as the labels
// read (`kLookHours` when none runs).
double WatchRewardedVideos(Run& run) {
    test::Driver& game = run.Game();
    Open(run, "HomeBtn", "bonusBtn");
    // Home's panel says how many gold videos are left today ("left / allowance").
    const auto goldLeft = [&] {
        const std::vector<int> n = NumbersIn(game.TextOf("clickTxt"));
        return n.empty() ? 0 : n.front();
    };
    for (int left = goldLeft(), tries = 0; left > 0 && tries < kMostGoldVideos; left = goldLeft(), ++tries) {
        run.Press("videoBtn");
        game.Frames(1);
        WatchVideo(run);
        if (goldLeft() < left) run.Count("gold videos");
    }
    Open(run, "bonusBtn", "expBtn");
    for (const std::string_view bonus : kBonuses) {
        const std::string label = std::string(bonus) + "AddTxt";
        // A running bonus shows its time left; refused once the day's allowance is used.
        if (!NumbersIn(game.TextOf(label)).empty()) continue;
        run.Press(std::string(bonus) + "Btn");
        game.Frames(1);
        WatchVideo(run);
        game.Frames(1);
        if (!NumbersIn(game.TextOf(label)).empty()) run.Count("bonuses");
    }
    std::optional<double> untilEnd;
    for (const std::string_view bonus : kBonuses) {
        const std::vector<int> seconds = NumbersIn(game.TextOf(std::string(bonus) + "AddTxt"));
        if (seconds.empty()) continue;
        const double hours = seconds.front() / 3600.0;
        untilEnd = untilEnd ? std::min(*untilEnd, hours) : hours;
    }
    BackHome(run, "closeBtn", "bonusBtn");
    return untilEnd.value_or(kLookHours);
}

// The day's draws: by three while three are left, then one by one, the animation skipped.
void DrawLottery(Run& run) {
    test::Driver& game = run.Game();
    Open(run, "npc2Btn", "drawBtn");
    run.Press("jumpTgl");
    const auto left = [&] {
        const std::vector<int> n = NumbersIn(game.TextOf("drawTxt"));
        return n.size() < 2 ? 0 : n[1] - n[0];
    };
    for (int draws = left(), tries = 0; draws > 0 && tries < 20; draws = left(), ++tries) {
        run.Press(draws >= 3 ? "drawThreeBtn" : "drawBtn");
        // Even skipped, the halo stops on each prize in turn.
        game.Wait(3);
        if (left() < draws) run.Count("draws", draws - left());
    }
    BackHome(run, "backBtn");
}

// An earned title with an active effect switched on, when none is; the last earned is the best.
void WearTitle(Run& run) {
    test::Driver& game = run.Game();
    Open(run, "MoreBtn", "link0");
    Open(run, "link0", "content");
    game.Grab();
    int best = -1;
    bool on = false;
    for (int row = 0; row < game.ShownParts("content"); ++row) {
        const std::string cell = "content/" + std::to_string(row);
        if (game.TextOf(cell + "/nameTxt").find("(主)") == std::string::npos) continue;
        if (!game.TextOf(cell + "/statTxt").empty()) on = true;
        if (game.TextOf(cell + "/expTxt").find("经验已满") != std::string::npos) best = row;
    }
    if (!on && best >= 0) {
        // The list is longer than the screen: the row is brought into view first.
        const std::string cell = "content/" + std::to_string(best);
        run.Reveal(cell, "content");
        if (game.WhyNotPressable(cell).empty()) {
            run.Press(cell);
            game.Frames(1);
            if (!game.TextOf(cell + "/statTxt").empty()) run.Count("titles");
        }
    }
    BackHome(run, "backBtn", "link0");
}

// The enemy that a row's task wants while it is unfinished: "任务3:击杀 4 只 (殇)山魈 (Lv.12)"
// with "1/4" in its progress column; the name without the tier's mark, as the stage's enemies show it.
std::optional<std::string> WantedBy(test::Driver& game, int row) {
    const std::string info = game.TextOf("taskInfo" + std::to_string(row));
    const std::vector<int> progress = NumbersIn(game.TextOf("taskProgress" + std::to_string(row)));
    if (progress.size() < 2 || progress[progress.size() - 2] >= progress.back()) return std::nullopt;
    const std::size_t from = info.find("只 ");
    const std::size_t to = info.rfind(" (Lv.");
    if (from == std::string::npos || to == std::string::npos || to <= from + 4) return std::nullopt;
    std::string name = info.substr(from + 4, to - from - 4);
    if (name.rfind('(', 0) == 0 && name.find(')') != std::string::npos) name.erase(0, name.find(')') + 1);
    return name;
}

// The task screen: the first look of the day takes the day's tasks; done ones are handed in, and
// the enemies that the others want are remembered.
void TendTasks(Run& run, Memory& memory) {
    test::Driver& game = run.Game();
    run.Press("TaskBtn");
    run.Expect(10, "the tasks", [&] { return game.IsShown("emptyTxt") || game.IsShown("taskInfo0"); });
    game.Frames(1);
    memory.wanted.clear();
    for (int row = 0; row < kTaskRows; ++row) {
        if (!game.IsShown("taskInfo" + std::to_string(row))) continue;
        const std::string button = "btn" + std::to_string(row);
        if (const std::optional<std::string> enemy = WantedBy(game, row)) {
            memory.wanted.push_back(*enemy);
        } else if (game.IsShown(button) && game.WhyNotPressable(button).empty()) {
            run.Press(button);
            game.Frames(1);
            run.Count("tasks");
        }
    }
    memory.errandsLeft = memory.wanted.empty() ? 0 : kErrandsPerLook;
    BackHome(run, "backBtn");
}

// Z姐: a talk takes the day's next chained task, or pays the one done; read to its end.
void TalkToZ(Run& run) {
    test::Driver& game = run.Game();
    run.Press("npc1Btn");
    if (!run.WaitFor(2, [&] { return game.IsShown("dialogBtn"); })) return;
    bool paid = false;
    for (int tap = 0; tap < kMostDialogTaps && game.IsShown("dialogBtn"); ++tap) {
        paid = paid || game.TextOf("showText").find("恭喜") != std::string::npos;
        if (game.WhyNotPressable("dialogBtn").empty()) game.Press("dialogBtn");
        game.Wait(0.2f);
    }
    if (paid) run.Count("chained tasks");
    run.ExpectPressable(10, "WorldBtn");
}

}  // namespace

void TendGrowth(Run& run, Moment moment) {
    Memory& memory = Remembered();
    PickUpGift(run);
    if (moment == Moment::DayStarts) {
        DrawLottery(run);
        WearTitle(run);
        memory = {};
    }
    BuildSkills(run, moment);
    // The skills grow with the hero's level: a look every few levels, and at the next one's.
    const int level = HeroLevel(run);
    if (moment == Moment::DayStarts || level >= memory.skillsSeenAt + kLevelsBetweenSkillLooks ||
        (memory.nextSkillLevel > 0 && level >= memory.nextSkillLevel))
        ChooseSkills(run, memory);
    if (run.GameHours() >= memory.nextLook) {
        TendTasks(run, memory);
        TalkToZ(run);
        memory.nextLook = run.GameHours() + kLookHours;
    }
    // Each bonus is bought again as soon as it has ended.
    if (run.GameHours() >= memory.nextBonusLook)
        memory.nextBonusLook = run.GameHours() + WatchRewardedVideos(run);
}

std::optional<Errand> NextErrand(int questStage) {
    Memory& memory = Remembered();
    if (memory.wanted.empty() || memory.errandsLeft <= 0) return std::nullopt;
    if (memory.tasksAtStage == 0) memory.tasksAtStage = questStage;
    --memory.errandsLeft;
    // One stage back and two, in turn, within the tier: the first stages' tasks want their own.
    const int first = (memory.tasksAtStage - 1) / kStagesPerTier * kStagesPerTier + 1;
    return Errand{std::max(first, memory.tasksAtStage - 1 - memory.errands++ % 2), memory.wanted};
}

void TendVictory(Run& run) {
    test::Driver& game = run.Game();
    for (const auto& [button, counted] :
         {std::pair{"acceptBtn", "hidden tasks taken"}, {"handInBtn", "hidden tasks"}}) {
        if (!game.IsShown(button) || !game.WhyNotTappable(button).empty()) continue;
        run.Press(button);
        game.Frames(1);
        run.Count(counted);
    }
    PickUpGift(run);
}

void PickUpGift(Run& run) {
    test::Driver& game = run.Game();
    if (game.IsShown("btn") && game.WhyNotTappable("btn").empty()) {
        game.Tap("btn");
        game.Frames(1);
        WatchVideo(run);
        run.Count("gifts");
    }
}

}  // namespace dt::autoplay
