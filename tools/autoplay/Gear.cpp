// Gear: what the hero wears, upgrades, uses and sells, all read off the screens a player sees.
// A piece is worth what its detail card lists, each stat weighed against the hero's own as the
// character screen shows it, so a piece of a lower equipment level with better stats stays on;
// the main stats of both are weighed as they would be at the higher of their upgrade levels.
// The worn helmet, clothes, weapon and shield are upgraded while a step is sure and cheap, and to
// the top with what is spare, grown once their level allows it, and god-forged when red; a red
// piece left unworn is sold for its red soul. Silver beyond what the rebirth and the upgrades
// want buys potions in the shop. Props are used and chests opened; white and green
// pieces sell by themselves after each fight, and yellow ones once the bag fills up. At the
// day's start and after a loss the hero crafts what pieces its materials allow, and the
// strongest companions are carried. The rebirth is taken once offered. The worn pieces are
// refined towards one set affix; spare companions of a band rank up the strongest of it; and
// once a run the second loadout is dressed from what the bag holds, each
// piece upgraded in the bag before it goes on, one of them taken off again. At each look at the
// gear the task points buy skill stars and gold chests, and a red piece near the hero's level is
// taken from the red-soul exchange, paid in gold when it is plentiful.

#include <fmt/format.h>

#include <QQuickItem>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <set>

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

// So many pieces worn in one visit to the bag at most: each changes the bag's order.
constexpr int kMostChanges = 20;
// So many steps for one piece in one visit at most: 18 upgrade levels and a few failed steps.
constexpr int kMostSteps = 24;
// So many props used in one visit at most: a batch of bought potions and the drops besides.
constexpr int kMostUses = 600;
// The props that do something when used, as their pictures show them: the experience pills, the
// six potions and the two chests.
constexpr std::array<int, 11> kUsableProps = {2, 3, 4, 22, 23, 24, 25, 26, 27, 28, 29};
// Beyond the sure steps (up to +9) a failed step keeps the level and costs only what was paid,
// so every step to +18 is tried, while its cost is at most this share of the stones or of the
// gold held: stones and gold also buy other things.
constexpr int kSpareShareForRiskySteps = 4;
constexpr int kGoldShareForRiskySteps = 10;
// From level 100 upgrades leave so much gold untouched: six recipes of the named sets.
constexpr std::int64_t kLateGoldReserve = 200;
// The named sets, from this equipment level, are the best pieces there are: crafted whatever
// the hero's level.
constexpr int kNamedSetLevel = 110;
// The crafting is looked through again once the hero has gained so many levels.
constexpr int kLevelsBetweenCrafts = 5;
// Pieces more than so many levels below the hero's are not worth their materials any more.
constexpr int kCraftedLevelsBelowHero = 10;
// A hero carries so many companions at most.
constexpr int kCompanionPlaces = 3;
// The rebirth asks for this level at least (and more that its panel lists).
constexpr int kRebirthLevel = 100;
// The rebirth pill, as the shop's cell pictures it.
constexpr int kRebirthPill = 32;
// So many growth steps for one piece in one visit at most.
constexpr int kMostGrowthSteps = 20;
// The bag holds 158 pieces; at this many, the yellow pieces left unworn are sold too.
constexpr int kFullBag = 120;
// Refining is done only while so many times its gold and silver are held, since the rebirth and
// the rank-ups want silver too.
constexpr int kSpareShareForRefining = 20;
// A companion rank-up costs so much silver, taken only while ten times that is held, once a visit.
constexpr std::int64_t kRankUpSilver = 10'000'000;
constexpr int kSpareShareForRankUps = 10;
// On setting out, the gear is looked at again once the hero has gained so many levels, or after
// so many game hours (half as many after a loss).
constexpr int kLevelsBetweenTending = 5;
constexpr double kHoursBetweenTending = 1;
constexpr double kHoursBetweenTendingAfterLoss = 0.5;
// What the task points buy, best first: skill stars for the custom skill, then gold chests;
// so many purchases a visit at most.
constexpr std::array<int, 2> kTaskPointGoods = {999, 29};
constexpr int kMostExchanges = 20;
// The red-soul exchange's pieces start at equipment level 60: it is looked at from a little below.
constexpr int kRedExchangeLevel = 50;
// A red piece, as its caption names its quality.
constexpr std::string_view kRedQualityWord = "[神装]";
// Silver beyond what the rebirth and the late upgrades want buys potions, three quarters of it
// attack and a quarter HP: a strike does its attack beyond the enemy's defence, and the later
// tiers' defence comes close to the hero's attack, so there a point of attack counts most; once
// the hero fells a hidden enemy in two strikes, it is the HP that lets it stand until the second.
// So much silver stays held (the rebirth's share only until the rebirth is taken), and so many
// potions are bought in one visit at most.
struct Potion {
    int item;  // as the shop's cell pictures it
    int quarters;
};
constexpr std::array<Potion, 2> kPotions = {{{25, 3}, {27, 1}}};
constexpr std::int64_t kSilverKept = 2'000'000'000;
constexpr std::int64_t kRebirthSilver = 10'000'000'000;
constexpr int kMostPotions = 500;
// The second loadout is dressed once the hero has this level.
constexpr int kSecondLoadoutLevel = 30;
// The upgradable worn slots on the character screen (helmet, clothes, weapon, shield).
constexpr std::array<std::string_view, 4> kUpgradeSlots = {"handImage", "clotImage", "armsImage",
                                                           "ringImage"};

