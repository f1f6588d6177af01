// Gear: what the hero wears, upgrades, uses and sells, all read off the screens a player sees.
// A piece is worth what its detail card lists, each stat weighed against the hero's own as the
// character screen shows it, so a piece of a lower equipment level with better stats stays on.
// The worn helmet, clothes, weapon and shield are upgraded while a step is sure (or nearly so)
// and cheap, grown once their level allows it, and god-forged when red. Props are used and
// chests opened; white and green pieces sell by themselves after each fight, and yellow ones
// once the bag fills up. At the day's start and after a loss the hero crafts what pieces its
// materials allow, and the strongest companions are carried. The rebirth is taken once offered.

#include <fmt/format.h>

#include <QQuickItem>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

// So many pieces worn in one visit to the bag at most: each changes the bag's order.
constexpr int kMostChanges = 20;
// So many steps for one piece in one visit at most: 18 upgrade levels and a few failed steps.
constexpr int kMostSteps = 24;
// So many props used in one visit at most.
constexpr int kMostUses = 100;
// Beyond the sure steps, a gold step is taken only at this success rate (per cent) or more, and
// only while its cost is at most this share of the gold held: gold also buys other things.
constexpr int kLeastRiskyRate = 60;
constexpr int kGoldShareForRiskySteps = 10;
// The crafting grid is looked through a few wheel notches at a time, so many times at most.
constexpr int kScrollNotches = 3;
constexpr int kMostScrolls = 12;
// The crafting is looked through again once the hero has gained so many levels.
constexpr int kLevelsBetweenCrafts = 5;
// Pieces more than so many levels below the hero's are not worth their materials any more.
constexpr int kCraftedLevelsBelowHero = 10;
// A hero carries so many companions at most.
constexpr int kCompanionPlaces = 3;
// The rebirth asks for this level at least (and more that its panel lists).
constexpr int kRebirthLevel = 100;
// So many growth steps for one piece in one visit at most.
constexpr int kMostGrowthSteps = 20;
// The bag holds 158 pieces; at this many, the yellow pieces left unworn are sold too.
constexpr int kFullBag = 120;
// The upgradable worn slots on the character screen (helmet, clothes, weapon, shield).
constexpr std::array<std::string_view, 4> kUpgradeSlots = {"handImage", "clotImage", "armsImage",
                                                           "ringImage"};

// The hero's main stats, as the character screen shows them.
struct Hero {
    int level = 0;
    double hp = 1, ak = 1, bk = 1;
};

// How much one point of a listed stat is worth: the main stats against the hero's own, the rates
// (listed in per cent) by a rough share of damage dealt or taken that one per cent makes.
struct Weight {
    std::string_view label;
    double perPoint;  // for the main stats: a multiple of 1/hero's stat
    int mainStat;     // 0: a fixed weight; 1: hp, 2: ak, 3: bk
};
constexpr std::array<Weight, 16> kWeights = {{
    {"气血", 1.0, 1},
    {"攻击", 1.2, 2},
    {"防御", 0.8, 3},
    {"初始怒气值", 0.0005, 0},
    {"每回合回血百分比", 0.03, 0},
    {"每回合回血", 4.0, 1},
    {"暴击率", 0.012, 0},
    {"致命一击率", 0.012, 0},
    {"闪避率", 0.012, 0},
    {"经验百分比", 0.004, 0},
    {"隐藏BOSS率", 0.002, 0},
    {"银币百分比", 0.001, 0},
    {"无视防御率", 0.006, 0},
    {"吸血率", 0.008, 0},
    {"免伤率", 0.015, 0},
    {"初始满怒率", 0.003, 0},
}};

double FirstDecimal(std::string_view text) {
    const auto digit = std::find_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digit == text.end()) return 0;
    return std::strtod(std::string(digit, text.end()).c_str(), nullptr);
}

int FirstNumber(test::Driver& game, std::string_view name) {
    const std::vector<int> numbers = NumbersIn(game.TextOf(name));
    return numbers.empty() ? 0 : numbers.front();
}

