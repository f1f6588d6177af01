/*
 * Runs the HTTP client against a small server in the test's own thread and checks the ways a call
 * can end: an answer, an HTTP error, a refused or broken connection, a time-out, or an answer over
 * the size limit. The server reads and answers from Qt's event loop, so nothing comes back until a
 * test waits and lets that loop run. A call is a handle: tests wait for Done and then read Result,
 * hook in a callback, or await it in a routine.
 */
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <chrono>

#include "Probes.h"
#include "engine/Http.h"

namespace dt::test {
namespace {

using namespace std::chrono_literals;

// A small HTTP server on 127.0.0.1 that answers by path: /echo sends back the method, one
// header and the body; /missing is a 404; /silent never answers; /big sends 256 KiB; /huge
// announces more than the client takes; /flood sends more without announcing a length; /cut
// breaks off after a good status.
class LocalServer {
public:
    // Listening without a port lets the system pick a free one, which Url reads back. One signal
    // may stand for several connections, so the loop takes them until none is pending.
    LocalServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
        });
    }
    std::string Url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }

private:
    // A request may arrive in pieces, so bytes gather per socket until the blank line and the
    // announced body are in; until then it returns and waits for the next readyRead. Without a
    // Content-Length the body counts as empty.
    void Read(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QByteArray head = request.left(end);
        qsizetype length = 0;
        // The name is matched in lower case, as header names ignore case. It is 15 characters long
        // with its colon, and trimmed() drops the '\r' that splitting at '\n' leaves behind.
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        if (request.size() < end + 4 + length) return;
        const QByteArray body = request.mid(end + 4, length);
        const QList<QByteArray> words = head.split(' ');
        const QByteArray method = words.value(0), path = words.value(1);
        QByteArray header;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("x-test:")) header = line.mid(7).trimmed();
        if (path == "/silent") return;
        if (path == "/missing") return Answer(socket, "404 Not Found", "not here");
        if (path == "/big") return Answer(socket, "200 OK", QByteArray(256 * 1024, 'x'));
        if (path == "/cut") {
            // A good status, then the line drops before the announced body is through.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789");
            // Bytes already written are still sent before the socket closes, so the client sees
            // the 200 and 10 of the 1000 bytes.
            socket->disconnectFromHost();
            return;
        }
        if (path == "/huge") {
            // Announces more than the client takes, sends a little and keeps the line open.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kMaxAnswerBytes + 1) +
                          "\r\n\r\n" + QByteArray(4096, 'x'));
            return;
        }
        if (path == "/flood") {
            // No length: the answer runs until the line closes, past the limit.
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                          QByteArray(static_cast<qsizetype>(kMaxAnswerBytes) + 1, 'x'));
            socket->disconnectFromHost();
            return;
        }
        // Paths not handled above, /upload among them, get the echo too. Without an X-Test header
        // its line stays empty.
        Answer(socket, "200 OK", method + "\n" + header + "\n" + body);
    }
    void Answer(QTcpSocket* socket, const char* status, const QByteArray& body) {
        socket->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> pending_;
};

// Runs the event loop that the server needs, and gives false after 5 s, so the tests assert it
// before they read Result.
bool Answered(const HttpCall& call) {
    return QTest::qWaitFor([&] { return call.Done(); }, 5000);
}

TEST(Http, PostsARawBodyWithHeadersAndCallsBack) {
    ProbeGame game;
    LocalServer server;
    const HttpCall call =
        HttpPost(server.Url("/echo"), "{\"a\":1}", {{"X-Test", "梦"}, {"Content-Type", "json"}}, 2s);
    std::string heard;
    // Hooked in after the call was made but in time, as the event loop has not run since and the
    // server cannot have answered.
    call.OnDone([&](const HttpResult& result) { heard = result.body; });
    ASSERT_TRUE(Answered(call));
    EXPECT_TRUE(call.Result().Ok());
    EXPECT_EQ(call.Result().status, 200);
    EXPECT_EQ(heard, "POST\n梦\n{\"a\":1}");
    int late = 0;
    call.OnDone([&](const HttpResult&) { ++late; });  // already answered: at once
    EXPECT_EQ(late, 1);
}

