#pragma once
// Where a game's servers are: the addresses given on the command line in place of the build's,
// or, when no game server is configured, the stand-in serving the game from the data folder.
// The game's program and the developers' tools start their servers alike through it.

#include <memory>
#include <string>
#include <string_view>

#include "standin/Server.h"

namespace dt {

class Clock;
class DataFolderLock;

// A server base address as the request paths expect it: "http" or "https", a host and an
// optional port, with no path, query or user and no trailing "/". Empty when the text is not
// such an address.
std::string ServerBase(std::string_view text);

// Puts the addresses given (empty: not given) in place of the build's; false after telling on
// the error stream which option is not a server address.
bool UseServers(std::string_view server, std::string_view fileServer);

// With no game server configured, starts the stand-in on the data folder with the clock and
// points the game at it (and at its file server unless one is configured); otherwise null. The
// clock is kept by the caller for the life of the server.
std::unique_ptr<standin::Server> StartStandInIfNeeded(const std::string& dataFolder, const Clock& clock);

// Why the folder's lock was not taken, as the player is told; empty when it is held.
std::string LockRefusal(const DataFolderLock& lock, const std::string& dataFolder);

}  // namespace dt
