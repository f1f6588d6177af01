#pragma once
// The game server and the file server that the game talks to when no address is configured:
// real HTTP on 127.0.0.1 with a free port and a random path prefix, on threads of its own. It
// knows its accounts, hands out each day's allowances once a calendar day, ranks its accounts,
// redeems codes, pays referrers, books VIP settlements and keeps cloud-save archives. Its
// state lives in one folder and survives a restart.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/Clock.h"

namespace dt::standin {

// The folder of the stand-in's state under the game's data folder, beside the save folders.
inline constexpr std::string_view kStateFolder = "StandIn";

// The largest archive the file server stores.
inline constexpr std::size_t kArchiveLimit = std::size_t{64} << 20;

class Server {
public:
    // Starts serving at once, with its state in kStateFolder under `dataFolder` (created when
    // missing). `key` is the 16-byte cipher key of the bodies; `dataText` is the data file's JSON
    // text. Throws std::invalid_argument for a bad key or data, std::runtime_error when it
    // cannot start.
    Server(const std::filesystem::path& dataFolder, std::string key, std::string_view dataText,
           const Clock& clock, std::size_t archiveLimit = kArchiveLimit);
    // Stops serving and waits for the requests in flight.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Base addresses without a trailing slash, such as "http://127.0.0.1:40123/s-<32 hex>".
    const std::string& GameServerUrl() const;
    const std::string& FileServerUrl() const;
    int Port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dt::standin
