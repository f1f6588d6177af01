// The autoplay tool as a developer runs it: a new game played to stage 3, a longer run whose growth
// (skills, draws, bonuses, tasks) the save shows, a save that the game refuses, which stops the
// run with the file's name, a later quest won by its hidden enemies alone, a run over midnight
// that plays the challenge modes on both days, and an active title switched on.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "records/FileUtils.h"
#include "tools/Autoplay.h"

namespace {

using dt::test::Autoplay;
using dt::test::CoreApp;
using dt::test::Finished;
using dt::test::Tallied;

// A game whose first stage is claimed, in a folder of its own, for the test to change before the
// run that follows.
class AutoplayFromStageOne : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Autoplay(folder, 1).exitCode, 0); }

    const CoreApp core{};
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("save"));
};

TEST(Autoplay, PlaysANewGameToStageThreeALineAStage) {
    const CoreApp core;
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/踏梦 自动-XXXXXX"));
    const Finished run = Autoplay(root.filePath(QStringLiteral("存档")), 3);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QRegularExpression line(
        QStringLiteral("^stage +(\\d+) +level +(\\d+) +fights +(\\d+) +losses +\\d+ +game hours"),
        QRegularExpression::MultilineOption);
    std::vector<int> stages;
    for (auto match = line.globalMatch(run.out); match.hasNext();) {
        const auto found = match.next();
        stages.push_back(found.captured(1).toInt());
        EXPECT_GT(found.captured(3).toInt(), 0) << "a stage is won by fights";
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3})) << run.out.toStdString();
}

TEST(Autoplay, GrowsTheHeroBySkillsDrawsVideosAndTasks) {
    const CoreApp core;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("save"));
    const Finished run = Autoplay(folder, 10);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QRegularExpression summary(QStringLiteral("^reached stage 10: .*; (.*)$"),
                                     QRegularExpression::MultilineOption);
    const QString tally = summary.match(run.out).captured(1);
    for (const char* counted : {"bonuses 5", "draws 3", "gold videos", "skill orders", "task kills", "tasks"})
        EXPECT_TRUE(tally.contains(QString::fromUtf8(counted)))
            << counted << " in: " << run.out.toStdString();

    // What the game reads back from the save, as its own loader reads it.
    const dt::FileUtils files(folder.toStdString());
    const dt::CountManager counts = files.ReadCountManager();
    EXPECT_EQ(counts.btaskDoneCount, counts.btaskCount) << "the day's draws are all spent";
    for (const int done :
         {counts.buff1Done, counts.buff2Done, counts.buff3Done, counts.buff4Done, counts.buff5Done})
        EXPECT_EQ(done, 1) << "each bonus bought once with a video";
    // The tasks want the enemies of the stages behind the quest's: sought there, not met by chance.
    EXPECT_GE(counts.taskDoneCount * 2, counts.taskCount) << "half the daily tasks handed in at least";
    EXPECT_EQ(counts.clickDoneCount, counts.clickCount) << "the day's gold videos are all watched";

    // The best three skills the level opens, in their turn: the defence breaker, the stun, the
    // lifesteal; before those open, the plain strike and the attack breaker stand in.
    const dt::PlayerDataEntity player = files.ReadPlayerData();
    struct Opened {
        int level;
        std::vector<int> skills;
    };
    const std::vector<Opened> table = {
        {31, {2, 4, 5}}, {24, {2, 4, 1}}, {17, {2, 1, 3}}, {10, {2, 1}}, {1, {1}}};
    const auto expected = std::find_if(table.begin(), table.end(), [&](const Opened& row) {
        return static_cast<int>(player.level) >= row.level;
    });
    ASSERT_TRUE(player.skills);
    std::vector<int> inUse;
    for (const auto& skill : *player.skills)
        inUse.push_back(skill.skillID);
    EXPECT_EQ(inUse, expected->skills) << "at level " << static_cast<int>(player.level);
}

TEST_F(AutoplayFromStageOne, ARefusedSaveStopsTheRunNamingTheFile) {
    QFile player(QDir(folder).filePath(QStringLiteral("Player/Player.json")));
    ASSERT_TRUE(player.open(QIODevice::WriteOnly | QIODevice::Truncate));
    player.write("not a save");
    player.close();

    const Finished run = Autoplay(folder, 2);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Player.json"))) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("stage"))) << "no stage was played";
}

