#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <fstream>
#include <random>

#include "battle/MainScript.h"
#include "battle/ResultScreens.h"
#include "state/GameFixture.h"
#include "support/GameDriver.h"

namespace dt {
namespace {

using test::GameDriver;

class StageStandIn : public Screen {
public:
    explicit StageStandIn(std::function<void(StageStandIn&)> fight)
        : Screen("/tests/battle/Stage"), fight_(std::move(fight)) {}

protected:
    void Created() override {
        Find<Button>("fightBtn").OnClick([this] { fight_(*this); });
    }

private:
    std::function<void(StageStandIn&)> fight_;
};

class BattleScreen : public testing::GameFixture {
protected:
    BattleScreen() {
        // The game's own enemies, so that the fights look as they will.
        std::ifstream in(DT_ASSETS_DIR "/enemies.json");
        const nlohmann::json enemies = nlohmann::json::parse(in);
        for (auto entry = enemies.begin(); entry != enemies.end(); ++entry)
            resources.texts["Prefabs/EnemyData/" + entry.key()] = entry.value().dump();
    }
    // The driver with a stage stand-in whose button hands `start` over and begins the fight.
    std::unique_ptr<GameDriver> Drive(std::function<void(GameData&)> start) {
        GameData& game = Game();
        return std::make_unique<GameDriver>([this, &game, start](Engine& engine) {
            engine.AddScene(0, [this, &game, start](Scene& scene) {
                const BattleScreens screens = AddBattleScreens(scene, game, services);
                battle = &screens.battle;
                defeat = &screens.defeat;
                elsewhere = &scene.Add<StageStandIn>([](StageStandIn&) {});
                stage = &scene.Add<StageStandIn>([this, &game, start](StageStandIn& from) {
                    start(game);
                    // Its button stands for the stage's enemy that was tapped.
                    battle->Begin(from, from.Find("fightBtn"));
                });
                scene.OnStart([this] { stage->Show(); });
            });
            engine.StartScene(0);
        });
    }
    // Waits in game time until one of the result screens' buttons shows.
    std::string WaitForResult(GameDriver& driver, float limit = 600) {
        for (float t = 0; t < limit; t += 0.5F) {
            driver.Wait(0.5F);
            if (driver.IsShown("doubleBtn")) return "victory";
            if (driver.IsShown("equipUpBtn")) return "defeat";
        }
        return "none";
    }
    void Strong(GameData& game) {
        game.player.ak = 20000;
        game.player.hp = 500000;
        game.player.bk = 5000;
    }

    // A sweep of one enemy by the developer, whose victory repeats it with waves of two.
    void DevelopersSweep(GameData& game) {
        services.developerId = std::to_string(game.player.id.Get());
        game.isAutoAttacked = true;
        game.enemyCount = 2;
        game.minID = 5;
        game.maxID = 6;
        game.BeginWave(BattleKind::Sweep, {"Enemy001"});
    }