TEST(Http, TellsAnHttpErrorFromANetworkError) {
    ProbeGame game;
    LocalServer server;
    const HttpCall missing = HttpGet(server.Url("/missing"), 2s);
    ASSERT_TRUE(Answered(missing));
    EXPECT_FALSE(missing.Result().Ok());
    EXPECT_FALSE(missing.Result().networkError);
    EXPECT_EQ(missing.Result().status, 404);
    EXPECT_EQ(missing.Result().body, "not here");

    // Listening and closing again yields a port where nobody answers. The port is read before the
    // close, as serverPort() gives 0 afterwards.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
    closed.close();
    const HttpCall refused = HttpGet(nowhere, 2s);
    ASSERT_TRUE(Answered(refused));
    EXPECT_TRUE(refused.Result().networkError);
    EXPECT_EQ(refused.Result().status, 0);
    EXPECT_FALSE(refused.Result().error.empty());
}

TEST(Http, GivesUpAtTheTimeOut) {
    ProbeGame game;
    LocalServer server;
    const auto start = std::chrono::steady_clock::now();
    const HttpCall call = HttpPost(server.Url("/silent"), "x", {}, 300ms);
    ASSERT_TRUE(Answered(call));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(call.Result().networkError);
    EXPECT_EQ(call.Result().error, "timed out");
    // The lower bound lets a timer fire slightly early; the upper one stays below the 5 s after
    // which Answered gives up.
    EXPECT_GE(waited, 250ms);
    EXPECT_LT(waited, 3s);
}

TEST(Http, ATransferCutShortAfterAGoodStatusIsANetworkError) {
    ProbeGame game;
    LocalServer server;
    const HttpCall call = HttpGet(server.Url("/cut"), 5s);
    ASSERT_TRUE(Answered(call));
    // The status was already 200 when the line dropped, so a client that went by the status alone
    // would take ten bytes for the whole answer.
    EXPECT_TRUE(call.Result().networkError);
    EXPECT_FALSE(call.Result().Ok());
}

// By the length it announces, or by what has come in when it announces none.
TEST(Http, RefusesAnAnswerLargerThanTheLimitBeforeHoldingIt) {
    ProbeGame game;
    LocalServer server;
    for (const char* path : {"/huge", "/flood"}) {
        const HttpCall call = HttpGet(server.Url(path), 5s);
        ASSERT_TRUE(Answered(call)) << path;
        EXPECT_TRUE(call.Result().networkError) << path;
        // The exact text matters: /huge keeps its line open, so a client that ignored the
        // announced length would end with another error, the time-out.
        EXPECT_EQ(call.Result().error, "answer larger than the limit") << path;
        EXPECT_TRUE(call.Result().body.empty()) << path;
    }
}

TEST(Http, DownloadReportsProgressAndUploadSendsOneFileField) {
    ProbeGame game;
    LocalServer server;
    const HttpCall download = HttpGet(server.Url("/big"), 5s);
    EXPECT_EQ(download.Progress(), 0);
    ASSERT_TRUE(Answered(download));
    EXPECT_EQ(download.Progress(), 1);
    EXPECT_EQ(download.Result().body.size(), 256u * 1024u);

    // The data holds a zero byte, so its length of 4 is given; from the bare literal the string
    // would end after "PK".
    const HttpCall upload =
        HttpUpload(server.Url("/upload"), "file", "13800000000.zip", std::string("PK\0\1", 4), 2s);
    ASSERT_TRUE(Answered(upload));
    const std::string& body = upload.Result().body;
    EXPECT_TRUE(body.starts_with("POST\n"));
    EXPECT_NE(body.find("name=\"file\"; filename=\"13800000000.zip\""), std::string::npos);
    EXPECT_NE(body.find(std::string("PK\0\1", 4)), std::string::npos);
}

TEST(Http, ARoutineAwaitsTheAnswerOnTheMainThread) {
    ProbeGame game;
    LocalServer server;
    HttpResult answer;
    long long frame = -1;
    auto ask = [&]() -> Routine {
        answer = co_await HttpPost(server.Url("/echo"), "body", {}, 2s);
        frame = game.driver.Game().Frame();
    };
    game.probe->StartRoutine(ask());
    // The two sides need different pushes: qWaitFor runs the event loop for the network, and the
    // condition steps the game's frames for the routine. A frame of -1 means that the answer has
    // not come yet.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            game.driver.Frames(1);
            return frame >= 0;
        },
        5000));
    EXPECT_EQ(answer.body, "POST\n\nbody");
}

}  // namespace
}  // namespace dt::test
