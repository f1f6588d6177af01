#pragma once
// The HTTP client, on the main thread. A request runs in the background of the event loop; its
// answer comes as a callback, or to a routine that awaits the call:
//
//   HttpResult answer = co_await HttpPost(url, body, {{"Content-Type", "application/json"}}, 10s);

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace dt {

struct HttpResult {
    // No answer at all: no connection, a time-out, or a broken transfer.
    bool networkError = false;
    // The HTTP status, 0 without an answer.
    int status = 0;
    std::string body;
    // Empty on success.
    std::string error;
    bool Ok() const { return !networkError && status >= 200 && status < 300; }
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// A request under way or answered.
class HttpCall {
public:
    struct State;
    explicit HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool Done() const;
    // Download progress from 0 to 1, readable every frame; 1 once answered.
    float Progress() const;
    const HttpResult& Result() const;
    // Runs once the answer is there (at once when it already is).
    void OnDone(std::function<void(const HttpResult&)> handler) const;
    // Stops the request; it then ends with a network error.
    void Abort() const;

    bool await_ready() const { return Done(); }
    void await_suspend(Routine::Handle handle) const;
    HttpResult await_resume() const { return Result(); }

private:
    std::shared_ptr<State> state_;
};

// An answer beyond this size is not taken in: the request ends with a network error.
inline constexpr long long kMaxAnswerBytes = 64LL * 1024 * 1024;

using HttpTimeout = std::chrono::milliseconds;

// The time-out covers the whole exchange, from sending to the last byte of the answer; zero sets
// none.
HttpCall HttpPost(const std::string& url, std::string body, const HttpHeaders& headers, HttpTimeout timeout);
HttpCall HttpGet(const std::string& url, HttpTimeout timeout);
// A multipart form with one file field.
HttpCall HttpUpload(const std::string& url, const std::string& field, const std::string& fileName,
                    std::string bytes, HttpTimeout timeout);

}  // namespace dt