    BattleServices services;
    MainScript* battle = nullptr;
    AttackFailedScript* defeat = nullptr;
    StageStandIn* stage = nullptr;
    StageStandIn* elsewhere = nullptr;
};

TEST_F(BattleScreen, MapFightIsWonPaidAndLeadsBackToTheStage) {
    auto driver = Drive([&](GameData& game) {
        Strong(game);
        game.player.currexp = 3;
        game.player.nextExp = 8;
        game.player.isRest = 1;
        game.player.restLevel = 1;
        game.enemyLevel = 3;
        game.BeginMapFight("enemy004");
    });
    driver->Tap("fightBtn");
    EXPECT_FALSE(driver->IsShown("fightBtn"));
    EXPECT_EQ(driver->TextOf("time"), "第1回合");
    EXPECT_EQ(driver->TextOf("expTxt"), "37.50%");
    EXPECT_EQ(driver->TextOf("playInfoTxt"), "阿青  Lv.1(1)");
    EXPECT_EQ(driver->TextOf("enemyInfoTxt"), "(妖)偷网海鸥  Lv.4");
    driver->Tap("helloBtn");
    EXPECT_EQ(toasts.back(), "Hello , This is Velmor First Game!");
    EXPECT_EQ(WaitForResult(*driver), "victory");
    EXPECT_EQ(driver->TextOf("expTxt").rfind("经验:", 0), 0U);
    EXPECT_FALSE(Game().isAttacked);
    EXPECT_FALSE(battle->handOff.currEnemyByMap.Valid());  // beaten: the stage takes it away
    driver->Tap("closeBtn");
    EXPECT_TRUE(driver->IsShown("fightBtn"));
    EXPECT_EQ(Game().currEnemyType, 0);
    driver.reset();  // the screens go before the game they show
    EXPECT_EQ(Restart().player.name1, 1);
}

TEST_F(BattleScreen, VictoryListsTheDropsAndTheDoubleRewardClosesIt) {
    resources.SetDrops({EnemyDropEntity{1, 4, 30, 1000, 2}, EnemyDropEntity{2, 4, 121, 1000, 1},
                        EnemyDropEntity{3, 4, 101, 1000, 1}, EnemyDropEntity{4, 4, 1, 1000, 3}});
    auto driver = Drive([&](GameData& game) {
        Strong(game);
        game.player.vipLevel = 8;
        game.cmEntity.clickDoubleCount = 5;
        game.BeginMapFight("enemy004");
    });
    driver->Tap("fightBtn");
    ASSERT_EQ(WaitForResult(*driver), "victory");
    driver->Wait(0.5F);
    driver->SavePicture(DT_PICTURE_DIR "/battle-victory.png");
    EXPECT_EQ(Game().currEnemyDrop.size(), 4U);
    EXPECT_NE(driver->TextOf("slotName").find("Boss挑战券"), std::string::npos);
    // Plain drops keep the light text of the dark drop list rather than their black quality colour.
    int plain = 0;
    for (QQuickItem* cell : driver->Find("drops")->property("cells").value<QQuickItem*>()->childItems())
        for (QQuickItem* part : cell->childItems())
            if (part->objectName() == QLatin1String("slotName")) {
                const QString name = part->property("dtSource").toString();
                EXPECT_FALSE(name.contains(QLatin1String("#000000"))) << name.toStdString();
                plain += name.contains(QLatin1Char('<')) ? 0 : 1;
            }
    EXPECT_GE(plain, 1);
    const std::size_t toastsBefore = toasts.size();
    driver->Tap("doubleBtn");
    EXPECT_GT(toasts.size(), toastsBefore);
    EXPECT_EQ(toasts.back(), "1/10");  // the localised lead text is missing here
    EXPECT_TRUE(driver->IsShown("fightBtn"));
    EXPECT_EQ(Game().cmEntity.clickDoubleDoneCount, 1);
}

TEST_F(BattleScreen, WaveShowsItsCountAndPaysOnceAfterTheLastEnemy) {
    auto driver = Drive([&](GameData& game) {
        Strong(game);
        game.BeginWave(BattleKind::Dungeon, {"Enemy001", "Enemy002", "Enemy003"});
    });
    driver->Tap("fightBtn");
    EXPECT_EQ(driver->TextOf("CurrTxt"), "1 / 3");
    EXPECT_EQ(WaitForResult(*driver), "victory");
    EXPECT_EQ(driver->TextOf("CurrTxt"), "3 / 3");
    EXPECT_EQ(Game().currADEnemyDatas.size(), 3U);
    EXPECT_EQ(Game().player.name2, 1);
    driver->Tap("closeBtn");
    EXPECT_EQ(Game().currEnemyType, -1);
}

// A wave whose next enemy has no template ends there, back on the screen that began it, with the
// hand-off closed: the next wave is paid for its own enemies only.
TEST_F(BattleScreen, AWaveWithAMissingTemplateEndsAndTheNextIsPaidForItsOwnEnemies) {
    std::vector<std::vector<std::string>> waves = {{"Enemy001", "Enemy999"}, {"Enemy002"}};
    auto driver = Drive([&](GameData& game) {
        Strong(game);
        game.BeginWave(BattleKind::Dungeon, waves.front());
        waves.erase(waves.begin());
    });
    driver->Tap("fightBtn");
    for (int frame = 0; frame < 3000 && !driver->IsShown("fightBtn"); ++frame)
        driver->Wait(0.1F);
    ASSERT_TRUE(driver->IsShown("fightBtn"));
    EXPECT_FALSE(battle->IsShown());
    EXPECT_FALSE(Game().isAttacked);
    EXPECT_EQ(Game().currEnemyType, -1);
    EXPECT_TRUE(Game().currADEnemyData.empty());
    EXPECT_TRUE(Game().currADEnemyDatas.empty());

    driver->Tap("fightBtn");
    ASSERT_EQ(WaitForResult(*driver), "victory");
    ASSERT_EQ(Game().currADEnemyDatas.size(), 1U);
    EXPECT_EQ(Game().currADEnemyDatas.front()->id, 2);
}

TEST_F(BattleScreen, LostWorldBossFightPaysByDamageAndReturns) {
    auto driver = Drive([&](GameData& game) {
        Strong(game);
        game.player.hp = 1e8F;  // the hero lasts until the round limit
        game.BeginWave(BattleKind::WorldBoss, {"Enemy907"});
    });
    driver->Tap("fightBtn");
    EXPECT_EQ(WaitForResult(*driver), "defeat");
    EXPECT_EQ(battle->CurrentFight()->RoundCount(), 21);
    EXPECT_EQ(driver->TextOf("damTxt").rfind("总伤害: ", 0), 0U);
    EXPECT_FALSE(Game().isAttacked);
    driver->Tap("closeBtn");
    EXPECT_TRUE(driver->IsShown("fightBtn"));
    EXPECT_EQ(Game().currEnemyType, -1);
}

// A world boss's pay by damage whose save fails is undone and told once: the defeat screen names
// no tier that was not paid.
TEST_F(BattleScreen, ARefusedWorldBossPayShowsNoTier) {
    auto driver = Drive([&](GameData& game) {
        Strong(game);
        game.player.hp = 1e8F;
        game.BeginWave(BattleKind::WorldBoss, {"Enemy907"});
    });
    toasts.clear();
    {
        testing::FullDisk full(Game().fu->persistDataPath);
        ASSERT_TRUE(full.Works());
        driver->Tap("fightBtn");
        ASSERT_EQ(WaitForResult(*driver), "defeat");
    }
    EXPECT_FALSE(driver->IsShown("damTxt"));
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), FileUtils::kWriteFailedMessage), 1);
    EXPECT_EQ(Game().player.vipexp, 0);
    driver->Tap("closeBtn");
    EXPECT_TRUE(driver->IsShown("fightBtn"));
}