// What a piece's listed stats are worth to this hero: one line a stat, "label: value ...".
double Worth(const std::string& listing, const Hero& hero) {
    double worth = 0;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find('\n', start);
        if (end == std::string::npos) end = listing.size();
        const std::string_view line(listing.data() + start, end - start);
        start = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view label = line.substr(0, colon);
        while (!label.empty() && (label.front() == '\r' || label.front() == ' '))
            label.remove_prefix(1);
        const auto weight =
            std::find_if(kWeights.begin(), kWeights.end(), [&](const Weight& w) { return w.label == label; });
        if (weight == kWeights.end()) continue;
        const double value = FirstDecimal(line.substr(colon + 1));
        const std::array<double, 4> base = {1, hero.hp, hero.ak, hero.bk};
        worth += value * weight->perPoint / std::max(1.0, base[static_cast<std::size_t>(weight->mainStat)]);
    }
    return worth;
}

// The upgrade level in a caption such as "青铜剑+3 [绿色]".
int PlusLevel(const std::string& caption) {
    const std::size_t plus = caption.rfind('+');
    return plus == std::string::npos ? 0 : static_cast<int>(FirstDecimal(caption.substr(plus)));
}

class Outfitter {
public:
    explicit Outfitter(Run& run) : run_(run), game_(run.Game()) {}

    void Tend(Moment moment) {
        ReadHero();
        // Recipes open by level, and materials gather slowly: a look every few levels is enough.
        if (moment != Moment::SettingOut &&
            hero_.level >= run_.Gear().craftedAtLevel + kLevelsBetweenCrafts) {
            run_.Gear().craftedAtLevel = hero_.level;
            Craft();
        }
        WearBetterPieces();
        UpgradeWornPieces();
        UseProps();
        CarryCompanions();
    }

private:
    void OpenCharacter() {
        run_.Press("PlayerBtn");
        run_.Expect(10, "the character screen", [&] { return game_.IsShown("switchBtn"); });
        game_.Frames(1);
    }
    void OpenBag() {
        run_.Press("BagBtn");
        run_.Expect(10, "the bag", [&] { return game_.IsShown("equipTab"); });
    }
    void GoHome() {
        run_.Press("backBtn");
        run_.ExpectPressable(10, "WorldBtn");
    }

    // Chooses the grid's cell at that place, unless it is scrolled out of view.
    bool Choose(int place) {
        const std::string cell = "content/" + std::to_string(place);
        if (!game_.WhyNotPressable(cell).empty()) return false;
        run_.Press(cell);
        game_.Frames(1);
        return true;
    }

    void ReadHero() {
        OpenCharacter();
        // "100", or "100(3)" after the rebirth: the hero's level, then the rebirth's own.
        const std::vector<int> level = NumbersIn(game_.TextOf("level"));
        hero_.level = level.empty() ? 0 : level.front();
        hero_.hp = FirstDecimal(game_.TextOf("hp"));
        hero_.ak = FirstDecimal(game_.TextOf("ak"));
        hero_.bk = FirstDecimal(game_.TextOf("bk"));
        // The page of the loadout worn now: the second one's slots carry a "1".
        suffix_ = game_.IsShown("equip1") ? "1" : "";
        if (hero_.level >= kRebirthLevel && level.size() == 1) Rebirth();
        GoHome();
    }

    // On the character screen: the rebirth, once every need that its panel lists is met.
    void Rebirth() {
        run_.Press("resBtn");
        run_.Expect(10, "the rebirth", [&] { return game_.IsShown("needTxt"); });
        game_.Frames(1);
        // "等级: 100 (当前 L)", then silver, the ladder and the pill as "need (拥有 held)", a line
        // each, and whether every map of the second tier is open.
        const std::string needs = game_.TextOf("needTxt");
        const std::vector<std::int64_t> n = AmountsIn(needs);
        const bool met = n.size() >= 8 && n[0] <= n[1] && n[2] <= n[3] && n[4] <= n[5] && n[6] <= n[7] &&
                         needs.find("已全部解锁") != std::string::npos;
        if (met) {
            run_.Press("resetBtn");
            game_.Frames(1);
            if (game_.TextOf("needTxt").find("已经进行了转生") != std::string::npos) run_.Count("rebirths");
        }
        run_.Press("closeBtn");
        game_.Frames(1);
    }

