/*
 * Sends HTTP requests through one shared network manager and tracks each exchange in a State
 * shared by the reply's signal handlers and the HttpCall handles. The request functions build a
 * reply and pass it to Watch, which adds the size limit, the progress and the time limit. Finish
 * then fills the result, marks it done and runs the handlers. Aborts for size, for time or by the
 * caller end in Finish too, so waiting code has one ending to handle. Delivery relies on the Qt
 * event loop running.
 */
#include "engine/Http.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <stdexcept>

#include "engine/QtBridge.h"

namespace dt {

struct HttpCall::State {
    // Null once the reply has been deleted after Finish, which makes a late Abort do nothing; the
    // result lives on in the State.
    QPointer<QNetworkReply> reply;
    float progress = 0;
    bool done = false;
    // This flag and the next must be set before abort(), which emits finished at once, so that
    // Finish reads them before abort() returns.
    bool timedOut = false;
    bool tooLarge = false;
    HttpResult result;
    std::vector<std::function<void(const HttpResult&)>> handlers;
};

namespace {
QNetworkAccessManager& Network() {
    // One for the whole run, made on the main thread at the first request.
    static QPointer<QNetworkAccessManager> manager;
    // A child of the application and deleted with it; the QPointer then turns null, and a later
    // application gets a manager of its own.
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QNetworkRequest Request(const std::string& url, const HttpHeaders& headers) {
    QNetworkRequest request(QUrl(ToQt(url)));
    for (const auto& [name, value] : headers)
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return request;
}

void Finish(const std::shared_ptr<HttpCall::State>& state, QNetworkReply* reply) {
    HttpResult& result = state->result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Stays 0 when no HTTP answer arrived, for instance when the host was not found.
    result.status = status.isValid() ? status.toInt() : 0;
    result.body = reply->readAll().toStdString();
    // The two limits are checked first because both end in abort(), whose general "canceled" error
    // would hide the real cause. In the last case a 404 gives networkError false with its body
    // kept, while a status of 0 or a broken 200 gives true.
    if (state->timedOut) {
        result.networkError = true;
        result.error = "timed out";
    } else if (state->tooLarge) {
        result.networkError = true;
        result.body.clear();
        result.error = "answer larger than the limit";
    } else if (reply->error() != QNetworkReply::NoError) {
        // An answer with an error status is an HTTP error, not a network one; a transfer that
        // broke off after a good status is a network error, its body cut short.
        result.networkError = result.status < 300;
        result.error = FromQt(reply->errorString());
    }
    state->progress = 1;
    state->done = true;
    reply->deleteLater();
    // Moved out after done is set: a handler that calls OnDone again is then served at once and
    // does not touch the list being walked. Emptying the State's list also frees handlers that
    // hold their own HttpCall, which would otherwise keep each other alive.
    const auto handlers = std::move(state->handlers);
    for (const auto& handler : handlers)
        handler(result);
}

// A timeout of zero or less sets no limit. The reply is the context of every connection, so they
// end with it.
HttpCall Watch(QNetworkReply* reply, HttpTimeout timeout) {
    auto state = std::make_shared<HttpCall::State>();
    state->reply = reply;
    // Stops as soon as the answer is known to be too large, before it is held whole: from its
    // announced length, or from what has come in.
    const auto refuseIfTooLarge = [state, reply](qint64 size) {
        // An answer of exactly kMaxAnswerBytes still passes; the flag keeps signals raised by the
        // abort from aborting again.
        if (size <= kMaxAnswerBytes || state->tooLarge) return false;
        state->tooLarge = true;
        reply->abort();
        return true;
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, refuseIfTooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) refuseIfTooLarge(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [state, refuseIfTooLarge](qint64 received, qint64 total) {
                         // Qt gives a total of -1 when the length is unknown; the larger value is
                         // then what has come in, and progress keeps its value until Finish sets
                         // 1. With a known length, 300 of 1200 bytes give 0.25.
                         if (refuseIfTooLarge(std::max(received, total))) return;
                         if (total > 0)
                             state->progress = static_cast<float>(received) / static_cast<float>(total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply] { Finish(state, reply); });
    if (timeout > HttpTimeout::zero()) {
        // Whole-exchange limit: Qt's own transfer time-out restarts with every byte received.
        auto* timer = new QTimer(reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [state, reply] {
            state->timedOut = true;
            reply->abort();
        });
        timer->start(timeout);
    }
    return HttpCall(state);
}
}  // namespace

bool HttpCall::Done() const {
    return state_->done;
}

float HttpCall::Progress() const {
    return state_->progress;
}

const HttpResult& HttpCall::Result() const {
    return state_->result;
}

// Runs the handler inside this call when the answer is already there, otherwise from Finish, in
// the order of adding.
void HttpCall::OnDone(std::function<void(const HttpResult&)> handler) const {
    if (state_->done)
        handler(state_->result);
    else
        state_->handlers.push_back(std::move(handler));
}

// Handlers of a running call are served, with an error result, before this returns.
void HttpCall::Abort() const {
    if (state_->reply) state_->reply->abort();
}

void HttpCall::await_suspend(Routine::Handle handle) const {
    // The condition holds its own share of the State, so the HttpCall may go away while the
    // routine waits.
    handle.promise().wake = [state = state_] { return state->done; };
}

HttpCall HttpPost(const std::string& url, std::string body, const HttpHeaders& headers, HttpTimeout timeout) {
    return Watch(Network().post(Request(url, headers), QByteArray::fromStdString(body)), timeout);
}

HttpCall HttpGet(const std::string& url, HttpTimeout timeout) {
    return Watch(Network().get(Request(url, {})), timeout);
}

HttpCall HttpUpload(const std::string& url, const std::string& field, const std::string& fileName,
                    std::string bytes, HttpTimeout timeout) {
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    QString quotedName = ToQt(fileName);
    // A quote would end the file name early in the header: a"b.png is sent as a%22b.png.
    quotedName.replace(QLatin1Char('"'), QStringLiteral("%22"));
    // Both values go in with one arg call, so a percent sign and digit inside either is not taken
    // for a place marker.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(ToQt(field), quotedName));
    part.setBody(QByteArray::fromStdString(bytes));
    form->append(part);
    QNetworkReply* reply = Network().post(Request(url, {}), form);
    // The form must live until it has been sent, and post does not take it over; as the reply's
    // child it is deleted with the reply.
    form->setParent(reply);
    return Watch(reply, timeout);
}

}  // namespace dt