// Both result screens close by the back key as by their own button, back to the stage.
TEST_F(BattleScreen, TheBackKeyClosesEitherResultScreen) {
    for (const char* result : {"victory", "defeat"}) {
        auto driver = Drive([&, result](GameData& game) {
            if (std::string_view(result) == "victory") Strong(game);
            game.player.hp = std::string_view(result) == "victory" ? 1e9F : 10;
            game.BeginMapFight("enemy031");
        });
        driver->Tap("fightBtn");
        ASSERT_EQ(WaitForResult(*driver), result);
        driver->PressKey(Qt::Key_Escape);
        driver->Frames(1);
        EXPECT_FALSE(driver->IsShown("closeBtn")) << result;
        EXPECT_TRUE(driver->IsShown("fightBtn")) << result;
        driver.reset();
    }
}

TEST_F(BattleScreen, DefeatShortcutLeadsOnAndKeepsTheMapEnemyKind) {
    auto driver = Drive([&](GameData& game) {
        game.player.hp = 10;
        game.BeginMapFight("enemy031");
    });
    defeat->playPanel = elsewhere;
    defeat->mapsPanel = {stage};
    driver->Tap("fightBtn");
    ASSERT_EQ(WaitForResult(*driver), "defeat");
    EXPECT_FALSE(driver->IsShown("damTxt"));
    EXPECT_TRUE(driver->IsShown("enemy"));  // the winner stays until the defeat screen closes
    driver->Tap("equipUpBtn");
    EXPECT_FALSE(stage->IsShown());
    EXPECT_TRUE(elsewhere->IsShown());
    EXPECT_FALSE(battle->IsShown());
    EXPECT_EQ(Game().currEnemyType, 0);
}

