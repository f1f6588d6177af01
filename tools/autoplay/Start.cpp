// Start and story: the splash, the agreement, the hero's name and the typed story of a new game,
// or straight home for a returning player; then the notice, the welcome and the first bag at home.

#include "autoplay/Strategy.h"
#include "shell/InitNotice.h"

namespace dt::autoplay {

namespace {

constexpr const char* kHeroName = "林晚舟";

// The scenes of the game, in the order it loads them.
enum SceneNumber { kStartScene = 0, kStoryScene = 1, kHomeScene = 2 };

bool InScene(Run& run, int scene) {
    return run.Game().Game().ActiveScene() == scene;
}

void TellTheStory(Run& run) {
    test::Driver& game = run.Game();
    run.Expect(30, "the story", [&] { return InScene(run, kStoryScene) || InScene(run, kHomeScene); });
    // A tap finishes the line being typed; the next one starts the next line.
    for (int tap = 0; tap < 200 && InScene(run, kStoryScene); ++tap) {
        if (game.IsShown("dlalogPanel") && game.WhyNotTappable("dlalogPanel").empty())
            game.Tap("dlalogPanel");
        game.Wait(0.12f);
    }
}

}  // namespace

void ReachHome(Run& run) {
    test::Driver& game = run.Game();
    run.Expect(10, "the agreement",
               [&] { return game.IsShown("toggle") && game.WhyNotTappable("toggle").empty(); });
    game.Tap("toggle");
    game.Tap("startBtn");
    run.Expect(30, "the name panel or home",
               [&] { return game.IsShown("nextBtn") || InScene(run, kHomeScene); });
    if (game.IsShown("nextBtn")) {
        game.Type("nameTxt", kHeroName);
        game.Tap("nextBtn");
        TellTheStory(run);
    }
    // A record that cannot be read: the game names it on the panel that quits.
    const auto refused = [&] { return game.IsShown("confirmBtn") && game.IsShown("messageTxt"); };
    run.Expect(30, "home",
               [&] { return refused() || (InScene(run, kHomeScene) && game.IsShown("WorldBtn")); });
    game.Frames(2);
    if (refused()) throw Stuck("the game refuses the save: " + game.TextOf("messageTxt"));
    // The notice opens at once, waiting for the server's word: the answer to the game's start,
    // which brings the day's allowances too. It comes in wall time, while that notice is up or
    // after it has gone (the notice then opens again), and the day is played once it has come. A
    // server that does not answer leaves the day as it stands; should its word come later still,
    // it is tapped away where it shows.
    run.WaitFor(30, [&] { return game.TextOf("noticeTxt") != InitNotice::kWaitingNotice; });
    // The notice goes by itself; a first run then shows the welcome.
    run.Expect(30, "the notice to go", [&] { return !game.IsShown("noticeTxt"); });
    game.Frames(2);
    if (!game.IsShown("welcomeText")) return;
    // Closing the welcome leads into the bag under the guide. The gear has its own turn later, so
    // the back key puts the guide aside, then closes the bag and the first hint that opens.
    run.Press("closeBtn");
    game.Wait(1);
    for (const char* shown : {"hole", "propTab", "showText"}) {
        if (!game.IsShown(shown)) continue;
        game.PressKey(Qt::Key_Escape);
        game.Frames(2);
    }
}

}  // namespace dt::autoplay