// The hero's main stats, as the character screen shows them.
struct Hero {
    int level = 0;
    bool reborn = false;
    double hp = 1, ak = 1, bk = 1;
};

// How much one point of a listed stat is worth: the main stats against the hero's own, the rates
// (listed in per cent) by a rough share of damage dealt or taken that one per cent makes. The
// hidden enemies' rate weighs more: past the first tier the quests count hidden enemies by the
// hundred, and five per cent more of them saves a quarter of the fills.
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
    {"隐藏BOSS率", 0.02, 0},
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

// An upgrade step adds a tenth or so of the piece's own base main stat, so a piece at `plus`
// would list its main stats so many times over once upgraded to `target`.
constexpr double kGainPerStep = 0.11;
double UpgradeFactor(int plus, int target) {
    return (1 + kGainPerStep * target) / (1 + kGainPerStep * plus);
}

// What a piece's listed stats are worth to this hero: one line a stat, "label: value ...", the
// main stats taken `mainFactor` times.
double Worth(const std::string& listing, const Hero& hero, double mainFactor = 1) {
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
        const double factor = weight->mainStat == 0 ? 1 : mainFactor;
        worth += value * factor * weight->perPoint /
                 std::max(1.0, base[static_cast<std::size_t>(weight->mainStat)]);
    }
    return worth;
}

// The upgrade level in a caption such as "青铜剑+3 [绿色]".
int PlusLevel(const std::string& caption) {
    const std::size_t plus = caption.rfind('+');
    return plus == std::string::npos ? 0 : static_cast<int>(FirstDecimal(caption.substr(plus)));
}

// What the gear concern remembers over the run beside the crafting: when it last looked, and
// whether the second loadout has been dressed. One run plays in the process.
struct Memory {
    bool secondLoadoutDressed = false;
    std::set<int> redTaken;    // the red-soul exchange's goods already taken, by picture
    int tendedAtLevel = 0;     // the hero's level when the gear was last looked at
    double tendedAtHours = 0;  // and the run's game hours then
};

Memory& Remembered() {
    static Memory memory;
    return memory;
}

class Outfitter {
public:
    explicit Outfitter(Run& run) : run_(run), game_(run.Game()) {}

    void Tend(Moment moment) {
        ReadHero();
        ExchangeTaskPoints();
        if (hero_.level >= kRedExchangeLevel) ExchangeRedSouls();
        // Recipes open by level, and materials gather slowly: a look every few levels is enough.
        if (moment != Moment::SettingOut &&
            hero_.level >= run_.Gear().craftedAtLevel + kLevelsBetweenCrafts) {
            run_.Gear().craftedAtLevel = hero_.level;
            Craft();
        }
        WearBetterPieces();
        UpgradeWornPieces();
        BuyPotions();
        UseProps();
        RankUpCompanion();
        CarryCompanions();
        if (!Remembered().secondLoadoutDressed && hero_.level >= kSecondLoadoutLevel) DressSecondLoadout();
    }