    // With a piece chosen in the bag: whether it is worth wearing.
    bool Better() {
        if (!game_.IsShown("equipBtn")) return false;
        if (FirstNumber(game_, "equipLevelTxt") > hero_.level) return false;
        // The piece worn in the same slot shows over the bag; none there, and any piece is better.
        if (!game_.IsShown("showEquipPanel")) return true;
        return Worth(game_.TextOf("itemDescTxt"), hero_) >
               Worth(game_.TextOf("showEquipPanel/showAttrTxt"), hero_);
    }

    void WearBetterPieces() {
        OpenBag();
        run_.Press("equipTab");
        game_.Frames(1);
        // Drawn once, so that the cells are laid out; those scrolled out of view are left for now.
        game_.Grab();
        int changes = 0;
        for (int place = 0; place < game_.ShownParts("content") && changes < kMostChanges; ++place) {
            if (!Choose(place)) continue;
            const bool better = Better();
            if (game_.IsShown("showEquipPanel")) run_.Press("closeShowBtn");
            if (!better) continue;
            run_.Press("equipBtn");
            game_.Frames(1);
            game_.Grab();
            ++changes;
            run_.Count("worn");
            // The bag is laid out again without the piece: look again from the start.
            place = -1;
        }
        SellSurplus();
        GoHome();
    }

    void SellSurplus() {
        // White and green pieces sell by themselves after each won fight, once the player ticks it.
        run_.Press("autoBtn");
        run_.Expect(10, "the auto-sale", [&] { return game_.IsShown("wtoggle"); });
        game_.Frames(1);
        // A tick is tapped, not pressed: a box changes on the tap itself.
        game_.Grab();
        for (const char* toggle : {"wtoggle", "gtoggle"})
            if (const QQuickItem* box = game_.Find(toggle); box && !box->property("checked").toBool()) {
                game_.Tap(toggle);
                game_.Frames(1);
            }
        run_.Press("closeBtn");
        game_.Frames(1);
        // What came before the ticks, and the yellow ones too once the bag is nearly full.
        const int before = game_.ShownParts("content");
        for (const char* sale : {"wsaleBtn", "gsaleBtn"}) {
            run_.Press(sale);
            game_.Frames(1);
        }
        if (game_.ShownParts("content") >= kFullBag) {
            run_.Press("ysaleBtn");
            game_.Frames(1);
        }
        run_.Count("sold", std::max(0, before - game_.ShownParts("content")));
    }

    void UpgradeWornPieces() {
        OpenCharacter();
        for (const std::string_view slot : kUpgradeSlots) {
            const std::string name = std::string(slot) + suffix_;
            const QQuickItem* tile = game_.Find(name);
            if (tile == nullptr || tile->property("dtTag").toString() == "empty") continue;
            run_.Press(name);
            run_.Expect(10, "the worn piece", [&] { return game_.IsShown("upBtn"); });
            game_.Frames(1);
            run_.Press("upBtn");
            run_.Expect(10, "the upgrade", [&] { return game_.IsShown("glodBtn"); });
            game_.Frames(1);
            UpgradeShownPiece();
            run_.Press("closeUpgradeBtn");
            game_.Frames(1);
            GodForgeShownPiece();
            GrowShownPiece();
            run_.Press("closeBtn");
            game_.Frames(1);
        }
        GoHome();
    }

