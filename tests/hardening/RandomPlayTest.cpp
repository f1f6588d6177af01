// Seeded random play of the real window: taps on whatever a player could tap, typed texts, the
// back key and waits, in a new game, a middle one and a late one. No QML warning, no currency
// below zero, and the back key always leads home again.
//
// DREAMTRAIL_RANDOM_STEPS sets the number of steps of each game (default 3000), played in eight
// parts; the sanitized run in CI plays 100008.

#include <gtest/gtest.h>

#include <array>

#include <QElapsedTimer>
#include <QQuickItem>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Game.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "engine/Platform.h"
#include "hardening/Purse.h"
#include "records/Catalogue.h"
#include "records/FirstGameData.h"
#include "records/TestFolder.h"
#include "state/GameData.h"
#include "support/Driver.h"

namespace dt {
namespace {

int Steps() {
    const char* given = std::getenv("DREAMTRAIL_RANDOM_STEPS");
    return given ? std::atoi(given) : 3000;
}

// A driver that records what a player could not do instead of stopping the run.
class Player : public test::Driver {
public:
    using Driver::Driver;
    ~Player() override { Stop(); }
    std::vector<std::string> refused;

protected:
    void Fail(const std::string& why) override { refused.push_back(why); }
};

// The save of a game played for a while: its level, purse, stages and bags.
struct Progress {
    int level;
    std::int64_t gold, silver, redSouls, taskPoints;
    int vip;
    int stagesOpen;
    std::vector<int> pieces, companions;
    std::vector<std::pair<int, std::int64_t>> props;
};

// Writes a started game of that progress into the folder, as the program would have left it.
void WriteSave(const std::string& folder, const Progress& progress, const Clock& clock) {
    FirstGameData identity;
    identity.SetPlayerName("游侠");
    identity.InitMyID(clock, "device-random");
    Random random(11);
    Catalogue catalogue([](std::string_view name) { return LoadResourceText("data/" + std::string(name)); });
    GameData game(GameSources{folder, catalogue.Reader(), random, clock, &identity});
    ASSERT_FALSE(game.Start());
    auto& player = game.player;
    player.level = progress.level;
    player.glod = progress.gold;
    player.silver = progress.silver;
    player.resolve = progress.redSouls;
    player.taskMark = progress.taskPoints;
    player.vipLevel = progress.vip;
    for (auto& [id, stage] : game.maps)
        if (id <= progress.stagesOpen) stage.isActi = 1;
    game.SaveMaps();
    for (const int id : progress.pieces) {
        auto piece = game.GetItemByID(id, 1 + id % 4);
        ASSERT_TRUE(piece) << id;
        if (piece->itemCode == 0) piece->itemCode = game.CreateEquipCode();
        game.itemManager.AddItemToBag(piece);
        game.SaveItem(piece);
    }
    for (const int id : progress.companions) {
        auto companion = game.itemManager.AddItemByID(id, 1);
        ASSERT_TRUE(companion) << id;
        game.itemManager.AddItemToBag(companion);
        game.SaveItem(companion);
    }
    for (const auto& [id, count] : progress.props) {
        auto prop = game.itemManager.AddItemByID(id, count);
        ASSERT_TRUE(prop) << id;
        game.itemManager.AddItemToBag(prop);
        game.SaveItem(prop);
    }
    game.SavePlayerData();
}

class RandomPlay : public ::testing::Test {
protected:
    // A quarter of an hour before midnight (UTC), so that a long run sees the day turn.
    static constexpr std::int64_t kStart = 1'790'034'300'000;

