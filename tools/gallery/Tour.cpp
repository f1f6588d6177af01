/*
 * Drives the game by widget name and saves a picture at each stop. The public walks are cut into
 * parts, and Part brings the game home after each, so a refused tap costs only the rest of its own
 * part. Pictures are printed as they are taken, so the order of the calls is the order that the
 * gallery test expects. Fights and animations run in game time, which the driver steps, while the
 * server and the layouts take real time; the waits for those watch a wall clock.
 */
#include "Tour.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

#include "shell/InitNotice.h"

namespace dt::gallery {

namespace {
// The wall time that the waits give what comes in the background, on a busy machine too.
constexpr qint64 kBackgroundMs = 20000;
}  // namespace

// Two frames are stepped first so that the latest change is on screen. The name is printed after
// the save, and flushed so that a reader on a pipe gets it at once.
void Tour::Shot(const std::string& name) {
    driver_.Frames(2);
    driver_.SavePicture(out_ + "/" + name + ".png");
    std::printf("%s.png\n", name.c_str());
    std::fflush(stdout);
}

// Catches only the driver's own errors; anything else ends the walk. GoHome runs after success and
// failure alike, since the next part starts from home.
void Tour::Part(const std::string& what, const std::function<void()>& walk) {
    try {
        walk();
    } catch (const test::DriverError& error) {
        failures_.push_back(what + ": " + error.what());
        std::fprintf(stderr, "gallery: %s: %s\n", what.c_str(), error.what());
    }
    GoHome();
}

// WhyNotTappable gives an empty string for a widget that can be tapped, so home is reached once
// WorldBtn gives one. Gives up quietly after eight rounds, leaving the next part to report what it
// cannot tap.
void Tour::GoHome() {
    // The back key closes the top screen; a fight or a payout closes by its own buttons.
    for (int press = 0; press < 8 && !driver_.WhyNotTappable("WorldBtn").empty(); ++press) {
        for (const char* close : {"closeBtn", "closeUpgradeBtn", "closeRefineBtn", "closeGrowthBtn",
                                  "cancelBtn", "closeShowBtn", "leaveBtn", "dialogBtn"})
            if (driver_.WhyNotTappable(close).empty()) {
                driver_.Tap(close);
                // One button a round, since the tap may have changed which others are on screen.
                break;
            }
        // Asked again because the tap may already have led home, where no back key is wanted.
        if (!driver_.WhyNotTappable("WorldBtn").empty()) driver_.PressKey(Qt::Key_Escape);
        driver_.Wait(0.3f);
    }
}

// The settling time is game time. Callers shorten it to catch what soon passes, such as the toast
// at 0.2 seconds.
void Tour::Tap(std::string_view name, float settle) {
    driver_.Tap(name);
    driver_.Wait(settle);
}

int Tour::FirstCompanionAtHome() {
    // A carried companion's label starts with "战".
    const int cells = driver_.ShownParts("content");
    // Searching back from position 0 can only match at the start, so this is a prefix test: 0
    // means carried, and anything else is a companion at home.
    for (int cell = 0; cell < cells; ++cell)
        if (driver_.TextOf("content/" + std::to_string(cell) + "/slotPower").rfind("战", 0) != 0) return cell;
    throw test::DriverError("every companion is carried");
}

// Names given earlier win when several show. A wait of 300 seconds makes up to 3001 looks, the
// first before any frame is stepped.
std::string Tour::WaitForAny(std::initializer_list<std::string_view> names, float seconds) {
    // Looked for every tenth of a second: a look walks every widget.
    for (int step = 0; step <= static_cast<int>(seconds * 10); ++step) {
        for (const std::string_view name : names)
            if (driver_.IsShown(name)) return std::string(name);
        driver_.Frames(5);
    }
    return {};
}

// The sleep leaves processor time to the background loading. The scene is read once more at the
// end, so one that became active on the last frame still counts.
bool Tour::WaitForScene(int scene) {
    QElapsedTimer waited;
    waited.start();
    while (driver_.Game().ActiveScene() != scene && waited.elapsed() < kBackgroundMs) {
        driver_.Frames(1);
        QThread::msleep(2);
    }
    return driver_.Game().ActiveScene() == scene;
}

// Throws on a timeout instead of returning false, so it belongs inside a Part.
void Tour::WaitForServer(const std::function<bool()>& answered) {
    // What the server's answer changes (a notice over the screen, the day's allowances) would
    // otherwise come in the middle of a later part of the walk.
    QElapsedTimer waited;
    waited.start();
    while (!answered()) {
        if (waited.elapsed() >= kBackgroundMs) throw test::DriverError("the server did not answer");
        driver_.Frames(1);
        QThread::msleep(5);
    }
    driver_.Wait(0.5f);
}

// A single part, because each screen opens from the one before and a refusal leaves nothing
// further to reach.
void Tour::FirstRun() {
    Part("first run", [&] {
        driver_.Wait(0.8f);
        Shot("splash");
        // With the 0.8 seconds before it this makes 2.2, past the 2.1 that the other walks allow
        // for the splash.
        driver_.Wait(1.4f);
        Shot("agreement");
        Tap("StartReadPanel");
        Shot("privacy");
        driver_.PressKey(Qt::Key_Escape);
        driver_.Wait(0.3f);
        Tap("toggle");
        Tap("startBtn");
        driver_.Type("nameTxt", "林青");
        Shot("naming");
        // A short settle, to picture the loading screen before the story replaces it.
        Tap("nextBtn", 0.1f);
        Shot("loading");
        if (!WaitForScene(1)) throw test::DriverError("the story did not start");
        driver_.Wait(1.5f);
        Shot("story");
        driver_.PressKey(Qt::Key_Escape);
        if (!WaitForScene(2)) throw test::DriverError("home did not open");
        // The notice over the welcome, with the server's word once it comes, goes by itself.
        WaitForServer([&] { return driver_.TextOf("noticeTxt") != InitNotice::kWaitingNotice; });
        driver_.Wait(4.1f);
        Shot("welcome");
        Tap("closeBtn");
        driver_.Wait(1);
        Shot("guide");
    });
}

// The game scene is expected to open even though a record cannot be read; the message is pictured
// there.
void Tour::UnreadableSave() {
    Part("unreadable save", [&] {
        driver_.Wait(2.1f);
        Tap("toggle");
        Tap("startBtn");
        if (!WaitForScene(2)) throw test::DriverError("the game scene did not open");
        driver_.Wait(0.5f);
        Shot("message");
    });
}

// The first part must get the game home, since all the later ones start there.
void Tour::LivedIn() {
    Part("home", [&] {
        driver_.Wait(2.1f);
        Tap("toggle");
        Tap("startBtn");
        if (!WaitForScene(2)) throw test::DriverError("home did not open");
        WaitForServer([&] { return driver_.TextOf("noticeTxt") != InitNotice::kWaitingNotice; });
        Shot("notice");
        // The notice is pictured as soon as the answer is in; this wait lets it go before home is
        // pictured.
        driver_.Wait(4.0f);
        Shot("home");
    });
    Stages();
    Fight();
    Items();
    Growth();
    Shell();
}

void Tour::Stages() {
    Part("map", [&] {
        Tap("WorldBtn");
        Shot("map");
        Tap("mainBtn");
        Shot("chapter-quest");
        driver_.PressKey(Qt::Key_Escape);
        driver_.Wait(0.3f);
        Tap("autoBtn");
        Shot("sweep");
        Tap("autoSaleBtn");
        Shot("auto-sale");
    });
    Part("stage", [&] {
        Tap("WorldBtn");
        // Stage 26 of the second tier is stage 60, the one that the lived-in save leaves open and
        // not done. It must change together with kStage in LivedIn.cpp.
        Tap("road/stage26");
        driver_.Wait(1.0f);
        Shot("stage");
    });
    Part("dungeons", [&] {
        Tap("AdEnemyBtn");
        Shot("dungeons");
    });
    Part("ladder", [&] {
        Tap("AdxEnemyBtn");
        // The ladder is pictured only when the rank no longer reads as being fetched.
        WaitForServer([&] { return driver_.TextOf("rankTxt").find("获取中") == std::string::npos; });
        Shot("ladder");
    });
    Part("bosses", [&] {
        Tap("bossBtn");
        Shot("bosses");
        Tap("otherBtn");
        Shot("bosses-other");
    });
}

void Tour::Fight() {
    Part("victory", [&] {
        Tap("WorldBtn");
        Tap("road/stage26");
        driver_.Wait(1.0f);
        Tap("enemies/0");
        driver_.Wait(2.2f);
        Shot("fight");
        // Either button ends the wait: doubleBtn shows on a victory, equipUpBtn on a defeat. A
        // fight still running after 300 seconds of game time gives an empty name and is reported
        // too.
        if (WaitForAny({"doubleBtn", "equipUpBtn"}, 300) != "doubleBtn")
            throw test::DriverError("the fight on stage 60 did not end in a victory");
        driver_.Wait(1.0f);
        Shot("victory");
        Tap("drops/0");
        Shot("drop-detail");
    });
    // The dream-eater boss is more than the hero can take yet.
    Part("defeat", [&] {
        Tap("bossBtn");
        Tap("bosses/3");
        if (WaitForAny({"doubleBtn", "equipUpBtn"}, 300) != "equipUpBtn")
            throw test::DriverError("the boss fight did not end in a defeat");
        driver_.Wait(1.0f);
        Shot("defeat");
    });
}

// Leans on the bags that the lived-in save filled: the cells count from 0, so content/13 needs at
// least fourteen props.
void Tour::Items() {
    Part("bag", [&] {
        Tap("BagBtn");
        Tap("equipTab");
        Shot("bag-equipment");
        Tap("content/3");
        Shot("item-detail");
        Tap("closeShowBtn");
        Tap("powerBtn");
        Shot("upgrade-bag");
        Tap("closeUpgradeBtn");
        Tap("saleBtn", 0.2f);
        Shot("toast");
        Tap("propTab");
        Shot("bag-props");
        Tap("content/13");
        Shot("prop-detail");
        Tap("attackTab");
        Shot("bag-companions");
        // Only a companion left at home can be released; which cell holds one follows the
        // companions' codes, which each game deals afresh.
        Tap("content/" + std::to_string(FirstCompanionAtHome()));
        Tap("quitBtn");
        Shot("confirm-release");
        // Cancelled so that the companion is still there, and chosen, for the rank-up.
        Tap("cancelBtn");
        Tap("joinBtn");
        Shot("companion-rank-up");
        driver_.PressKey(Qt::Key_Escape);
        driver_.Wait(0.3f);
        Tap("ringTab");
        Shot("bag-fragments");
    });
    Part("character", [&] {
        Tap("PlayerBtn");
        Shot("character");
        Tap("armsImage");
        Shot("worn-detail");
        Tap("upBtn");
        Shot("upgrade-worn");
        Tap("closeUpgradeBtn");
        Tap("typesBtn");
        Shot("worn-refine");
        Tap("closeRefineBtn");
        Tap("closeBtn");
        Tap("resBtn");
        Shot("rebirth");
    });
    Part("crafting", [&] {
        Tap("MakeBtn");
        Shot("crafting");
    });
    Part("shops", [&] {
        Tap("shopBtn");
        Shot("shop");
        // These shops each open from home, so the part goes back between them.
        GoHome();
        Tap("ConvertBtn");
        Shot("exchange-tasks");
        GoHome();
        Tap("RedBtn");
        Shot("exchange-souls");
    });
}

void Tour::Growth() {
    Part("skills", [&] {
        Tap("SkillBtn");
        Shot("skills");
        // Taps each skill that can be tapped until one opens the panel of the custom skill, so its
        // place in the list need not be known.
        for (int entry = 0; entry < 12 && !driver_.IsShown("diyPanel"); ++entry)
            if (driver_.WhyNotTappable("skill" + std::to_string(entry)).empty())
                Tap("skill" + std::to_string(entry));
        Tap("buildBtn");
        Tap("content/4");
        Shot("skill-builder");
        driver_.PressKey(Qt::Key_Escape);
        driver_.Wait(0.3f);
        Tap("renameBtn");
        Shot("skill-rename");
        driver_.PressKey(Qt::Key_Escape);
        driver_.Wait(0.3f);
        Tap("resetBtn");
        Shot("skill-reset");
    });
    Part("titles", [&] {
        Tap("MoreBtn");
        Shot("more");
        Tap("link0");
        Shot("titles");
    });
    Part("tasks", [&] {
        Tap("TaskBtn");
        Shot("tasks");
    });
    Part("dialog", [&] {
        Tap("npc1Btn");
        driver_.Wait(1.5f);
        Shot("dialog");
    });
    Part("lottery", [&] {
        Tap("npc2Btn");
        Shot("lottery");
        Tap("drawBtn", 0.8f);
        Shot("lottery-draw");
    });
}

void Tour::Shell() {
    Part("home panel", [&] {
        Tap("HomeBtn");
        Shot("home-panel");
        Tap("bonusBtn");
        Shot("bonuses");
    });
    // Each button gets a part of its own, so one that fails loses one picture. The second of each
    // pair names both the part and the file.
    for (const auto& [button, name] :
         {std::pair{"AccBtn", "account"}, std::pair{"codeBtn", "code"}, std::pair{"BuyBtn", "bought"},
          std::pair{"HelpBtn", "help"}, std::pair{"AboutBtn", "about"}, std::pair{"TKSBtn", "thanks"}})
        Part(name, [&, button = button, name = name] {
            Tap(button, 0.8f);
            Shot(name);
        });
    // The gift of the video offer, then the video itself.
    Part("video", [&] {
        Tap("lookBtn");
        Shot("video-offer");
        Tap("btn", 1.0f);
        Shot("video");
    });
}

}  // namespace dt::gallery
