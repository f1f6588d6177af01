// The custom skill: the first of the three is built star by star, each star lit with a skill
// star and fed the fragments of one family (damage, lifesteal, the defence breaker) up to its
// twenty pieces. The fragments that no star still wants (of the other families, or of a star
// already full) are decomposed in the bag. Once a run in the late game, with a star full, the
// skill is reset and built again.

#include <algorithm>
#include <array>
#include <vector>

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

// The custom skill built, as the skill screen's list names its button.
constexpr const char* kCustomSkill = "skill6";
// The fragment families (by the number of their pictures) that each star takes, in turn.
struct Family {
    int first, last;
};
constexpr std::array<Family, 3> kStarFamilies = {{{901, 903}, {904, 906}, {907, 909}}};
// Every fragment; the skill stars have a picture of their own beyond them.
constexpr Family kFragments = {901, 916};
// A star holds so many pieces.
constexpr int kPiecesPerStar = 20;
// So many pieces used or decomposed in one visit at most.
constexpr int kMostPieces = 100;
// The builder is looked at again once the hero has gained so many levels.
constexpr int kLevelsBetweenLooks = 5;
// The skill is reset once the hero has this level.
constexpr int kResetLevel = 100;
// What the star's text says before it is lit.
constexpr std::string_view kUnlit = "还未使用技能碎片";

bool In(Family family, int id) {
    return id >= family.first && id <= family.last;
}

// The first cell of the grid that a player could press whose picture the test accepts.
template <typename Accept>
int FindCell(test::Driver& game, Accept accept) {
    game.Grab();
    for (int place = 0; place < game.ShownParts("content"); ++place) {
        const std::string cell = "content/" + std::to_string(place);
        if (accept(PictureNumber(game, cell)) && game.WhyNotPressable(cell).empty()) return place;
    }
    return -1;
}

// With the builder open and a star chosen: the star lit when it is not, then fed. False once the
// star is full.
bool BuildStar(Run& run, Family family) {
    test::Driver& game = run.Game();
    if (game.TextOf("starTxt").find(kUnlit) != std::string::npos) {
        run.Press("ActiSkillScript");
        game.Frames(1);
        if (game.TextOf("starTxt").find(kUnlit) != std::string::npos) return true;  // no skill star held
        run.Count("stars lit");
    }
    const auto pieces = [&] {
        const std::vector<int> n = NumbersIn(game.TextOf("useCountTxt"));
        return n.empty() ? kPiecesPerStar : n.front();
    };
    for (int used = 0; used < kMostPieces && pieces() < kPiecesPerStar; ++used) {
        const int place = FindCell(game, [&](int id) { return In(family, id); });
        if (place < 0) break;
        run.Press("content/" + std::to_string(place));
        game.Frames(1);
        const int before = pieces();

        run.Press("UseSkillItem");
        game.Frames(1);
        if (pieces() <= before) break;
        run.Count("fragments used");
    }
    return pieces() < kPiecesPerStar;
}

// From home: the skill screen with the custom skill chosen, its tools shown.
void ChooseCustomSkill(Run& run) {
    test::Driver& game = run.Game();
    run.Press("SkillBtn");
    run.Expect(10, "the skills", [&] { return game.IsShown(kCustomSkill); });
    game.Frames(1);
    run.Press(kCustomSkill);
    game.Frames(1);
}

void LeaveSkills(Run& run) {
    run.Press("backBtn");
    run.ExpectPressable(10, "WorldBtn");
}

// Builds what the fragments allow; the families that a star still wants (all of them when the
// builder did not open).
std::vector<Family> BuildCustomSkill(Run& run) {
    std::vector<Family> wanted(kStarFamilies.begin(), kStarFamilies.end());
    test::Driver& game = run.Game();
    ChooseCustomSkill(run);
    if (game.IsShown("buildBtn")) {
        run.Press("buildBtn");
        run.Expect(10, "the builder", [&] { return game.IsShown("attr1"); });
        game.Frames(1);
        wanted.clear();
        for (std::size_t star = 0; star < kStarFamilies.size(); ++star) {
            run.Press("attr" + std::to_string(star + 1));
            game.Frames(1);
            if (BuildStar(run, kStarFamilies[star])) wanted.push_back(kStarFamilies[star]);
        }
        run.Press("BuildPanelClose");
        game.Frames(1);
    }
    LeaveSkills(run);
    return wanted;
}

// The custom skill reset: every fragment used comes back to the bag and the stars stay lit, for
// a little gold. False when the game refused it (too little gold), and the panel is closed.
bool ResetCustomSkill(Run& run) {
    test::Driver& game = run.Game();
    ChooseCustomSkill(run);
    bool reset = false;
    if (game.IsShown("resetBtn")) {
        run.Press("resetBtn");
        run.Expect(10, "the reset", [&] { return game.IsShown("resetOkBtn"); });
        game.Frames(1);
        run.Press("resetOkBtn");
        game.Frames(1);
        // The panel closes once the reset is done.
        reset = !game.IsShown("resetOkBtn");
        if (reset) {
            run.Count("skill resets");
        } else {
            run.Press("closeBtn");
            game.Frames(1);
        }
    }
    LeaveSkills(run);
    return reset;
}

// The fragments that no star wants are decomposed, one piece a press.
void DecomposeSpareFragments(Run& run, const std::vector<Family>& wanted) {
    test::Driver& game = run.Game();
    run.Press("BagBtn");
    run.Expect(10, "the bag", [&] { return game.IsShown("ringTab"); });
    run.Press("ringTab");
    game.Frames(1);
    // The pieces in the grid, as the cells' numbers read; the grid is laid out anew after each
    // decomposition, in an order of its own, so the cell is looked for again each time.
    const auto held = [&] {
        game.Grab();
        int pieces = 0;
        for (int place = 0; place < game.ShownParts("content"); ++place) {
            const std::vector<int> n =
                NumbersIn(game.TextOf("content/" + std::to_string(place) + "/slotNumber"));
            if (!n.empty()) pieces += n.front();
        }
        return pieces;
    };
    const auto spare = [&](int id) {
        return In(kFragments, id) &&
               std::none_of(wanted.begin(), wanted.end(), [&](Family family) { return In(family, id); });
    };
    for (int pieces = 0, left = held(); pieces < kMostPieces; ++pieces) {
        const int place = FindCell(game, spare);
        if (place < 0) break;
        run.Press("content/" + std::to_string(place));
        game.Frames(1);
        run.Press("resolveBtn");
        game.Frames(1);
        const int now = held();
        if (now >= left) break;
        run.Count("fragments decomposed", left - now);
        left = now;
    }
    run.Press("backBtn");
    run.ExpectPressable(10, "WorldBtn");
}

}  // namespace

void BuildSkills(Run& run, Moment moment) {
    static int lookedAtLevel = -100;
    if (moment == Moment::SettingOut) return;
    const int level = HeroGrowth(run);
    if (level < lookedAtLevel + kLevelsBetweenLooks) return;
    lookedAtLevel = level;
    std::vector<Family> wanted = BuildCustomSkill(run);
    // Once a run, in the late game when gold is plentiful and a star is full, the skill is reset
    // and built again from the fragments given back: the stars stay lit, and the reset costs only
    // its gold.
    static bool resetDone = false;
    if (!resetDone && level >= kResetLevel && wanted.size() < kStarFamilies.size() && ResetCustomSkill(run)) {
        resetDone = true;
        wanted = BuildCustomSkill(run);
    }
    DecomposeSpareFragments(run, wanted);
}

}  // namespace dt::autoplay
