#include "app/Servers.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include <fmt/format.h>

#include "engine/Platform.h"
#include "records/Content.h"

namespace dt {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHostName(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '-') return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.';
    });
}

// An IPv6 address in brackets: hexadecimal digits, colons and dots.
bool IsBracketedAddress(std::string_view host) {
    // The shortest text that passes is "[::]", four characters.
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    const std::string_view inside = host.substr(1, host.size() - 2);
    return std::all_of(inside.begin(), inside.end(), [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
    });
}

bool IsPort(std::string_view port) {
    // The limit of five digits is checked first and keeps std::stoi in range: 99999 converts and
    // then fails the comparison, while a longer run of digits never gets that far.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) return false;
    return std::stoi(std::string(port)) <= 65535;
}

}  // namespace

std::string ServerBase(std::string_view text) {
    while (text.ends_with('/'))
        text.remove_suffix(1);
    // The scheme in any case, as URLs allow.
    std::string lower(text.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    std::string_view authority;
    for (const std::string_view scheme : {"http://", "https://"})
        if (lower.starts_with(scheme)) authority = text.substr(scheme.size());
    if (authority.empty() || authority.find_first_of("/?#@") != std::string_view::npos) return {};
    // The port follows the last colon outside an IPv6 address's brackets.
    const std::size_t close = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    std::string_view host = authority;
    // In "[::1]" the last colon lies inside the brackets, so the whole text is the host; in
    // "[::1]:8080" it follows the bracket and 8080 is split off as the port. A colon with nothing
    // after it is refused by IsPort.
    if (colon != std::string_view::npos && (close == std::string_view::npos || colon > close)) {
        if (!IsPort(authority.substr(colon + 1))) return {};
        host = authority.substr(0, colon);
    }
    if (!IsHostName(host) && !IsBracketedAddress(host)) return {};
    return std::string(text);
}

bool UseServers(std::string_view server, std::string_view fileServer) {
    // Starting from the stored addresses lets an option that was not given keep its value. Both
    // are checked before either is stored, so a bad file server address leaves the game server's
    // unchanged too.
    std::string game = Content::SERVERS_URL();
    std::string files = Content::SERVERS_FILESURL();
    for (const auto& [given, name, target] :
         {std::tuple{server, "--server", &game}, std::tuple{fileServer, "--file-server", &files}}) {
        if (given.empty()) continue;
        *target = ServerBase(given);
        if (target->empty()) {
            std::fprintf(stderr, "%s needs an address such as http://host:port, not %.*s\n", name,
                         static_cast<int>(given.size()), given.data());
            return false;
        }
    }
    Content::SetServers(std::move(game), std::move(files));
    return true;
}

std::unique_ptr<standin::Server> StartStandInIfNeeded(const std::string& dataFolder, const Clock& clock) {
    if (!Content::SERVERS_URL().empty()) return nullptr;
    auto standIn = std::make_unique<standin::Server>(
        dataFolder, std::string(Content::KEY), LoadResourceText("data/standin.json").value_or(""), clock);
    // A file server that is already configured is kept; SetServers takes both addresses at once,
    // so it has to be passed back in.
    const std::string files =
        Content::SERVERS_FILESURL().empty() ? standIn->FileServerUrl() : Content::SERVERS_FILESURL();
    Content::SetServers(standIn->GameServerUrl(), files);
    return standIn;
}

std::string LockRefusal(const DataFolderLock& lock, const std::string& dataFolder) {
    if (lock.Held()) return {};
    if (lock.HeldByAnother())
        return fmt::format("踏梦录已经在使用这个存档文件夹 ({}), 请先关闭另一个窗口。", dataFolder);
    return fmt::format("无法写入存档文件夹 ({}), 请检查它的位置和权限。", dataFolder);
}

}  // namespace dt
