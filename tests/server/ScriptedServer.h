#pragma once
// A game server and file server on 127.0.0.1 that answer what a test scripts, path by path,
// and keep every request they heard. A path without a script answers 404.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "records/Content.h"
#include "records/SecurityHelper.h"

namespace dt::testing {

struct Heard {
    std::string method, path, contentType, body;
    // Multipart parts: field name, file name, content type, content.
    struct Part {
        std::string name, fileName, contentType, content;
    };
    std::vector<Part> parts;
    // The decrypted JSON object of a game-server body.
    nlohmann::ordered_json Json() const {
        return nlohmann::ordered_json::parse(SecurityHelper::AESDecrypt(body, Content::KEY));
    }
};

struct Answer {
    int status = 200;
    std::string body;
    // Never answers (until the server goes).
    bool silent = false;
};

// The body of an answer: the object sealed as the server would.
inline std::string Sealed(const nlohmann::json& object) {
    return SecurityHelper::AESEncrypt(object.dump(), Content::KEY);
}

class ScriptedServer {
public:
    using Script = std::function<Answer(const Heard&)>;

    ScriptedServer() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Heard heard{
                request.method, request.path, request.get_header_value("Content-Type"), request.body, {}};
            for (const auto& [name, file] : request.files)
                heard.parts.push_back({name, file.filename, file.content_type, file.content});
            Script script;
            {
                std::lock_guard lock(mutex_);
                heard_.push_back(heard);
                if (const auto found = scripts_.find(request.path); found != scripts_.end())
                    script = found->second;
            }
            const Answer answer = script ? script(heard) : Answer{404, "not here"};
            if (answer.silent) {
                std::unique_lock lock(mutex_);
                released_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_; });
                return;
            }
            response.status = answer.status;
            // A type that the server library leaves uncompressed: deflating the answer past the
            // client's limit takes seconds on a slow machine, longer than a test waits.
            response.set_content(answer.body, "application/octet-stream");
        };
        // One request a connection, so that stopping never waits on an idle one.
        server_.set_keep_alive_max_count(1);
        server_.Post(".*", handle);
        server_.Get(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ScriptedServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void On(const std::string& path, Script script) {
        std::lock_guard lock(mutex_);
        scripts_[path] = std::move(script);
    }
    // Answers the path with this object, sealed.
    void Reply(const std::string& path, const nlohmann::json& object) {
        On(path, [body = Sealed(object)](const Heard&) { return Answer{200, body}; });
    }
    std::vector<Heard> HeardAt(const std::string& path) const {
        std::lock_guard lock(mutex_);
        std::vector<Heard> found;
        for (const Heard& heard : heard_)
            if (heard.path == path) found.push_back(heard);
        return found;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return heard_.size();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::string, Script> scripts_;
    std::vector<Heard> heard_;
};

}  // namespace dt::testing
