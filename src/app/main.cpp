// Entry point: reads the command line and starts the game.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "app/Game.h"
#include "build/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "records/Content.h"
#include "standin/Server.h"

namespace {

struct Options {
    QString dataDir, server, fileServer;
};

// Parsed with a core application, so that --help and --version work without a display.
Options ParseCommandLine(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dreamtrail"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(dt::build::kVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("踏梦录 Dreamtrail"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder of the save files."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption server(
        QStringLiteral("server"), QStringLiteral("Base address of the game server."), QStringLiteral("URL"));
    const QCommandLineOption fileServer(QStringLiteral("file-server"),
                                        QStringLiteral("Base address of the file server."),
                                        QStringLiteral("URL"));
    parser.addOptions({dataDir, server, fileServer});
    parser.process(core);
    return {parser.value(dataDir), parser.value(server), parser.value(fileServer)};
}

// A server base address as the request paths expect it: scheme, host and an optional port, with
// no path and no trailing "/". Empty when the text is not such an address.
std::string ServerBase(QString text) {
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        return {};
    return text.toStdString();
}

// Puts the addresses given on the command line in place of the build's; false after telling
// which one is not a server address.
bool UseServers(const Options& options) {
    std::string game = dt::Content::SERVERS_URL();
    std::string files = dt::Content::SERVERS_FILESURL();
    for (const auto& [given, name, target] : {std::tuple{&options.server, "--server", &game},
                                              std::tuple{&options.fileServer, "--file-server", &files}}) {
        if (given->isEmpty()) continue;
        *target = ServerBase(*given);
        if (target->empty()) {
            std::fprintf(stderr, "%s needs an address such as http://host:port, not %s\n", name,
                         given->toLocal8Bit().constData());
            return false;
        }
    }
    dt::Content::SetServers(std::move(game), std::move(files));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = ParseCommandLine(argc, argv);
    if (!UseServers(options)) return 2;
    // Drawn by the software renderer unless told otherwise: it starts fastest and needs no GPU.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("dreamtrail"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(dt::build::kVersion));
    dt::RouteLogToQt();
    dt::SetAppIcon("pictures/icons/app.svg");

    const std::string dataFolder =
        options.dataDir.isEmpty() ? dt::DefaultDataFolder() : options.dataDir.toStdString();
    const dt::DataFolderLock lock(dataFolder);
    if (!lock.Held()) {
        if (lock.HeldByAnother())
            std::fprintf(stderr, "踏梦录已经在使用这个存档文件夹 (%s), 请先关闭另一个窗口。\n",
                         dataFolder.c_str());
        else
            std::fprintf(stderr, "无法写入存档文件夹 (%s), 请检查它的位置和权限。\n", dataFolder.c_str());
        return 1;
    }

    // No game server configured: the stand-in serves the game from the data folder.
    const dt::Clock clock;
    std::unique_ptr<dt::standin::Server> standIn;
    if (dt::Content::SERVERS_URL().empty()) {
        standIn = std::make_unique<dt::standin::Server>(
            dataFolder, std::string(dt::Content::KEY), dt::LoadResourceText("data/standin.json").value_or(""),
            clock);
        const std::string files = dt::Content::SERVERS_FILESURL().empty() ? standIn->FileServerUrl()
                                                                          : dt::Content::SERVERS_FILESURL();
        dt::Content::SetServers(standIn->GameServerUrl(), files);
    }

    dt::Engine engine({.dataFolder = dataFolder});
    dt::StartGame(engine);
    return QGuiApplication::exec();
}
