#pragma once
// Glue between the engine's Qt-free interfaces and Qt, for the engine's own sources only.

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace dt {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text) {
    return text.toStdString();
}

// Calls a function when a signal of a layout object fires, whatever the signal's arguments; it
// lives as long as the object.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    SignalRelay(QObject* sender, std::function<void()> handler);
public Q_SLOTS:
    void Fire();

private:
    std::function<void()> handler_;
};

// False when the object has no signal of that name.
bool ConnectSignal(QObject* sender, const char* signal, std::function<void()> handler);
bool HasMember(const QObject* object, const char* member);

}  // namespace dt
