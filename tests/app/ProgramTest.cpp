/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its
 * standard error and the lock file in its data folder. StartGame launches a copy in the offscreen
 * environment, and the waits end after ten seconds so that a hung program fails the test. Exit
 * code 1 goes with a data folder that cannot be used, 2 with a refused option.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/Programs.h"

namespace {

using dt::test::CoreApp;

// The caller owns the returned process. start() does not wait for the program to run, so a test
// must wait before it looks at the result.
QProcess* StartGame(const QString& dataFolder) {
    auto* game = new QProcess;
    game->setProcessEnvironment(dt::test::OffscreenEnvironment());
    game->start(QStringLiteral(DREAMTRAIL_PROGRAM), {QStringLiteral("--data-dir"), dataFolder});
    return game;
}

TEST(Program, ASecondCopyOnTheSameDataFolderSaysSoAndExits) {
    const CoreApp core;
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/踏梦 程序-XXXXXX"));
    const QString folder = root.filePath(QStringLiteral("存档"));

    std::unique_ptr<QProcess> first(StartGame(folder));
    ASSERT_TRUE(first->waitForStarted(10000));
    // A started process need not have taken the folder yet. Without this wait the second copy
    // could get there first and the roles would be swapped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QDir(folder).filePath(QStringLiteral(".lock"))); },
                                10000));

    std::unique_ptr<QProcess> second(StartGame(folder));
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(second->readAllStandardError())
                    .contains(QStringLiteral("已经在使用这个存档文件夹")));
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();
    first->waitForFinished(10000);
}

TEST(Program, ADataFolderThatCannotBeMadeIsNamedAsSuch) {
    const CoreApp core;
    QTemporaryDir root;
    // A regular file stands where the parent folder would have to be, so "file/存档" cannot be
    // created.
    QFile file(root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    std::unique_ptr<QProcess> game(StartGame(root.filePath(QStringLiteral("file/存档"))));
    ASSERT_TRUE(game->waitForFinished(10000));
    EXPECT_EQ(game->exitCode(), 1);
    const QString said = QString::fromUtf8(game->readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("无法写入存档文件夹"))) << said.toStdString();
    // Both folder failures exit with 1, so only the message tells them apart.
    EXPECT_FALSE(said.contains(QStringLiteral("已经在使用")));
}

TEST(Program, RefusesAServerOptionThatIsNoServerAddress) {
    const CoreApp core;
    QTemporaryDir root;
    for (const auto& [option, value] :
         {std::pair{"--server", "ftp://example.org"}, std::pair{"--file-server", "http://example.org/files"},
          std::pair{"--server", "example.org:8080"}}) {
        QProcess game;
        game.start(QStringLiteral(DREAMTRAIL_PROGRAM),
                   {QStringLiteral("--data-dir"), root.path(), QString::fromLatin1(option),
                    QString::fromLatin1(value)});
        ASSERT_TRUE(game.waitForFinished(10000)) << option << " " << value;
        EXPECT_EQ(game.exitCode(), 2) << option << " " << value;
        EXPECT_TRUE(QString::fromUtf8(game.readAllStandardError()).contains(QString::fromLatin1(option)));
    }
    EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath(QStringLiteral(".lock")))) << "nothing was started";
}

}  // namespace