    // On the upgrade panel: steps while one is sure and affordable, stones first, then gold;
    // a risky step only with gold to spare and a good rate.
    void UpgradeShownPiece() {
        for (int step = 0; step < kMostSteps; ++step) {
            const std::string rate = game_.TextOf("roseTxt");
            if (rate.find('%') == std::string::npos) return;  // "已满级"
            const int percent = static_cast<int>(FirstDecimal(rate));
            const std::vector<std::int64_t> gold = AmountsIn(game_.TextOf("glodCountTxt"));
            const std::vector<std::int64_t> stones = AmountsIn(game_.TextOf("itemCountTxt"));
            if (gold.size() < 2 || stones.size() < 2) return;
            const char* button = nullptr;
            if (percent >= 100 && stones[0] <= stones[1])
                button = "stoneBtn";
            else if (percent >= 100 && gold[0] <= gold[1])
                button = "glodBtn";
            else if (percent >= kLeastRiskyRate && gold[0] * kGoldShareForRiskySteps <= gold[1])
                button = "glodBtn";
            if (button == nullptr) return;
            const int before = PlusLevel(game_.TextOf("titleTxt"));
            run_.Press(button);
            game_.Frames(1);
            if (PlusLevel(game_.TextOf("titleTxt")) > before) run_.Count("upgrades");
        }
    }

