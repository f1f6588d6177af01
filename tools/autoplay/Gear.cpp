// Gear: the hero wears a piece from the bag in each slot left empty, which dresses a new hero in
// the first run's pieces and each empty slot in the first drop for it. Comparing pieces,
// upgrading, crafting and selling belong here too, opened from home.

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

// Opens the bag's equipment and wears each piece whose slot is empty.
void WearIntoEmptySlots(Run& run) {
    test::Driver& game = run.Game();
    run.Press("BagBtn");
    run.Expect(10, "the bag", [&] { return game.IsShown("equipTab"); });
    run.Press("equipTab");
    game.Frames(2);
    // Drawn once, so that the cells are laid out; those scrolled out of view are left for now.
    game.Grab();
    for (int place = 0; place < game.ShownParts("content"); ++place) {
        const std::string cell = "content/" + std::to_string(place);
        if (!game.WhyNotPressable(cell).empty()) continue;
        run.Press(cell);
        game.Frames(1);
        // The piece worn in its slot shows over the bag; none there, and the piece can be worn.
        if (game.IsShown("showEquipPanel")) {
            run.Press("closeShowBtn");
            game.Frames(1);
            continue;
        }
        if (!game.IsShown("equipBtn")) continue;
        run.Press("equipBtn");
        game.Frames(2);
        game.Grab();
        // The bag is laid out again without the piece: look again from the start.
        place = -1;
    }
    run.Press("backBtn");
    run.Expect(10, "home", [&] { return game.WhyNotPressable("WorldBtn").empty(); });
}

}  // namespace

void TendGear(Run& run, Moment moment) {
    if (moment == Moment::DayStarts || moment == Moment::AfterDefeat) WearIntoEmptySlots(run);
}

}  // namespace dt::autoplay
