/*
 * Connects signals, looked up by name at run time, to plain functions. ConnectSignal finds the
 * signal in the sender's meta-object and joins it to the slot of a new SignalRelay, which calls
 * the handler.
 */
#include "engine/QtBridge.h"

#include <QMetaMethod>
#include <utility>

namespace dt {

SignalRelay::SignalRelay(QObject* sender, std::function<void()> handler)
    : QObject(sender), handler_(std::move(handler)) {}

void SignalRelay::Fire() {
    if (handler_) handler_();
}

namespace {
int SignalIndex(const QObject* object, const char* name) {
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) return i;
    }
    return -1;
}
}  // namespace

bool ConnectSignal(QObject* sender, const char* signal, std::function<void()> handler) {
    const int index = SignalIndex(sender, signal);
    if (index < 0) return false;
    // Owned by the sender as its parent, which deletes it.
    auto* relay = new SignalRelay(sender, std::move(handler));
    const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("Fire()"));
    // A slot may take fewer arguments than the signal sends, so Fire, with none, fits any signal.
    QObject::connect(sender, sender->metaObject()->method(index), relay, fire);
    return true;
}

bool HasMember(const QObject* object, const char* member) {
    return object->metaObject()->indexOfProperty(member) >= 0 || SignalIndex(object, member) >= 0;
}

}  // namespace dt