    // Crafts each piece of equipment that the hero may wear once its materials, silver and gold
    // are all held, before the bag is looked through; the bag then wears it when it is better.
    // Each recipe is made once a run.
    void Craft() {
        run_.Press("MakeBtn");
        run_.Expect(10, "the crafting", [&] { return game_.IsShown("makeBtn"); });
        game_.Frames(1);
        game_.Grab();
        std::vector<bool> seen;
        for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
            const int cells = game_.ShownParts("content");
            seen.resize(static_cast<std::size_t>(cells));
            bool fresh = false;
            for (int place = 0; place < cells; ++place) {
                if (seen[static_cast<std::size_t>(place)] || !Choose(place)) continue;
                seen[static_cast<std::size_t>(place)] = fresh = true;
                // A recipe's product is the same each time: once crafted, the bag has judged it, and
                // what was worn then is only bettered since.
                if (Affordable() && run_.Gear().recipesMade.insert(game_.TextOf("nameTxt")).second) {
                    run_.Press("makeBtn");
                    game_.Frames(1);
                    run_.Count("crafted");
                }
            }
            if (!fresh && scrolls > 0) break;
            game_.Scroll("content", kScrollNotches);
            game_.Frames(2);
            game_.Grab();
        }
        GoHome();
    }

    // With a recipe chosen: an equipment piece near the hero's level, every cost held.
    bool Affordable() {
        const int level = FirstNumber(game_, "levelTxt");
        if (level <= 0 || level > hero_.level || level + kCraftedLevelsBelowHero < hero_.level) return false;
        const auto held = [&](std::string_view name) {
            const std::vector<std::int64_t> n = AmountsIn(game_.TextOf(name));
            return n.size() >= 2 && n[0] <= n[1];
        };
        if (!held("slitxt") || !held("goldTxt")) return false;
        for (const char* material : {"p1", "p2", "p3"})
            if (game_.IsShown(material) && !held(std::string(material) + "Count")) return false;
        return true;
    }

    // On the worn piece's detail: a red piece is god-forged once the red souls suffice; the game
    // refuses any other piece, or one forged before.
    void GodForgeShownPiece() {
        const std::vector<int> souls = NumbersIn(game_.TextOf("RedTxt"));
        if (souls.size() < 2 || souls[0] < souls[1]) return;
        run_.Press("redBtn");
        game_.Frames(1);
        if (NumbersIn(game_.TextOf("RedTxt")).front() < souls[0]) run_.Count("god-forged");
    }

    // On the worn piece's detail: a piece above equipment level 100 grows while every cost is
    // held, gold to spare, and the kills suffice.
    void GrowShownPiece() {
        if (!game_.WhyNotPressable("czBtn").empty()) return;
        run_.Press("czBtn");
        run_.Expect(10, "the growth", [&] { return game_.IsShown("closeGrowthBtn"); });
        game_.Frames(1);
        for (int step = 0; step < kMostGrowthSteps && CanGrow(); ++step) {
            const int before = FirstNumber(game_, "currTypes");
            run_.Press("actBtn");
            game_.Frames(1);
            if (FirstNumber(game_, "currTypes") <= before) break;
            run_.Count("grown");
        }
        run_.Press("closeGrowthBtn");
        game_.Frames(1);
    }

    bool CanGrow() {
        const std::vector<std::int64_t> kills = AmountsIn(game_.TextOf("typesCount"));
        if (kills.size() < 2 || kills[0] > kills[1]) return false;
        // "金币: need (拥有 held)", then silver and stones, a line each.
        const std::vector<std::int64_t> costs = AmountsIn(game_.TextOf("costTxt"));
        if (costs.size() < 6) return false;
        if (costs[0] * kGoldShareForRiskySteps > costs[1]) return false;
        return costs[2] <= costs[3] && costs[4] <= costs[5];
    }

    // Every usable prop is used up: chests opened, the stat gains and experience bonuses taken.
    void UseProps() {
        OpenBag();
        run_.Press("propTab");
        game_.Frames(1);
        game_.Grab();
        int total = 0;
        for (int place = 0; place < game_.ShownParts("content") && total < kMostUses; ++place) {
            if (!Choose(place)) continue;
            const std::string prop = game_.TextOf("itemNameTxt");
            int uses = 0;
            while (total < kMostUses && game_.IsShown("useBtn") && game_.TextOf("itemNameTxt") == prop) {
                run_.Press("useBtn");
                game_.Frames(1);
                ++uses;
                ++total;
            }
            run_.Count("props used", uses);
            // A stack used up leaves the grid: look again from the start.
            if (uses > 0) {
                game_.Grab();
                place = -1;
            }
        }
        GoHome();
    }

    // Fills the three companion places with the companions of the highest levels, one at a
    // time, since carrying one orders the grid anew; the game itself refuses a second of the
    // same kind, and a player knows the kinds by their pictures.
    void CarryCompanions() {
        OpenBag();
        run_.Press("attackTab");
        game_.Frames(1);
        std::set<std::string> refused;
        for (int attempt = 0; attempt < 2 * kCompanionPlaces; ++attempt) {
            game_.Grab();
            int carrying = 0, best = -1, bestLevel = -1;
            for (int place = 0; place < game_.ShownParts("content"); ++place) {
                const std::string cell = "content/" + std::to_string(place);
                const std::string label = game_.TextOf(cell + "/slotPower");
                if (label.rfind("战", 0) == 0) {
                    ++carrying;
                    continue;
                }
                const std::vector<int> level = NumbersIn(label);
                if (refused.count(Picture(cell)) == 0 && !level.empty() && level.front() > bestLevel &&
                    game_.WhyNotPressable(cell).empty()) {
                    best = place;
                    bestLevel = level.front();
                }
            }
            if (carrying >= kCompanionPlaces || best < 0 || !Choose(best)) break;
            const std::string picture = Picture("content/" + std::to_string(best));
            run_.Press("useBtn");
            game_.Frames(1);
            if (game_.TextOf("itemDescTxt").find("已助战") != std::string::npos)
                run_.Count("companions carried");
            else
                refused.insert(picture);
        }
        GoHome();
    }

    std::string Picture(const std::string& cell) {
        const QQuickItem* image = game_.Find(cell + "/slotImage");
        return image == nullptr ? "" : image->property("source").toString().toStdString();
    }

    Run& run_;
    test::Driver& game_;
    Hero hero_;
    std::string suffix_;
};

}  // namespace

void TendGear(Run& run, Moment moment) {
    if (moment == Moment::DayStarts || moment == Moment::AfterDefeat) Outfitter(run).Tend(moment);
}

}  // namespace dt::autoplay