    // The first outfit, from the bag into the empty slots, and nothing else.
    void WearFirstOutfit() {
        ReadHero();
        emptySlotsOnly_ = true;
        WearBetterPieces();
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
        run_.Gear().growthSeen = std::accumulate(level.begin(), level.end(), 0);
        hero_.reborn = level.size() > 1;
        hero_.hp = FirstDecimal(game_.TextOf("hp"));
        hero_.ak = FirstDecimal(game_.TextOf("ak"));
        hero_.bk = FirstDecimal(game_.TextOf("bk"));
        // The page of the loadout worn now: the second one's slots carry a "1".
        suffix_ = game_.IsShown("equip1") ? "1" : "";
        if (hero_.level >= kRebirthLevel && level.size() == 1) Rebirth();
        GoHome();
    }

    // On the character screen: the rebirth, once every need that its panel lists is met. When the
    // pill is all that is missing, it is bought in the shop first.
    void Rebirth() {
        for (bool bought = false;;) {
            run_.Press("resBtn");
            run_.Expect(10, "the rebirth", [&] { return game_.IsShown("needTxt"); });
            game_.Frames(1);
            // "等级: 100 (当前 L)", then silver, the ladder and the pill as "need (拥有 held)", a
            // line each, and whether every map of the second tier is open.
            const std::string needs = game_.TextOf("needTxt");
            const std::vector<std::int64_t> n = AmountsIn(needs);
            const bool others = n.size() >= 8 && n[0] <= n[1] && n[2] <= n[3] && n[4] <= n[5] &&
                                needs.find("已全部解锁") != std::string::npos;
            if (others && n[6] <= n[7]) {
                run_.Press("resetBtn");
                game_.Frames(1);
                if (game_.TextOf("needTxt").find("已经进行了转生") != std::string::npos)
                    run_.Count("rebirths");
            }
            run_.Press("closeBtn");
            game_.Frames(1);
            if (!others || n[6] <= n[7] || bought) return;
            GoHome();
            bought = Buy(kRebirthPill);
            OpenCharacter();
            if (!bought) return;
        }
    }

    // In the shop, from home: one purchase of the offer whose goods show the item's picture;
    // false when the shop refused it (the money short). Back home after.
    bool Buy(int item) {
        OpenExchange("shopBtn");
        bool bought = false;
        if (ChooseOffer(item)) {
            bought = PayFor("buyBtn");
            if (bought) run_.Count("bought");
        }
        GoHome();
        return bought;
    }

    // In the shop or an exchange, with an offer chosen: one purchase by the button; false when it
    // was refused, which leaves the holdings line ("拥有: ...") as it was.
    bool PayFor(const char* button) {
        const std::string before = game_.TextOf("markTxt");
        run_.Press(button);
        game_.Frames(1);
        return game_.TextOf("markTxt") != before;
    }

    // In the shop, from home: potions with the silver beyond what is kept, at the prices their
    // offers list ("银币: N"). Used with the other props after.
    void BuyPotions() {
        const std::vector<std::int64_t> silver = AmountsIn(game_.TextOf("silver"));
        const std::int64_t kept = kSilverKept + (hero_.reborn ? 0 : kRebirthSilver);
        if (silver.empty() || silver.front() <= kept) return;
        const std::int64_t spare = silver.front() - kept;
        OpenExchange("shopBtn");
        int bought = 0;
        for (const Potion& potion : kPotions) {
            if (!ChooseOffer(potion.item)) continue;
            const std::string offer = game_.TextOf("descTxt");
            const std::size_t price = offer.find("银币:");
            const std::vector<std::int64_t> each =
                AmountsIn(price == std::string::npos ? std::string() : offer.substr(price));
            if (each.empty() || each.front() <= 0) continue;
            const std::int64_t wanted = std::min<std::int64_t>(spare / 4 * potion.quarters / each.front(),
                                                               kMostPotions / 4 * potion.quarters);
            for (std::int64_t n = 0; n < wanted && PayFor("buyBtn"); ++n)
                ++bought;
        }
        run_.Count("potions bought", bought);
        GoHome();
    }

