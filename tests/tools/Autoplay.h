#pragma once
// Runs the autoplay program as a developer would, on a data folder, and keeps what it printed.

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include "support/Programs.h"

namespace dt::test {

struct Finished {
    int exitCode = -1;
    QString out, err;
};

inline Finished Autoplay(const QString& folder, int stage, const QStringList& more = {}) {
    QProcess run;
    run.setProcessEnvironment(OffscreenEnvironment());
    run.start(
        QStringLiteral(AUTOPLAY_PROGRAM),
        QStringList{QStringLiteral("--data-dir"), folder, QStringLiteral("--stage"), QString::number(stage)} +
            more);
    // Only a guard against a hung run: a long debug run takes three minutes on an idle machine and
    // several times that while the machine builds.
    if (!run.waitForFinished(1200000)) run.kill();
    return {run.exitCode(), QString::fromUtf8(run.readAllStandardOutput()),
            QString::fromUtf8(run.readAllStandardError())};
}

// The count that the summary line gives a name: "..., ladder attempts 10, ..."; 0 when none.
inline int Tallied(const QString& out, const QString& what) {
    const QRegularExpression count(QStringLiteral("[;,] %1 (\\d+)").arg(QRegularExpression::escape(what)));
    const QRegularExpressionMatch found = count.match(out);
    return found.hasMatch() ? found.captured(1).toInt() : 0;
}

}  // namespace dt::test
