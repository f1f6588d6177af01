#pragma once
// Runs the autoplay program as a developer would, on a data folder, and keeps what it printed.

#include <QProcess>
#include <QString>

#include "support/Programs.h"

namespace dt::test {

struct Finished {
    int exitCode = -1;
    QString out, err;
};

inline Finished Autoplay(const QString& folder, int stage) {
    QProcess run;
    run.setProcessEnvironment(OffscreenEnvironment());
    run.start(QStringLiteral(AUTOPLAY_PROGRAM),
              {QStringLiteral("--data-dir"), folder, QStringLiteral("--stage"), QString::number(stage)});
    if (!run.waitForFinished(240000)) run.kill();
    return {run.exitCode(), QString::fromUtf8(run.readAllStandardOutput()),
            QString::fromUtf8(run.readAllStandardError())};
}

}  // namespace dt::test