    // Opens the shop or an exchange from home by its button, its offers laid out.
    void OpenExchange(const char* button) {
        run_.Press(button);
        run_.Expect(10, "the exchange",
                    [&] { return game_.IsShown("buyBtn") && game_.ShownParts("content") > 0; });
        game_.Frames(1);
        game_.Grab();
    }

    // The offer whose goods show the item's picture, chosen; false when there is none in view.
    bool ChooseOffer(int item) {
        for (int place = 0; place < game_.ShownParts("content"); ++place) {
            const std::string cell = "content/" + std::to_string(place);
            if (PictureNumber(game_, cell) != item) continue;
            run_.Reveal(cell, "content");
            return Choose(place);
        }
        return false;
    }

    // The task points, "拥有任务积分: N", spent on the goods worth them while they last.
    void ExchangeTaskPoints() {
        OpenExchange("ConvertBtn");
        int exchanges = 0;
        for (const int item : kTaskPointGoods) {
            if (!ChooseOffer(item)) continue;
            // "...商品兑换: price 任务积分"
            const std::vector<std::int64_t> price = AmountsIn(game_.TextOf("descTxt"));
            const auto held = [&] { return AmountsIn(game_.TextOf("markTxt")); };
            while (exchanges < kMostExchanges && !price.empty() && !held().empty() &&
                   price.back() <= held().front()) {
                if (!PayFor("buyBtn")) break;
                ++exchanges;
                run_.Count("task-point exchanges");
            }
        }
        GoHome();
    }

    // One red piece a look, the one of the highest equipment level that the hero may wear, and not
    // more than the crafting's levels below it, not taken before; paid in gold when its price is a
    // small share of the gold held, else in red souls when they suffice.
    void ExchangeRedSouls() {
        OpenExchange("RedBtn");
        int best = -1, bestLevel = 0;
        for (int place = 0; place < game_.ShownParts("content"); ++place) {
            const int item = PictureNumber(game_, "content/" + std::to_string(place));
            if (Remembered().redTaken.count(item) > 0) continue;
            run_.Reveal("content/" + std::to_string(place), "content");
            if (!Choose(place)) continue;
            // "装备等级:level ... 商品售卖:gold金币 商品兑换: souls 红魂"
            const std::vector<std::int64_t> n = AmountsIn(game_.TextOf("descTxt"));
            if (n.size() < 3) continue;
            const int level = static_cast<int>(n.front());
            if (level > hero_.level || level + kCraftedLevelsBelowHero < hero_.level || level <= bestLevel)
                continue;
            best = place;
            bestLevel = level;
        }
        if (best >= 0) {
            const std::string cell = "content/" + std::to_string(best);
            const int item = PictureNumber(game_, cell);
            run_.Reveal(cell, "content");
            if (Choose(best)) {
                const std::vector<std::int64_t> n = AmountsIn(game_.TextOf("descTxt"));
                // "拥有: 红魂 souls / 金币 gold"
                const std::vector<std::int64_t> held = AmountsIn(game_.TextOf("markTxt"));
                const std::int64_t gold = n[n.size() - 2], souls = n.back();
                const char* button = nullptr;
                if (held.size() >= 2 && gold * kGoldShareForRiskySteps <= held[1])
                    button = "glodBtn";
                else if (!held.empty() && souls <= held[0])
                    button = "buyBtn";
                // An offer refused for another reason (the VIP level) is not tried again.
                if (button != nullptr) {
                    Remembered().redTaken.insert(item);
                    if (PayFor(button)) run_.Count("red-soul exchanges");
                }
            }
        }
        GoHome();
    }

