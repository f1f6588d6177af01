// The autoplay tool as a developer runs it: a new game played to stage 3, and a save that the
// game refuses, which stops the run with the file's name.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tools/Autoplay.h"

namespace {

using dt::test::Autoplay;
using dt::test::CoreApp;
using dt::test::Finished;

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

TEST(Autoplay, ARefusedSaveStopsTheRunNamingTheFile) {
    const CoreApp core;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("save"));
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);
    QFile player(QDir(folder).filePath(QStringLiteral("Player/Player.json")));
    ASSERT_TRUE(player.open(QIODevice::WriteOnly | QIODevice::Truncate));
    player.write("not a save");
    player.close();

    const Finished run = Autoplay(folder, 2);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Player.json"))) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("stage"))) << "no stage was played";
}

}  // namespace
