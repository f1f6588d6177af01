// Modes: the day's challenge modes, opened from home as a player who knows the gates would open
// them. Dungeons spend the tickets that drops bring, the highest open dungeon first; the ladder
// uses the day's attempts and then climbs while it wins; the three bosses use their attempts
// and tickets; after a lost outing a cleared stage is swept once, which grinds a whole wave in
// one tap. A mode that lost is tried again, a step lower or later, once the hero has grown, its
// gear has changed or a new day has come.

#include <QQuickItem>
#include <algorithm>
#include <array>

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

// The hero levels at which the home screen's buttons and the modes' buttons open.
constexpr int kDungeonLevel = 10;
constexpr int kLadderLevel = 20;
constexpr int kBonusBossLevel = 25;
constexpr int kBossLevel = 30;
constexpr int kWorldBossLevel = 40;
// The twenty dungeons' gates, in the screen's order: every five levels from 10 to 100, and a
// second one at 100.
constexpr int kDungeons = 20;
int DungeonGate(int place) {
    return std::min(100, kDungeonLevel + 5 * place);
}
// At most so many dungeon runs and ladder floors at one moment, so that the stages go on.
constexpr int kMostDungeonRuns = 4;
// A floor pays by the floor over the hero's level: a young hero who climbs far at once outgrows
// the stages it has not played yet, so a climb grows with the hero, from 8 floors up to 30.
int MostFloors(int level) {
    return std::clamp(level / 4, 8, 30);
}
// The modes are played again on setting out once the hero has grown by so many levels.
constexpr int kLevelsBetweenVisits = 5;
// A fight longer than this in game time is a stuck run; the world boss ends by itself after
// twenty rounds.
constexpr float kLongestFight = 900;
// The places of the bosses on their screens: the boss challenge's first boss and the world boss;
// the bonus boss's screen lists its first boss first.
constexpr const char* kBossCell = "bosses/0";
constexpr const char* kWorldBossCell = "bosses/3";

// What the player remembers of the modes over the run: what lost, at which hero level.
struct Memory {
    int lastVisitLevel = -1;
    int gearAtVisit = 0;  // the gear's changes counted at the last visit
    std::array<int, kDungeons> dungeonLostAt{};
    int pushLostAt = 0;
    int bossLostAt = 0;
    int bonusBossLostAt = 0;
    int sweepLostAt = 0;
};

class Modes {
public:
    Modes(Run& run, Memory& memory) : run_(run), game_(run.Game()), memory_(memory) {}
    void Play(Moment moment);

private:
    // Presses a mode's button that starts a fight; false when the game refused (the toast says
    // why), else watches the fight and closes its result. `won` tells how it ended.
    bool Begin(std::string_view button, std::string_view screen, bool& won);
    bool WatchFight(std::string_view screen);
    void Dungeons();
    void Ladder();
    void Bosses();
    void Sweep();
    void Leave();

    Run& run_;
    test::Driver& game_;
    Memory& memory_;
};

void Modes::Play(Moment moment) {
    const int level = HeroGrowth(run_);
    if (level < kDungeonLevel) return;
    // Each day starts with them; after a loss they help once the hero has grown a level since
    // or its gear has changed (what the same hero could not win it still cannot), and on setting
    // out after five levels. A new day or other gear tries again what lost.
    const int gear = run_.CountOf("worn") + run_.CountOf("upgrades");
    const bool regeared = gear != memory_.gearAtVisit;
    if (moment == Moment::AfterDefeat && level <= memory_.lastVisitLevel && !regeared) return;
    if (moment == Moment::SettingOut && level < memory_.lastVisitLevel + kLevelsBetweenVisits) return;
    if (moment == Moment::DayStarts || regeared) memory_ = Memory{};
    memory_.lastVisitLevel = level;
    memory_.gearAtVisit = gear;
    Dungeons();
    if (level >= kLadderLevel) Ladder();
    if (level >= kBonusBossLevel) Bosses();
    if (moment == Moment::AfterDefeat) Sweep();
}

bool Modes::Begin(std::string_view button, std::string_view screen, bool& won) {
    run_.Press(button);
    game_.Frames(2);
    // Refused: the screen stays, and the toast says why (no ticket, no attempt, too low).
    if (game_.IsShown(screen)) {
        game_.Wait(0.1f);
        if (game_.IsShown(screen)) return false;
    }
    won = WatchFight(screen);
    return true;
}

bool Modes::WatchFight(std::string_view screen) {
    bool won = false;
    bool lost = false;
    // The next-wave screen comes back to the fight by itself; only the last result shows these.
    for (float waited = 0; !won && !lost; waited += 0.5f) {
        if (waited > kLongestFight) throw Stuck("a challenge's fight did not end");
        game_.Wait(0.5f);
        won = game_.IsShown("doubleBtn");
        lost = game_.IsShown("equipUpBtn");
    }
    // The result closes back to the mode's screen, and so does what a victory offers above it.
    const auto back = [&] { return game_.IsShown(screen) && game_.WhyNotTappable("backBtn").empty(); };
    for (int close = 0; close < 4 && !back() && game_.IsShown("closeBtn"); ++close) {
        run_.Press("closeBtn");
        game_.Frames(2);
    }
    if (!run_.WaitFor(2, back)) throw Stuck("after a challenge: " + game_.WhyNotTappable("backBtn"));
    run_.Count(won ? "challenges won" : "challenges lost");
    return won;
}