    // With a piece chosen in the bag: whether it is worth wearing.
    bool Better() {
        if (!game_.IsShown("equipBtn")) return false;
        if (FirstNumber(game_, "equipLevelTxt") > hero_.level) return false;
        // The piece worn in the same slot shows over the bag; none there, and any piece is better.
        if (!game_.IsShown("showEquipPanel")) return true;
        if (emptySlotsOnly_) return false;
        // Both as they would be at the higher of their upgrade levels: upgrades are cheap next to
        // a piece's base, so a new piece of a higher level wins over a well-upgraded old one.
        const int plus = PlusLevel(game_.TextOf("itemNameTxt"));
        const int wornPlus = PlusLevel(game_.TextOf("showEquipPanel/nameTxt"));
        const int target = std::max(plus, wornPlus);
        return Worth(game_.TextOf("itemDescTxt"), hero_, UpgradeFactor(plus, target)) >
               Worth(game_.TextOf("showEquipPanel/showAttrTxt"), hero_, UpgradeFactor(wornPlus, target));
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
            if (!better && !emptySlotsOnly_ && SellRedPiece()) {
                ++changes;
                place = -1;
                continue;
            }
            if (!better) continue;
            // The second loadout is dressed once a run, its pieces upgraded before they go on.
            if (suffix_ == "1") UpgradeInBag();
            run_.Press("equipBtn");
            game_.Frames(1);
            game_.Grab();
            ++changes;
            run_.Count("worn");
            // The bag is laid out again without the piece: look again from the start.
            place = -1;
        }
        if (!emptySlotsOnly_) SellSurplus();
        GoHome();
    }

    // With a piece chosen in the bag that is no better than the worn one: a red piece that the
    // hero may wear is sold, for a red soul, which the god-forge and the red-soul exchange take;
    // one above the hero's level waits. True when it was sold.
    bool SellRedPiece() {
        if (game_.TextOf("itemNameTxt").find(kRedQualityWord) == std::string::npos) return false;
        if (FirstNumber(game_, "equipLevelTxt") > hero_.level || !game_.IsShown("saleBtn")) return false;
        const int before = game_.ShownParts("content");
        run_.Press("saleBtn");
        game_.Frames(1);
        game_.Grab();
        if (game_.ShownParts("content") >= before) return false;
        run_.Count("red pieces sold");
        return true;
    }

    // With a piece chosen in the bag: the bag's own upgrade panel, for the four upgradable slots
    // (the game refuses the others with a toast, and no panel opens).
    void UpgradeInBag() {
        // The first days' guidance points elsewhere and covers it.
        if (!game_.WhyNotTappable("powerBtn").empty()) return;
        run_.Press("powerBtn");
        game_.Frames(1);
        if (!game_.IsShown("closeUpgradeBtn")) return;
        UpgradeShownPiece("upgrades in the bag");
        run_.Press("closeUpgradeBtn");
        game_.Frames(1);
    }

    void SellSurplus() {
        // White and green pieces sell by themselves after each won fight, once the player ticks it.
        run_.Press("autoBtn");
        run_.Expect(10, "the auto-sale", [&] { return game_.IsShown("wtoggle"); });
        game_.Frames(1);
        // A tick is tapped, not pressed: a box changes on the tap itself.
        for (const char* toggle : {"wtoggle", "gtoggle"})
            if (const QQuickItem* box = game_.Find(toggle); box && !box->property("checked").toBool()) {
                run_.Tap(toggle);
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

    // On the character screen: the detail of the piece worn in the slot of the loadout worn now;
    // false when the slot is empty.
    bool OpenWornPiece(std::string_view slot) {
        const std::string name = std::string(slot) + suffix_;
        const QQuickItem* tile = game_.Find(name);
        if (tile == nullptr || tile->property("dtTag").toString() == "empty") return false;
        run_.Press(name);
        run_.Expect(10, "the worn piece", [&] { return game_.IsShown("unloadBtn"); });
        game_.Frames(1);
        return true;
    }

    void UpgradeWornPieces() {
        OpenCharacter();
        // The set affix that the pieces are refined towards: the first worn piece's.
        std::string wantedAffix;
        for (const std::string_view slot : kUpgradeSlots) {
            if (!OpenWornPiece(slot)) continue;
            run_.Press("upBtn");
            run_.Expect(10, "the upgrade", [&] { return game_.IsShown("glodBtn"); });
            game_.Frames(1);
            UpgradeShownPiece("upgrades");
            run_.Press("closeUpgradeBtn");
            game_.Frames(1);
            RefineShownPiece(wantedAffix);
            GodForgeShownPiece();
            GrowShownPiece();
            run_.Press("closeBtn");
            game_.Frames(1);
        }
        GoHome();
    }

    // On the upgrade panel: steps while one is sure and affordable, stones first, then gold;
    // a risky step only with stones or gold to spare.
    void UpgradeShownPiece(const char* tally) {
        for (int step = 0; step < kMostSteps; ++step) {
            const std::string rate = game_.TextOf("roseTxt");
            if (rate.find('%') == std::string::npos) return;  // "已满级"
            const int percent = static_cast<int>(FirstDecimal(rate));
            const std::vector<std::int64_t> gold = AmountsIn(game_.TextOf("glodCountTxt"));
            const std::vector<std::int64_t> stones = AmountsIn(game_.TextOf("itemCountTxt"));
            if (gold.size() < 2 || stones.size() < 2) return;
            const char* button = nullptr;
            // The late game keeps some gold back for what only gold pays: the named sets' recipes.
            const std::int64_t reserve = hero_.level >= kRebirthLevel ? kLateGoldReserve : 0;
            if (percent >= 100 && stones[0] <= stones[1])
                button = "stoneBtn";
            else if (percent >= 100 && gold[0] + reserve <= gold[1])
                button = "glodBtn";
            else if (percent > 0 && stones[0] * kSpareShareForRiskySteps <= stones[1])
                button = "stoneBtn";
            else if (percent > 0 && gold[0] * kGoldShareForRiskySteps + reserve <= gold[1])
                button = "glodBtn";
            if (button == nullptr) return;
            const int before = PlusLevel(game_.TextOf("titleTxt"));
            run_.Press(button);
            game_.Frames(1);
            if (PlusLevel(game_.TextOf("titleTxt")) > before) run_.Count(tally);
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
        // The grid holds more recipes than it shows: each is dragged into view before it is chosen.
        for (int place = 0; place < game_.ShownParts("content"); ++place) {
            run_.Reveal("content/" + std::to_string(place), "content");
            if (!Choose(place)) continue;
            // A recipe's product is the same each time: once crafted, the bag has judged it, and
            // what was worn then is only bettered since.
            if (Affordable() && run_.Gear().recipesMade.insert(game_.TextOf("nameTxt")).second) {
                run_.Press("makeBtn");
                game_.Frames(1);
                run_.Count("crafted");
            }
        }
        GoHome();
    }

    // With a recipe chosen: an equipment piece near the hero's level, every cost held.
    bool Affordable() {
        const int level = FirstNumber(game_, "levelTxt");
        if (level <= 0 || level > hero_.level) return false;
        if (level < kNamedSetLevel && level + kCraftedLevelsBelowHero < hero_.level) return false;
        const auto held = [&](std::string_view name) {
            const std::vector<std::int64_t> n = AmountsIn(game_.TextOf(name));
            return n.size() >= 2 && n[0] <= n[1];
        };
        if (!held("slitxt") || !held("goldTxt")) return false;
        for (const char* material : {"p1", "p2", "p3"})
            if (game_.IsShown(material) && !held(std::string(material) + "Count")) return false;
        return true;
    }

    // On the worn piece's detail: the refining gives the piece a random set affix, and three worn
    // pieces of one affix add its set bonus. The first piece read sets the affix wanted; the
    // others are refined while theirs differs, the refinings left allow it and every cost is
    // held, gold and silver to spare.
    void RefineShownPiece(std::string& wanted) {
        if (!game_.WhyNotPressable("typesBtn").empty()) return;
        run_.Press("typesBtn");
        if (!run_.WaitFor(2, [&] { return game_.IsShown("closeRefineBtn"); })) return;
        game_.Frames(1);
        if (wanted.empty()) wanted = game_.TextOf("currTypes");
        for (int step = 0; step < kMostSteps && game_.TextOf("currTypes") != wanted && CanRefine(); ++step) {
            const std::string done = game_.TextOf("typesCount");
            run_.Press("actBtn");
            game_.Frames(1);
            if (game_.TextOf("typesCount") == done) break;
            run_.Count("refined");
        }
        run_.Press("closeRefineBtn");
        game_.Frames(1);
    }

    bool CanRefine() {
        // "done / allowed"
        const std::vector<int> count = NumbersIn(game_.TextOf("typesCount"));
        if (count.size() < 2 || count[0] >= count[1]) return false;
        // Gold, silver, stones, scales and crystals as "need (拥有 held)", a line each.
        const std::vector<std::int64_t> costs = AmountsIn(game_.TextOf("costTxt"));
        if (costs.size() < 10) return false;
        for (std::size_t cost = 0; cost < costs.size(); cost += 2)
            if (costs[cost] > costs[cost + 1]) return false;
        return costs[0] * kSpareShareForRefining <= costs[1] && costs[2] * kSpareShareForRefining <= costs[3];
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
            // The bag lists more kinds of props than it shows at once: a usable one is brought
            // into view.
            const std::string cell = "content/" + std::to_string(place);
            if (std::find(kUsableProps.begin(), kUsableProps.end(), PictureNumber(game_, cell)) ==
                kUsableProps.end())
                continue;
            run_.Reveal(cell, "content");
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

    // The companion of the highest level is ranked up once a visit, before the carrying, fed the
    // companion of the lowest level that the panel offers (one of its band and not carried),
    // while the silver is plentiful. The game ranks up no carried companion: one is put down
    // first, and the carrying that follows takes it up again.
    void RankUpCompanion() {
        // Home's top bar shows the silver held.
        const std::vector<std::int64_t> silver = AmountsIn(game_.TextOf("silver"));
        if (silver.empty() || silver.front() < kRankUpSilver * kSpareShareForRankUps) return;
        OpenBag();
        run_.Press("attackTab");
        game_.Frames(1);
        game_.Grab();
        int target = -1, targetLevel = -1;
        for (int place = 0; place < game_.ShownParts("content"); ++place) {
            const std::string label = game_.TextOf("content/" + std::to_string(place) + "/slotPower");
            const std::vector<int> level = NumbersIn(label);
            if (!level.empty() && level.front() > targetLevel &&
                game_.WhyNotPressable("content/" + std::to_string(place)).empty()) {
                target = place;
                targetLevel = level.front();
            }
        }
        if (target >= 0 && Choose(target)) {
            run_.Press("joinBtn");
            game_.Frames(1);
            // Refused while carried: the panel does not open.
            if (!game_.IsShown("rankUpBtn")) {
                run_.Press("unUseBtn");
                game_.Frames(1);
                run_.Press("joinBtn");
                game_.Frames(1);
            }
            if (game_.IsShown("rankUpBtn")) {
                RankUpShownCompanion();
                run_.Press("closeBtn");
                game_.Frames(1);
            }
        }
        GoHome();
    }

    // On the rank-up panel: the lowest material offered, when ten rank-ups' silver is held.
    void RankUpShownCompanion() {
        // "花费: price 银币\n拥有: held 银币"
        const std::vector<std::int64_t> silver = AmountsIn(game_.TextOf("priceTxt"));
        if (silver.size() < 2 || silver[0] * kSpareShareForRankUps > silver[1]) return;
        game_.Grab();
        int material = -1, materialLevel = 0;
        for (int place = 0; place < game_.ShownParts("content"); ++place) {
            const std::string cell = "content/" + std::to_string(place);
            const std::string label = game_.TextOf(cell + "/slotPower");
            const std::vector<int> level = NumbersIn(label);
            if (label.rfind("战", 0) == 0 || level.empty() || !game_.WhyNotPressable(cell).empty()) continue;
            if (material < 0 || level.front() < materialLevel) {
                material = place;
                materialLevel = level.front();
            }
        }
        if (material < 0 || !Choose(material)) return;
        const std::string rank = game_.TextOf("levelTxt");
        run_.Press("rankUpBtn");
        game_.Frames(1);
        if (game_.TextOf("levelTxt") != rank) run_.Count("companions ranked up");
    }

    // Once a run: the second loadout is switched to, dressed from what the bag holds (the pieces
    // of the first are worn there, not in the bag), one of its pieces taken off again, and the
    // first loadout switched back to. The bag's better pieces then go to the second one.
    void DressSecondLoadout() {
        Remembered().secondLoadoutDressed = true;
        SwitchLoadout();
        if (suffix_ != "1") return;
        WearBetterPieces();
        OpenCharacter();
        for (const std::string_view slot : kUpgradeSlots) {
            if (!OpenWornPiece(slot)) continue;
            run_.Press("unloadBtn");
            game_.Frames(1);
            run_.Count("taken off");
            if (game_.IsShown("closeBtn") && game_.IsShown("unloadBtn")) run_.Press("closeBtn");
            game_.Frames(1);
            break;
        }
        GoHome();
        LockAndRelease();
        SwitchLoadout();
    }

    // A piece of the bag locked, which keeps it from every sale and shows "锁" on its cell, and
    // unlocked again: nothing here needs keeping from the sales for long.
    void LockAndRelease() {
        OpenBag();
        run_.Press("equipTab");
        game_.Frames(1);
        game_.Grab();
        const auto lockedCells = [&] {
            int locked = 0;
            for (int place = 0; place < game_.ShownParts("content"); ++place)
                if (game_.TextOf("content/" + std::to_string(place) + "/slotPower").find("锁") !=
                    std::string::npos)
                    ++locked;
            return locked;
        };
        const int before = lockedCells();
        // Locked pieces come first: the first one after them is free.
        if (Choose(before)) {
            run_.Press("lockBtn");
            game_.Frames(1);
            if (lockedCells() == before + 1) {
                run_.Count("locked");
                run_.Press("unlockBtn");
                game_.Frames(1);
                if (lockedCells() == before) run_.Count("unlocked");
            }
        }
        GoHome();
    }

    // On the character screen's switch; the page shown tells which loadout is worn.
    void SwitchLoadout() {
        OpenCharacter();
        const std::string before = suffix_;
        run_.Press("switchBtn");
        game_.Frames(1);
        suffix_ = game_.IsShown("equip1") ? "1" : "";
        if (suffix_ != before) run_.Count("loadout switches");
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
    bool emptySlotsOnly_ = false;
};

}  // namespace

void TendGear(Run& run, Moment moment) {
    if (!run.Options().tendGear) {
        // Only the outfit of a new game, which waits in the bag at the first start.
        if (!run.Gear().firstOutfitWorn) {
            run.Gear().firstOutfitWorn = true;
            Outfitter(run).WearFirstOutfit();
        }
        return;
    }
    // Each day; after a loss once the hero has grown a level since the last look (what lost at
    // this level with this gear loses again, and a stage that beats the hero often would have the
    // whole gear looked through after every fight); on setting out once it has grown a few: the
    // pieces that came meanwhile. Past the first tier levels come slowly while stones, gold and
    // pieces still pile up, so game time since the last look counts too.
    const int level = HeroGrowth(run);
    Memory& memory = Remembered();
    const double hours = run.GameHours() - memory.tendedAtHours;
    if (moment == Moment::AfterDefeat && level <= memory.tendedAtLevel &&
        hours < kHoursBetweenTendingAfterLoss)
        return;
    if (moment == Moment::SettingOut && level < memory.tendedAtLevel + kLevelsBetweenTending &&
        hours < kHoursBetweenTending)
        return;
    memory.tendedAtLevel = level;
    memory.tendedAtHours = run.GameHours();
    Outfitter(run).Tend(moment);
}

}  // namespace dt::autoplay
