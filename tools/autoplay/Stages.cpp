// Fights and stages: from home to the map, the chapter quest read and claimed, the furthest open
// stage entered, its enemies fought one by one, and back home between outings (while hidden
// enemies are all that is wanted, a fill without one is left for the next straight from the map:
// on the quest's stage each also counts as a kill). After two lost outings in a row the hero
// grinds a stage lower once before trying again.

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <optional>

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

constexpr int kStagesPerTier = 34;
constexpr int kTiers = 5;
// The difficulty tiers as the map names them.
constexpr std::array<std::string_view, kTiers> kTierNames = {"简单", "普通", "困难", "地狱", "巅峰"};
// The hidden enemies that the quest's third target counts: a player knows them by their names.
constexpr std::array<std::string_view, 3> kHiddenNames = {"神秘人幻影", "梦境猎人", "金梦貘"};
// A fight that has not ended after this much game time is a stuck run.
constexpr float kLongestFight = 900;
// After so many lost outings in a row the hero grinds a stage lower, for so many outings.
constexpr int kLossesBeforeGrinding = 2;
constexpr int kGrindOutings = 1;
// While hidden enemies are all the quest still wants, a fill without one is left and the stage
// entered again from the map at once, up to so many fills an outing: the way home and back, with
// the quest read again, costs more than the fill itself.
constexpr int kMostFills = 40;

// The quest of the furthest open stage, as its panel reads.
struct Quest {
    int stage = 0;  // 1..170; 0 once every quest is done
    int tier = 1;
    int chapter = 1;
    int levelNeeded = 0, level = 0;
    int killsNeeded = 0, kills = 0;
    int hiddenNeeded = 0, hidden = 0;
    bool claimable = false;
};

// The layer of the dream that the quest panel names for stage record `stage`.
int LayerOf(int stage) {
    return stage < 17 ? 1 : stage / 17;
}

class Outings {
public:
    explicit Outings(Run& run) : run_(run), game_(run.Game()) {}
    // Plays until the target stage's quest is claimed.
    void Play();

private:
    void OpenMap();
    void BackHome();
    Quest ReadQuest();
    void ChooseTier(int tier);
    void Enter(int tier, int chapter);
    // How a visit to a stage ended.
    enum class Visit { Cleared, Lost, NoHidden };
    // Fights the stage's enemies until it is empty or a fight is lost, or only those of the
    // names wanted (by a task) until none is left, or leaves a fill without the hidden enemy that
    // is all the quest still wants. The hidden enemies killed count into the quest.
    Visit FightStage(Quest& quest, const std::vector<std::string>& wanted);
    // An enemy on the stage by its place among the standing ones.
    struct Target {
        int place = 0;
        bool hidden = false;
    };
    // The enemy that a player would tap next: a hidden one while the quest wants one, else the
    // weakest that is not covered. Empty when none stands.
    std::optional<Target> PickEnemy(bool wantHidden, const std::vector<std::string>& wanted);
    // Taps the enemy and watches the fight to its end; true when won.
    bool Fight(int enemy);

    Run& run_;
    test::Driver& game_;
    int grindLeft_ = 0;
    int lossesInARow_ = 0;
    Moment moment_ = Moment::DayStarts;
};

void Outings::Play() {
    for (;;) {
        run_.CheckDay();
        if (const double most = run_.Options().mostHours; most > 0 && run_.GameHours() > most) {
            char hours[32];
            std::snprintf(hours, sizeof hours, "%g", most);
            throw Stuck("stage " + std::to_string(run_.Options().targetStage) + " not claimed within " +
                        hours + " game hours");
        }
        TendGear(run_, moment_);
        TendGrowth(run_, moment_);
        PlayModes(run_, moment_);
        OpenMap();
        const Quest quest = ReadQuest();
        // Every quest done, or the target's claimed before: nothing is left to play.
        if (quest.stage == 0 || quest.stage > run_.Options().targetStage) {
            BackHome();
            return;
        }
        if (quest.claimable) {
            run_.Press("rewBtn");
            game_.Frames(2);
            run_.ReportStage(quest.stage, HeroLevel(run_));
            BackHome();
            if (quest.stage >= run_.Options().targetStage) return;
            continue;
        }
        // A stage lower while grinding, one before for the day's kill tasks now and then, the
        // quest's own stage otherwise.
        int stage = quest.stage;
        std::vector<std::string> wanted;
        if (grindLeft_ > 0) {
            --grindLeft_;
            stage = std::max(1, stage - 1);
        } else if (const std::optional<Errand> errand = NextErrand(quest.stage)) {
            stage = errand->stage;
            wanted = errand->enemies;
        }
        Quest where = quest;
        where.tier = (stage - 1) / kStagesPerTier + 1;
        where.chapter = (stage - 1) % kStagesPerTier + 1;
        // A lower stage counts for none of the quest's targets.
        if (stage != quest.stage) where.killsNeeded = where.hiddenNeeded = 0;
        run_.CountOuting();
        Enter(where.tier, where.chapter);
        Visit visit = FightStage(where, wanted);
        for (int fill = 1; fill < kMostFills && visit == Visit::NoHidden && where.hidden < where.hiddenNeeded;
             ++fill) {
            run_.Press("leaveBtn");
            game_.Frames(2);
            // A stage cannot be entered again within half a second of leaving one.
            game_.Wait(0.6f);
            run_.CheckDay();
            run_.CountOuting();
            run_.Count("refills");
            Enter(where.tier, where.chapter);
            visit = FightStage(where, wanted);
        }
        const bool won = visit != Visit::Lost;
        run_.Press("leaveBtn");
        game_.Frames(2);
        BackHome();
        moment_ = won ? Moment::SettingOut : Moment::AfterDefeat;
        lossesInARow_ = won ? 0 : lossesInARow_ + 1;
        if (lossesInARow_ >= kLossesBeforeGrinding) {
            grindLeft_ = kGrindOutings;
            lossesInARow_ = 0;
        }
    }
}

