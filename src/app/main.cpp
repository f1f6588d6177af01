// Entry point: reads the command line and starts the game.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/Servers.h"
#include "build/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/Platform.h"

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
    if (!dt::UseServers(options.server.toStdString(), options.fileServer.toStdString())) return 2;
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
    if (const std::string refusal = dt::LockRefusal(lock, dataFolder); !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return 1;
    }

    // No game server configured: the stand-in serves the game from the data folder.
    const dt::Clock clock;
    const std::unique_ptr<dt::standin::Server> standIn = dt::StartStandInIfNeeded(dataFolder, clock);

    dt::Engine engine({.dataFolder = dataFolder});
    dt::StartGame(engine);
    return QGuiApplication::exec();
}