TEST_F(BattleScreen, FightEndsOnTheScreenAtAnyFrameTimes) {
    auto driver = Drive([&](GameData& game) {
        Strong(game);
        game.BeginWave(BattleKind::Sweep, {"Enemy010", "Enemy011", "Enemy012"});
    });
    driver->Tap("fightBtn");
    std::mt19937 frames(11);
    std::uniform_real_distribution<float> dt(0.001F, 5.0F);
    for (int i = 0; i < 2000 && !driver->IsShown("doubleBtn"); ++i)
        driver->Game().Tick(i % 2 ? dt(frames) : dt(frames) / 100);
    EXPECT_TRUE(driver->IsShown("doubleBtn"));
    EXPECT_EQ(Game().currADEnemyDatas.size(), 3U);
}

TEST_F(BattleScreen, DevelopersSweepRepeatsThreeSecondsAfterItsVictory) {
    auto driver = Drive([&](GameData& game) {
        Strong(game);
        DevelopersSweep(game);
    });
    driver->Tap("fightBtn");
    ASSERT_EQ(WaitForResult(*driver), "victory");
    EXPECT_TRUE(driver->IsShown("stopBtn"));
    driver->Wait(3.1F);
    EXPECT_FALSE(driver->IsShown("doubleBtn"));
    EXPECT_TRUE(battle->IsShown());
    EXPECT_EQ(Game().currADEnemyData.size(), 2U);
    EXPECT_EQ(Game().currEnemyType, 3);
    ASSERT_EQ(WaitForResult(*driver), "victory");
    driver->Tap("stopBtn");
    driver->Wait(3.1F);
    EXPECT_TRUE(driver->IsShown("doubleBtn"));  // switched off: the screen waits for the player
    driver->Tap("closeBtn");
    EXPECT_TRUE(driver->IsShown("fightBtn"));
}

// A win whose save fails is undone and told once; it ends as if the fight were left: no victory
// screen lists what was not paid, the screen that began it comes back, and the developer's sweep
// does not repeat, so a full disk does not go on fighting.
TEST_F(BattleScreen, ARefusedWinShowsNoVictoryAndEndsWithoutARepeat) {
    const std::function<void(GameData&)> starts[] = {
        [](GameData& game) { game.BeginMapFight("enemy004"); },
        [this](GameData& game) { DevelopersSweep(game); },
    };
    for (const auto& start : starts) {
        auto driver = Drive([&](GameData& game) {
            Strong(game);
            start(game);
        });
        toasts.clear();
        bool victoryShown = false;
        {
            testing::FullDisk full(Game().fu->persistDataPath);
            ASSERT_TRUE(full.Works());
            driver->Tap("fightBtn");
            for (float t = 0; t < 600 && !victoryShown && !driver->IsShown("fightBtn"); t += 0.5F) {
                driver->Wait(0.5F);
                victoryShown = driver->IsShown("doubleBtn");
            }
        }
        ASSERT_FALSE(victoryShown);
        ASSERT_TRUE(driver->IsShown("fightBtn"));
        driver->Wait(5);
        EXPECT_FALSE(driver->IsShown("doubleBtn"));
        EXPECT_FALSE(battle->IsShown());
        EXPECT_TRUE(driver->IsShown("fightBtn"));
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), FileUtils::kWriteFailedMessage), 1);
        EXPECT_FALSE(Game().isAttacked);
        EXPECT_TRUE(battle->handOff.currEnemyByMap.Valid());  // it stands again, as after a loss
        EXPECT_EQ(Game().player.name1, 0);
        EXPECT_LE(Game().currEnemyType, 0);  // a wave's chain is over
        driver.reset();
    }
}

