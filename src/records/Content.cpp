/*
 * Keeps the two server base addresses in function-local statics, each initialised from the build
 * settings on first use.
 */
#include "records/Content.h"

#include <utility>

namespace dt {

namespace {
std::string& GameServer() {
    static std::string url = build::kServerUrl;
    return url;
}
std::string& FileServer() {
    static std::string url = build::kFileServerUrl;
    return url;
}
}  // namespace

const std::string& Content::SERVERS_URL() {
    return GameServer();
}

const std::string& Content::SERVERS_FILESURL() {
    return FileServer();
}

// References returned earlier by the getters show the new text afterwards.
void Content::SetServers(std::string gameServer, std::string fileServer) {
    GameServer() = std::move(gameServer);
    FileServer() = std::move(fileServer);
}

}  // namespace dt