// Past the first tier a quest wants more hidden enemies than kills, and each hidden enemy of its
// stage counts as a kill too: a hero who sees a hidden enemy in every fill fights those alone.
TEST_F(AutoplayFromStageOne, FightsOnlyTheHiddenEnemiesOnceTheyCoverTheKills) {
    // Two tiers claimed; the third tier's first quest wants its 5 kills and 10 more hidden enemies,
    // from a hero far above its enemies.
    dt::FileUtils store(folder.toStdString());
    dt::PlayerDataEntity player = store.ReadPlayerData();
    player.level = 102;
    // The main stats are counted again from the gear, the level and the props' totals.
    player.def1 = "500000";
    player.def2 = "200000";
    player.def3 = "2000000";
    player.hide = 1;
    ASSERT_TRUE(store.WritePlayerData(player));
    dt::MapsEntity maps = store.ReadMapsEntity();
    constexpr int kQuest = 69;
    for (int id = 1; id <= kQuest; ++id) {
        ASSERT_TRUE(maps.Find(id));
        maps.Find(id)->isActi = 1;
        maps.Find(id)->isDone = id < kQuest ? 1 : 0;
    }
    constexpr int kHiddenLeft = 10;
    maps.Find(kQuest)->bossDone = maps.Find(kQuest)->bossCount - kHiddenLeft;
    ASSERT_TRUE(store.WriteMaps(maps));

    const Finished run = Autoplay(folder, kQuest);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QRegularExpression line(QStringLiteral("^stage +69 +level +\\d+ +fights +(\\d+) +losses +0 "),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = line.match(run.out);
    ASSERT_TRUE(found.hasMatch()) << run.out.toStdString();
    EXPECT_EQ(found.captured(1).toInt(), kHiddenLeft) << run.out.toStdString();
}

// Begun at 23:00, the first day ends near stage 10, well after the ladder (level 20) has used its
// five attempts of the day; the second day renews them (the run uses ten in all) and they are
// spent again.
TEST(Autoplay, PlaysTheChallengeModesOnEachOfTwoDays) {
    const CoreApp core;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("save"));
    const Finished run = Autoplay(folder, 12, {QStringLiteral("--start"), QStringLiteral("23:00")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::string out = run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral(", 2 days,"))) << out;
    EXPECT_EQ(Tallied(run.out, QStringLiteral("days renewed")), 1) << out;
    EXPECT_EQ(Tallied(run.out, QStringLiteral("ladder attempts")), 10) << out;
    EXPECT_GT(Tallied(run.out, QStringLiteral("dungeons won")), 0) << out;
    EXPECT_GT(Tallied(run.out, QStringLiteral("sweeps won")), 0) << out;

    const dt::FileUtils saved(folder.toStdString());
    EXPECT_EQ(saved.ReadPlayerData().name10, 2) << "two login days";
    const dt::CountManager counts = saved.ReadCountManager();
    EXPECT_EQ(counts.adxCount, 5);
    EXPECT_EQ(counts.adxDoneCount, 5);
    EXPECT_GT(saved.ReadADXEntity().maxLevel, 0) << "the ladder was climbed";
}

// An active title earned at the foot of the titles' list, out of the first screen, is switched on
// as the day starts; it is the last one earned, so the best.
TEST_F(AutoplayFromStageOne, SwitchesOnTheLastActiveTitleEarnedWhereverTheListShowsIt) {
    dt::FileUtils store(folder.toStdString());
    dt::TitlesEntitys titles = store.ReadTitleEntity();
    ASSERT_GE(titles.size(), 45U);
    for (const int id : {3, 45})
        titles[static_cast<std::size_t>(id - 1)].isDone = 1;
    ASSERT_EQ(titles[44].isMain.Get(), 0) << "the last title is an active one";
    ASSERT_TRUE(store.WriteTitles(titles));

    const Finished run = Autoplay(folder, 1);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Tallied(run.out, QStringLiteral("titles")), 1) << run.out.toStdString();
    const dt::TitlesEntitys after = dt::FileUtils(folder.toStdString()).ReadTitleEntity();
    EXPECT_EQ(after[44].isAct.Get(), 1);
    EXPECT_EQ(after[2].isAct.Get(), 0);
}

// A long run stopped from outside (a time-out's signal) ends at its next outing and says what it
// did until then.
TEST(Autoplay, AnInterruptedRunStopsSayingWhatItDid) {
    const CoreApp core;
    QTemporaryDir root;
    QProcess run;
    run.setProcessEnvironment(dt::test::OffscreenEnvironment());
    run.start(QStringLiteral(AUTOPLAY_PROGRAM),
              {QStringLiteral("--data-dir"), root.filePath(QStringLiteral("save")), QStringLiteral("--stage"),
               QStringLiteral("170")});
    ASSERT_TRUE(run.waitForStarted());
    // Until the first stage is claimed, so that the run is well into its outings.
    QString out;
    while (!out.contains(QStringLiteral("stage   1")) && run.waitForReadyRead(60000))
        out += QString::fromUtf8(run.readAllStandardOutput());
    ASSERT_TRUE(out.contains(QStringLiteral("stage   1")));
    run.terminate();
    ASSERT_TRUE(run.waitForFinished(60000));
    out += QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    const QRegularExpression stopped(QStringLiteral("^stopped: (\\d+) fights, \\d+ lost, 1 days, .*; .*sold"),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = stopped.match(out);
    ASSERT_TRUE(found.hasMatch()) << out.toStdString();
    EXPECT_GT(found.captured(1).toInt(), 0);
    EXPECT_TRUE(run.readAllStandardError().contains("interrupted"));
}

TEST(Autoplay, AStartThatIsNoTimeOfDayIsAWrongCommandLine) {
    const CoreApp core;
    QTemporaryDir root;
    for (const char* start : {"24:00", "8:00", "08:60", "08-00"})
        EXPECT_EQ(Autoplay(root.filePath(QStringLiteral("save")), 1,
                           {QStringLiteral("--start"), QLatin1String(start)})
                      .exitCode,
                  2)
            << start;
}

}  // namespace