void Outings::OpenMap() {
    run_.Press("WorldBtn");
    run_.Expect(10, "the map", [&] { return game_.IsShown("road") && game_.IsShown("mainBtn"); });
    game_.Frames(1);
}

void Outings::BackHome() {
    // The map's own back button; the quest panel, when open, closes first.
    if (game_.IsShown("rewTxt")) {
        run_.Press("closeBtn");
        game_.Frames(1);
    }
    run_.Press("closeBtn");
    run_.ExpectPressable(10, "WorldBtn");
    // A stage cannot be entered again within half a second of leaving one.
    game_.Wait(0.6f);
}

Quest Outings::ReadQuest() {
    run_.Press("mainBtn");
    run_.Expect(10, "the chapter quest", [&] { return game_.IsShown("taskTxt"); });
    game_.Frames(1);
    Quest quest;
    // "1. level needed: A, now: B / 2. kills on layer L, chapter C: D, so far: E / 3. hidden: F, so far: G"
    const std::string targets = game_.TextOf("taskTxt");
    // No targets: every quest is done, and the panel says so.
    if (targets.empty()) return quest;
    const std::vector<int> n = NumbersIn(targets);
    if (n.size() < 13) throw Stuck("cannot read the quest's targets: " + targets);
    quest.levelNeeded = n[1];
    quest.level = n[2];
    const int layer = n[4];
    quest.chapter = n[5];
    quest.killsNeeded = n[6];
    quest.kills = n[7];
    quest.hiddenNeeded = n[11];
    quest.hidden = n[12];
    for (int tier = 1; tier <= kTiers; ++tier)
        if (LayerOf((tier - 1) * kStagesPerTier + quest.chapter) == layer) quest.tier = tier;
    quest.stage = (quest.tier - 1) * kStagesPerTier + quest.chapter;
    quest.claimable = game_.IsShown("rewBtn");
    if (!quest.claimable) {
        run_.Press("closeBtn");
        game_.Frames(1);
    }
    return quest;
}

void Outings::ChooseTier(int tier) {
    const auto name = [&] { return game_.TextOf("levelTxt"); };
    for (int attempt = 0; attempt < 8 && name() != kTierNames[static_cast<std::size_t>(tier - 1)];
         ++attempt) {
        const auto now = std::find(kTierNames.begin(), kTierNames.end(), name());
        const int from = now == kTierNames.end() ? 3 : static_cast<int>(now - kTierNames.begin()) + 1;
        // The knob travels about 46 units a tier; a drag starts at the slider's middle.
        run_.Drag("enemyLevelSlider", static_cast<float>((tier - 3) * 46 + (tier - from) * 4), 0);
        game_.Frames(2);
    }
    if (name() != kTierNames[static_cast<std::size_t>(tier - 1)])
        throw Stuck("cannot set the map to tier " +
                    std::string(kTierNames[static_cast<std::size_t>(tier - 1)]));
}

void Outings::Enter(int tier, int chapter) {
    ChooseTier(tier);
    run_.Press("road/stage" + std::to_string(chapter));
    run_.Expect(10, "the stage",
                [&] { return game_.IsShown("leaveBtn") && game_.ShownParts("enemies") > 0; });
    game_.Frames(1);
}

