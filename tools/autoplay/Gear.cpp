// Gear: the hero wears a piece from the bag in each empty slot, and in place of a worn piece of
// a lower equipment level, as far as the hero's level allows; this dresses a new hero in the
// first run's pieces and keeps up with the drops. The white and green pieces left are sold.
// Comparing pieces by their stats, upgrading and crafting belong here too, opened from home.

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

// So many pieces worn in one visit to the bag at most: each changes the bag's order.
constexpr int kMostChanges = 20;

int FirstNumber(test::Driver& game, std::string_view name) {
    const std::vector<int> numbers = NumbersIn(game.TextOf(name));
    return numbers.empty() ? 0 : numbers.front();
}

// With a piece chosen in the bag: whether it is worth wearing.
bool Better(test::Driver& game, int heroLevel) {
    if (!game.IsShown("equipBtn")) return false;
    const int level = FirstNumber(game, "equipLevelTxt");
    if (level > heroLevel) return false;
    // The piece worn in the same slot shows over the bag; none there, and any piece is better.
    if (!game.IsShown("showEquipPanel")) return true;
    return level > FirstNumber(game, "showEquipPanel/levelTxt");
}

void WearBetterPieces(Run& run) {
    test::Driver& game = run.Game();
    const std::vector<int> hero = NumbersIn(game.TextOf("level"));
    const int heroLevel = hero.empty() ? 0 : hero.back();
    run.Press("BagBtn");
    run.Expect(10, "the bag", [&] { return game.IsShown("equipTab"); });
    run.Press("equipTab");
    game.Frames(1);
    // Drawn once, so that the cells are laid out; those scrolled out of view are left for now.
    game.Grab();
    int changes = 0;
    for (int place = 0; place < game.ShownParts("content") && changes < kMostChanges; ++place) {
        const std::string cell = "content/" + std::to_string(place);
        if (!game.WhyNotPressable(cell).empty()) continue;
        run.Press(cell);
        game.Frames(1);
        const bool better = Better(game, heroLevel);
        if (game.IsShown("showEquipPanel")) run.Press("closeShowBtn");
        if (!better) continue;
        run.Press("equipBtn");
        game.Frames(1);
        game.Grab();
        ++changes;
        // The bag is laid out again without the piece: look again from the start.
        place = -1;
    }
    // What is left of the white and green pieces is sold, so that the next drops are in view.
    for (const char* sale : {"wsaleBtn", "gsaleBtn"}) {
        run.Press(sale);
        game.Frames(1);
    }
    run.Press("backBtn");
    run.ExpectPressable(10, "WorldBtn");
}

}  // namespace

void TendGear(Run& run, Moment moment) {
    if (moment == Moment::DayStarts || moment == Moment::AfterDefeat) WearBetterPieces(run);
}

}  // namespace dt::autoplay
