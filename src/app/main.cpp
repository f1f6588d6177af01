// Entry point: reads the command line and starts the game.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

#include "build/BuildSettings.h"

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
    QGuiApplication app(argc, argv);
    (void)options;
    return 0;
}
