#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QProcess* StartGame(const QString& dataFolder) {
    auto* game = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game->setProcessEnvironment(environment);
    game->start(QStringLiteral(DREAMTRAIL_PROGRAM), {QStringLiteral("--data-dir"), dataFolder});
    return game;
}

TEST(Program, ASecondCopyOnTheSameDataFolderSaysSoAndExits) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/踏梦 程序-XXXXXX"));
    const QString folder = root.filePath(QStringLiteral("存档"));

    std::unique_ptr<QProcess> first(StartGame(folder));
    ASSERT_TRUE(first->waitForStarted(10000));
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

}  // namespace