void Modes::Leave() {
    run_.Press("backBtn");
    run_.ExpectPressable(10, "WorldBtn");
}

void Modes::Dungeons() {
    const int level = HeroGrowth(run_);
    run_.Press("AdEnemyBtn");
    run_.Expect(10, "the dungeons", [&] { return game_.ShownParts("dungeons") > 0; });
    game_.Frames(1);
    // Laid out once, so that the cells can be pressed.
    game_.Grab();
    int place = kDungeons - 1;
    for (int runs = 0; runs < kMostDungeonRuns; ++runs) {
        // The highest open dungeon that has not beaten a hero of this level.
        while (place >= 0 && (DungeonGate(place) > level || memory_.dungeonLostAt[place] >= level))
            --place;
        if (place < 0) break;
        const std::string cell = "dungeons/" + std::to_string(place);
        run_.Reveal(cell, "dungeons");
        bool won = false;
        if (!Begin(cell, "dungeons", won)) break;
        run_.Count(won ? "dungeons won" : "dungeons lost");
        if (!won) memory_.dungeonLostAt[place] = level;
    }
    Leave();
}

void Modes::Ladder() {
    const int level = HeroGrowth(run_);
    run_.Press("AdxEnemyBtn");
    run_.Expect(10, "the ladder", [&] { return game_.IsShown("adxBtn") && game_.IsShown("pushBtn"); });
    game_.Frames(1);
    game_.Grab();
    // The day's attempts first: "used / allowed".
    for (;;) {
        const std::vector<int> attempts = NumbersIn(game_.TextOf("adxCountTxt"));
        if (attempts.size() < 2 || attempts[0] >= attempts[1]) break;
        bool won = false;
        if (!Begin("adxBtn", "adxBtn", won)) break;
        run_.Count("ladder attempts");
    }
    // Then the climb, while it wins, once the hero has grown past the floor that beat it.
    for (int floors = 0; floors < MostFloors(level) && memory_.pushLostAt < level; ++floors) {
        bool won = false;
        if (!Begin("pushBtn", "pushBtn", won)) break;
        if (!won) {
            memory_.pushLostAt = level;
            break;
        }
        run_.Count("ladder floors");
    }
    Leave();
}

void Modes::Bosses() {
    const int level = HeroGrowth(run_);
    run_.Press("bossBtn");
    run_.Expect(10, "the bosses", [&] { return game_.ShownParts("bosses") > 0; });
    game_.Frames(1);
    game_.Grab();
    // Each boss while its attempts and tickets last; one that beat the hero waits for a level.
    const auto fightWhileAllowed = [&](const char* cell, int& lostAt, const char* tally) {
        for (bool won = true; won && lostAt < level;) {
            if (!Begin(cell, "bosses", won)) return;
            run_.Count(tally);
            if (!won) lostAt = level;
        }
    };
    if (level >= kBossLevel) fightWhileAllowed(kBossCell, memory_.bossLostAt, "bosses");
    if (level >= kWorldBossLevel) {
        // The world boss always ends the fight after twenty rounds; it pays by the damage dealt.
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool won = false;
            if (!Begin(kWorldBossCell, "bosses", won)) break;
            run_.Count("world bosses");
        }
    }
    run_.Press("otherBtn");
    game_.Frames(2);
    game_.Grab();
    fightWhileAllowed(kBossCell, memory_.bonusBossLostAt, "bonus bosses");
    Leave();
}

void Modes::Sweep() {
    const int level = HeroGrowth(run_);
    if (memory_.sweepLostAt >= level) return;
    run_.Press("WorldBtn");
    run_.Expect(10, "the map", [&] { return game_.IsShown("autoBtn"); });
    game_.Frames(1);
    run_.Press("autoBtn");
    run_.Expect(10, "the sweep", [&] { return game_.ShownParts("stages") > 0; });
    game_.Frames(1);
    game_.Grab();
    // The highest stage of the map's tier that the hero may sweep and has opened: a locked one
    // is refused, and the next one lower is tried.
    for (int place = game_.ShownParts("stages") - 1; place >= 0; --place) {
        const std::string cell = "stages/" + std::to_string(place);
        const std::vector<int> gate = NumbersIn(game_.TextOf(cell + "/gateTxt"));
        if (gate.empty() || gate.front() > level) continue;
        run_.Reveal(cell, "stages");
        bool won = false;
        if (!Begin(cell, "stages", won)) continue;
        run_.Count(won ? "sweeps won" : "sweeps lost");
        if (!won) memory_.sweepLostAt = level;
        break;
    }
    // Back to the map, whose own button leads home; a won sweep may leave a floating gift over
    // either screen.
    PickUpGift(run_);
    run_.Press("backBtn");
    run_.Expect(10, "the map", [&] { return game_.WhyNotTappable("autoBtn").empty(); });
    PickUpGift(run_);
    run_.Press("closeBtn");
    run_.ExpectPressable(10, "WorldBtn");
}

}  // namespace

void PlayModes(Run& run, Moment moment) {
    // One run plays one folder: what the player learnt of the modes lasts the whole run.
    static Memory memory;
    Modes(run, memory).Play(moment);
}

}  // namespace dt::autoplay