    // Starts the game on the folder (a new one when empty) and brings it home.
    void Begin(const std::string& folder) {
        player = std::make_unique<Player>(test::Driver::Options{
            .dataFolder = folder, .game = {.clock = &clock, .seed = 5}, .onFrame = [this](float seconds) {
                clock.Advance(static_cast<std::int64_t>(seconds * 1000));
            }});
        player->Wait(2.1f);
        player->Tap("toggle");
        player->Tap("startBtn");
        if (player->IsShown("nameTxt")) {
            player->Type("nameTxt", "小明");
            player->Tap("nextBtn");
        }
        // The story: the back key skips it. Layouts load in real time.
        QElapsedTimer waited;
        waited.start();
        while (player->Game().ActiveScene() != 2 && waited.elapsed() < 30000) {
            player->Frames(1);
            if (player->Game().ActiveScene() == 1) player->PressKey(Qt::Key_Escape);
        }
        ASSERT_EQ(player->Game().ActiveScene(), 2);
        player->Wait(0.5f);
        ASSERT_NE(GameData::Instance, nullptr);
    }

    // The village itself, with nothing over it.
    bool AtHome() { return player->WhyNotTappable("PlayerBtn").empty(); }

    // Presses back, waiting a second each time, until home shows; false after `presses`. A fight
    // under way cannot be left: it ends by itself within its round limit.
    bool BackHome(int presses) {
        for (int press = 0; press < presses; ++press) {
            if (AtHome()) return true;
            player->PressKey(Qt::Key_Escape);
            player->Wait(1);
        }
        if (AtHome()) return true;
        player->SavePicture(::testing::TempDir() + "/no-way-home-" + std::to_string(seed) + ".png");
        return false;
    }

    void ExpectNoNegativeCurrency(int step) {
        EXPECT_EQ(testing::NegativeCurrencies(GameData::Instance->player), "")
            << "at step " << step << " of seed " << seed;
    }

    // The run itself, on the game that Begin brought home.
    void Play(int steps) {
        std::mt19937_64 dice(seed);
        const auto chance = [&](int percent) { return static_cast<int>(dice() % 100) < percent; };
        const std::vector<std::string> texts = {
            "", "1", "0", "-5", "99999999999999999999", "小明", "<b>&amp;</b>", "😀😀😀😀😀😀😀😀😀😀😀😀", "a b\\c\"d"};
        QElapsedTimer took;
        took.start();
        for (int step = 1; step <= steps; ++step) {
            // The layout as a player sees it, now and then.
            if (step % 25 == 0) player->Grab();
            const int roll = static_cast<int>(dice() % 100);
            if (roll < 70) {
                std::vector<QQuickItem*> pressable = player->PressableItems();
                std::vector<QQuickItem*> buttons;
                for (QQuickItem* item : pressable)
                    if (item->inherits("QQuickAbstractButton")) buttons.push_back(item);
                const auto& pool = buttons.empty() || chance(8) ? pressable : buttons;
                if (!pool.empty()) player->PressItem(pool[dice() % pool.size()]);
                player->Frames(1 + static_cast<int>(dice() % 3));
            } else if (roll < 73) {
                QQuickItem* field = FieldShown();
                if (field) {
                    field->setProperty("text", QString());
                    player->Type(field->objectName().toStdString(), texts[dice() % texts.size()]);
                }
            } else if (roll < 75) {
                // A finger's flick: a list that holds something pressable, scrolled anywhere.
                std::vector<QQuickItem*> lists;
                for (QQuickItem* item : player->PressableItems())
                    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
                        if (up->inherits("QQuickFlickable")) {
                            lists.push_back(up);
                            break;
                        }
                if (!lists.empty()) {
                    QQuickItem* list = lists[dice() % lists.size()];
                    const double most =
                        std::max(0.0, list->property("contentHeight").toDouble() - list->height());
                    list->setProperty("contentY", most * static_cast<double>(dice() % 101) / 100);
                }
                player->Frames(1);
            } else if (roll < 80) {
                player->PressKey(chance(50) ? Qt::Key_Escape : Qt::Key_Back);
                player->Frames(1);
            } else if (roll < 97) {
                player->Frames(1 + static_cast<int>(dice() % 25));
            } else {
                // A player who looks away: the game runs on, frame by frame, and the window draws
                // again when they look back. Drawing every frame of the wait would cost most of a
                // long run's time for pictures that nobody reads.
                player->SetDrawing(false);
                player->Wait(static_cast<float>(1 + dice() % 20));
                player->SetDrawing(true);
            }
            ExpectNoNegativeCurrency(step);
            if (step % 10000 == 0 || step == steps) {
                EXPECT_TRUE(BackHome(90))
                    << "no way home at step " << step << " of seed " << seed << ": scene "
                    << player->Game().ActiveScene() << ", " << player->WhyNotTappable("PlayerBtn");
            }
            if (HasFailure()) return;
        }
        for (const std::string& warning : player->TakeQmlWarnings())
            ADD_FAILURE() << "QML warning: " << warning;
        std::printf("%d steps of seed %llu in %.1f s, %.0f s of game time\n", steps,
                    static_cast<unsigned long long>(seed), took.elapsed() / 1000.0, player->Seconds());
    }