TEST_F(BattleScreen, AFightInProgressReadsAtAGlance) {
    auto driver = Drive([&](GameData& game) {
        SkillDescriptionEntity hit;
        hit.isAttack = true;
        hit.attr = "hp";
        hit.damageCoe = 2.5F;
        SkillEntity skill;
        skill.skillName = "破空斩";
        skill.skillactions = std::vector<SkillDescriptionEntity>{hit};
        SkillDescriptionEntity stun;
        stun.attr = "pause";
        stun.round = 1;
        stun.isPause = true;
        SkillEntity daze;
        daze.skillName = "定身咒";
        daze.skillactions = std::vector<SkillDescriptionEntity>{stun, hit};
        game.player.skills = std::vector<SkillEntity>{daze, skill};
        for (auto [slot, id] : {std::pair{&game.player.a1, 810}, {&game.player.a2, 820}}) {
            auto companion = game.itemManager.AddItemByID(id, 1);
            ASSERT_TRUE(game.itemManager.AddItemToBag(companion));
            *slot = std::to_string(companion->itemCode.Get());
        }
        game.player.hp = 30000;
        game.player.ak = 1300;
        game.player.bk = 500;
        game.player.hpNAdd = 40;
        game.player.bob = 0.3F;
        game.player.zoz = 0.2F;
        game.BeginMapFight("enemy031");
    });
    driver->Tap("fightBtn");
    driver->Wait(1.12F);
    driver->SavePicture(DT_PICTURE_DIR "/battle-enemy-strikes.png");
    driver->Wait(1.0F);
    driver->SavePicture(DT_PICTURE_DIR "/battle-hero-strikes.png");
    driver->Wait(2.3F);
    driver->SavePicture(DT_PICTURE_DIR "/battle-later.png");
    driver->Wait(3.0F);
    driver->SavePicture(DT_PICTURE_DIR "/battle-stunned.png");
    EXPECT_TRUE(driver->IsShown("imga1"));
    EXPECT_FALSE(driver->IsShown("imga3"));
    EXPECT_TRUE(driver->IsShown("playerSlider"));
}

// A hero who heals each turn, steals life, strikes hard and dodges, so that damage, heals and
// misses fly over both fighters at once: none that can be read may cover another, nor the plates
// with the fighters' bars.
TEST_F(BattleScreen, FlyingNumbersNeverCoverOneAnother) {
    auto driver = Drive([&](GameData& game) {
        game.player.hp = 40000;
        game.player.ak = 1500;
        game.player.bk = 300;
        game.player.retHp = 120;
        game.player.akrun = 0.2F;
        game.player.miss = 0.4F;
        game.player.bob = 0.4F;
        game.player.zoz = 0.3F;
        game.BeginMapFight("enemy031");
    });
    driver->Tap("fightBtn");
    QQuickItem* effects = driver->Find("effects");
    QQuickItem* plate = driver->Find("heroPlate");
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(plate, nullptr);
    const qreal plateBottom = plate->y() + plate->height();
    int mostAtOnce = 0;
    // Each number's first height and the highest it reached.
    std::vector<std::tuple<QPointer<QQuickItem>, qreal, qreal>> courses;
    for (int frame = 0; frame < 400 && driver->IsShown("hero"); ++frame) {
        driver->Wait(0.05F);
        std::vector<QRectF> shown;
        for (QQuickItem* text : effects->childItems()) {
            if (!text->property("contentWidth").isValid()) continue;
            const auto course = std::find_if(courses.begin(), courses.end(),
                                             [text](const auto& c) { return std::get<0>(c) == text; });
            if (course == courses.end()) {
                courses.emplace_back(text, text->y(), text->y());
            } else {
                std::get<2>(*course) = std::min(std::get<2>(*course), text->y());
            }
        }
        for (QQuickItem* text : effects->childItems()) {
            if (!text->isVisible() || text->opacity() < 0.3 || !text->property("contentWidth").isValid())
                continue;
            const qreal width = text->property("contentWidth").toReal();
            const qreal height = text->property("contentHeight").toReal();
            shown.emplace_back(text->x() + (text->width() - width) / 2, text->y(), width, height);
        }
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(shown.size()));
        for (const QRectF& rect : shown)
            ASSERT_GE(rect.top(), plateBottom) << "frame " << frame;
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                ASSERT_FALSE(shown[a].intersects(shown[b]))
                    << "frame " << frame << ": " << shown[a].x() << "," << shown[a].y() << " "
                    << shown[a].width() << "x" << shown[a].height() << " and " << shown[b].x() << ","
                    << shown[b].y() << " " << shown[b].width() << "x" << shown[b].height();
    }
    EXPECT_GE(mostAtOnce, 3);
    // A number rises 50 as it appears and 50 more as it fades; the first look comes up to a frame
    // after its start.
    qreal longest = 0;
    for (const auto& [text, first, highest] : courses) {
        EXPECT_LE(first - highest, 100.01);
        longest = std::max(longest, first - highest);
    }
    EXPECT_GE(longest, 90);
}

}  // namespace
}  // namespace dt
