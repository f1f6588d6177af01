#pragma once
// For the tests that run the project's programs as a developer or player would: the event loop
// their processes need, and the off-screen platform for the programs that open a window.

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace dt::test {

struct CoreApp {
    int argc = 1;
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

inline QProcessEnvironment OffscreenEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

}  // namespace dt::test
