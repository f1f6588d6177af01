// Entry point: reads the command line and starts the game.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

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

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = ParseCommandLine(argc, argv);
    // Drawn by the software renderer unless told otherwise: it starts fastest and needs no GPU.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("dreamtrail"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(dt::build::kVersion));
    dt::RouteLogToQt();

    const std::string dataFolder =
        options.dataDir.isEmpty() ? dt::DefaultDataFolder() : options.dataDir.toStdString();
    const dt::DataFolderLock lock(dataFolder);
    if (!lock.Held()) {
        std::fprintf(stderr, "踏梦录已经在使用这个存档文件夹 (%s), 请先关闭另一个窗口。\n",
                     dataFolder.c_str());
        return 1;
    }

    // No server address given: the stand-in serves the game from the data folder.
    std::string gameServer = options.server.isEmpty() ? dt::build::kServerUrl : options.server.toStdString();
    std::string fileServer =
        options.fileServer.isEmpty() ? dt::build::kFileServerUrl : options.fileServer.toStdString();
    const dt::Clock clock;
    std::unique_ptr<dt::standin::Server> standIn;
    if (gameServer.empty()) {
        standIn = std::make_unique<dt::standin::Server>(
            dataFolder, std::string(dt::Content::KEY), dt::LoadResourceText("data/standin.json").value_or(""),
            clock);
        gameServer = standIn->GameServerUrl();
        if (fileServer.empty()) fileServer = standIn->FileServerUrl();
    }
    dt::Content::SetServers(gameServer, fileServer);
    dt::Engine engine({.dataFolder = dataFolder});
    dt::StartGame(engine);
    return QGuiApplication::exec();
}