Outings::Visit Outings::FightStage(Quest& quest, const std::vector<std::string>& wanted) {
    // Once a hidden enemy is all the quest still wants, a fill without one is left at once: the
    // stage fills anew on the next visit. A hidden enemy of the quest's stage counts as one of its
    // kills too, so past the first tier, where the quests want more hidden enemies than kills, they
    // are all it fights: each pays twice a stage enemy's experience, enough for the levels of the
    // named sets within the second tier.
    const int killsLeft = quest.killsNeeded - quest.kills;
    const bool hiddenCoverKills =
        quest.tier >= 2 ? quest.hiddenNeeded - quest.hidden >= killsLeft : killsLeft <= 0;
    const bool onlyHidden =
        quest.hidden < quest.hiddenNeeded && hiddenCoverKills && quest.level >= quest.levelNeeded;
    while (const std::optional<Target> target = PickEnemy(quest.hidden < quest.hiddenNeeded, wanted)) {
        if (onlyHidden && !target->hidden) return Visit::NoHidden;
        const int level = HeroLevel(run_);
        const bool won = Fight(target->place);
        run_.CountFight(won);
        if (!won) return Visit::Lost;
        if (!wanted.empty()) {
            run_.Count("task kills");
            run_.Progressed();
        }
        // Progress is what the quest counts: its kills, its hidden enemies, and levels while it
        // still asks for more. Levels beyond that, won on a lower stage, are no way forward.
        const bool levelWanted = HeroLevel(run_) > level && level < quest.levelNeeded;
        if (levelWanted || quest.kills < quest.killsNeeded || target->hidden) run_.Progressed();
        if (target->hidden) ++quest.hidden;
        // Every enemy of the quest's own stage counts among its kills; elsewhere none is wanted.
        if (quest.killsNeeded > 0) ++quest.kills;
    }
    return Visit::Cleared;
}

std::optional<Outings::Target> Outings::PickEnemy(bool wantHidden, const std::vector<std::string>& wanted) {
    std::optional<Target> best;
    int bestLevel = 0;
    for (int place = 0; place < game_.ShownParts("enemies"); ++place) {
        const std::string enemy = "enemies/" + std::to_string(place);
        if (!game_.WhyNotPressable(enemy).empty()) continue;
        const std::string label = game_.TextOf(enemy + "/enemyTitle");
        if (!wanted.empty()) {
            if (std::any_of(wanted.begin(), wanted.end(),
                            [&](const std::string& name) { return label.find(name) != std::string::npos; }))
                return Target{place, false};
            continue;
        }
        const bool hidden = std::any_of(kHiddenNames.begin(), kHiddenNames.end(), [&](std::string_view name) {
            return label.find(name) != std::string::npos;
        });
        if (hidden && wantHidden) return Target{place, true};
        const std::vector<int> numbers = NumbersIn(label);
        const int level = numbers.empty() ? 0 : numbers.front();
        if (!best || level < bestLevel) {
            best = Target{place, hidden};
            bestLevel = level;
        }
    }
    return best;
}

bool Outings::Fight(int enemy) {
    run_.Press("enemies/" + std::to_string(enemy));
    bool won = false;
    bool lost = false;
    // Checked twice a game second: the fight itself needs no look.
    for (float waited = 0; !won && !lost; waited += 0.5f) {
        if (waited > kLongestFight) throw Stuck("a fight did not end");
        game_.Wait(0.5f);
        won = game_.IsShown("doubleBtn");
        lost = game_.IsShown("equipUpBtn");
    }
    // The result screen closes, and so does what a victory may offer above it (a hidden task).
    const auto onStage = [&] { return game_.WhyNotPressable("leaveBtn").empty(); };
    if (won) TendVictory(run_);
    for (int close = 0; close < 4 && !onStage(); ++close) {
        run_.Press("closeBtn");
        game_.Frames(2);
    }
    if (!run_.WaitFor(2, onStage)) throw Stuck("after the fight: " + game_.WhyNotTappable("leaveBtn"));
    return won;
}

}  // namespace

int HeroLevel(Run& run) {
    // "等级: 100(3)" after a rebirth: the level comes first, the levels since the rebirth after it.
    const std::vector<int> numbers = NumbersIn(run.Game().TextOf("level"));
    return numbers.empty() ? 0 : numbers.front();
}

int HeroGrowth(Run& run) {
    // Home's top bar shows the level alone; the character screen, at the gear's last look, showed
    // the rebirth's levels beside it.
    const std::vector<int> numbers = NumbersIn(run.Game().TextOf("level"));
    return std::max(std::accumulate(numbers.begin(), numbers.end(), 0), run.Gear().growthSeen);
}

void PlayStages(Run& run) {
    Outings(run).Play();
}

}  // namespace dt::autoplay