    // A shown text field that a player could type into, or null.
    QQuickItem* FieldShown() {
        std::vector<QQuickItem*> fields;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (!child->isVisible()) continue;
                if (child->inherits("QQuickTextInput") && !child->objectName().isEmpty() &&
                    player->WhyNotTappable(child->objectName().toStdString()).empty())
                    fields.push_back(child);
                walk(child);
            }
        };
        walk(&player->Game().Canvas());
        return fields.empty() ? nullptr : fields.front();
    }

    void TearDown() override {
        if (player) {
            for (const std::string& why : player->refused)
                ADD_FAILURE() << why;
        }
        player.reset();
    }

    ManualClock clock{kStart};
    std::uint64_t seed = 1;
    testing::TestFolder folder;
    std::unique_ptr<Player> player;
};

// Each game is played in eight parts of its steps from eight seeds, each part a test of its own,
// so that the sanitized runs of CI spread evenly over the cores.
enum class Stage { New, Middle, Late };
constexpr int kParts = 8;

class RandomPlayPart : public RandomPlay, public ::testing::WithParamInterface<std::tuple<Stage, int>> {};

TEST_P(RandomPlayPart, EndsWithAWayHomeAndNoNegativeCurrency) {
    const auto [stage, part] = GetParam();
    seed = 101 * (static_cast<std::uint64_t>(stage) + 1) + static_cast<std::uint64_t>(part);
    if (stage == Stage::Middle)
        WriteSave(folder.str(),
                  Progress{.level = 60,
                           .gold = 200'000,
                           .silver = 5'000'000,
                           .redSouls = 12,
                           .taskPoints = 300,
                           .vip = 2,
                           .stagesOpen = 60,
                           .pieces = {101, 201, 202, 301, 401, 402, 501, 601},
                           .companions = {810, 811},
                           .props = {{1, 200}, {2, 5}, {901, 20}}},
                  clock);
    if (stage == Stage::Late)
        WriteSave(folder.str(),
                  Progress{.level = 160,
                           .gold = 900'000'000,
                           .silver = 9'000'000'000,
                           .redSouls = 400,
                           .taskPoints = 20'000,
                           .vip = 8,
                           .stagesOpen = 170,
                           .pieces = {101, 201, 202, 203, 301, 401, 402, 403, 501, 601, 701},
                           .companions = {810, 811, 821},
                           .props = {{1, 9999}, {2, 50}, {3, 50}, {901, 300}, {905, 300}}},
                  clock);
    Begin(stage == Stage::New ? std::string() : folder.str());
    Play((Steps() + kParts - 1) / kParts);
}

std::string PartName(const ::testing::TestParamInfo<std::tuple<Stage, int>>& info) {
    constexpr std::array<const char*, 3> kNames{"New", "Middle", "Late"};
    return std::string(kNames.at(static_cast<std::size_t>(std::get<0>(info.param)))) + "Game" +
           std::to_string(std::get<1>(info.param) + 1);
}

INSTANTIATE_TEST_SUITE_P(Games, RandomPlayPart,
                         ::testing::Combine(::testing::Values(Stage::New, Stage::Middle, Stage::Late),
                                            ::testing::Range(0, kParts)),
                         PartName);

}  // namespace
}  // namespace dt
