/*
 * Checks the engine's platform layer against the real host: the lock on a data folder, log lines
 * passed into Qt, web pages, clipboard, device id, packed resources and the type face. The tests
 * that need a running application or a data folder take both from a ProbeGame. Message and URL
 * handlers belong to the whole process, so a test that installs one takes it out again before it
 * returns.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUrl>

#include "Probes.h"
#include "base/Log.h"
#include "engine/Platform.h"

namespace dt::test {
namespace {

TEST(DataFolderLock, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstGoes) {
    ProbeGame game;
    // The name holds a space and Chinese characters, so the lock has to manage a path that is not
    // plain ASCII.
    const std::string folder = game.driver.DataFolder() + "/存档 一";
    {
        // The locks live only in this block. Its end releases them by their destructors, which is
        // what lets the later lock succeed.
        const DataFolderLock first(folder);
        EXPECT_TRUE(first.Held());
        const DataFolderLock second(folder);
        EXPECT_FALSE(second.Held());
        const DataFolderLock elsewhere(game.driver.DataFolder() + "/存档 二");
        EXPECT_TRUE(elsewhere.Held());
    }
    const DataFolderLock later(folder);
    EXPECT_TRUE(later.Held());
}

TEST(DataFolderLock, ALockLeftByADeadCopyIsTakenOver) {
    ProbeGame game;
    const QString folder = QString::fromStdString(game.driver.DataFolder());
    QFile stale(QDir(folder).filePath(QStringLiteral(".lock")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The lock file's own form: process id, application name, host name.
    stale.write("999999999\ndreamtrail\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing flushes the buffered text, so the lock below finds all three lines on disk and not
    // an empty file.
    stale.close();
    const DataFolderLock lock(game.driver.DataFolder());
    EXPECT_TRUE(lock.Held());
}

TEST(Platform, LogLinesGoToQtsMessageLog) {
    // Qt takes a plain function pointer as handler, so the lambda can capture nothing and reaches
    // its record through a static. That outlives the test, hence the clear for a repeated run.
    static std::vector<std::pair<std::string, std::string>> seen;
    seen.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            seen.emplace_back(context.category, message.toStdString());
        });
    RouteLogToQt();
    LogWarning("存档 {} 读不出", 3);
    LogInfo("进入游戏");
    SetLogSink(nullptr);  // standard error again
    qInstallMessageHandler(previous);
    // The level arrives as Qt's category and the {} is already filled in. Comparing the whole list
    // also fails on a stray Qt message caught in between.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"dt.warning", "存档 3 读不出"},
                                                                      {"dt.info", "进入游戏"}}));
}

// QDesktopServices calls its handler as a slot by name, so this has to be a QObject with its own
// meta-object. That is why the moc output is included at the end.
class PageCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> opened;
public Q_SLOTS:
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

TEST(Platform, OpensWebPagesClipboardAndDeviceId) {
    ProbeGame game;
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    EXPECT_TRUE(OpenWebPage("https://example.com/privacy"));
    EXPECT_FALSE(OpenWebPage("not a page"));
    // The handler points at a local object, so it is removed before catcher goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.opened, std::vector<std::string>{"https://example.com/privacy"});

    SetClipboardText("账号 123");
    EXPECT_EQ(ClipboardText(), "账号 123");

    const std::string id = DeviceId(game.driver.DataFolder());
    EXPECT_EQ(id.size(), 40u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Asking again for the same folder has to give the same id, so it cannot be made afresh on
    // each call.
    EXPECT_EQ(DeviceId(game.driver.DataFolder()), id);
}

TEST(Platform, DataFolderIsTheOneGivenAndResourcesAreFoundByPath) {
    ProbeGame game;
    EXPECT_EQ(game.driver.Game().DataFolder(), game.driver.DataFolder());
    EXPECT_TRUE(QDir(QString::fromStdString(game.driver.DataFolder())).exists());
    EXPECT_EQ(LoadResourceText("test/ZH_TEST"), "greeting=你好\n");
    EXPECT_TRUE(ResourceExists("test/star.svg"));
    // A missing resource is told apart from an empty one: it gives nullopt, not an empty string.
    EXPECT_EQ(LoadResourceText("no/such/thing"), std::nullopt);
    EXPECT_FALSE(ResourceExists("no/such/thing"));
}

TEST(Platform, TheGameWritesInItsOwnTypeFace) {
    ProbeGame game;
    const std::string family = LoadTypeFace();
    EXPECT_EQ(family, "LXGW WenKai");
    EXPECT_EQ(QGuiApplication::font().family().toStdString(), family);
    // The application font only says which family was asked for. QFontInfo says which one was
    // matched, so a silent fallback to another face shows up here.
    const QFontInfo used(QGuiApplication::font());
    EXPECT_EQ(used.family().toStdString(), family);
}

}  // namespace
}  // namespace dt::test

#include "PlatformTest.moc"
