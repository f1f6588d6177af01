/*
 * Replaces a file by writing a temporary one beside it, flushing that, renaming it over the target
 * and flushing the folder. The order of these steps is what keeps a crash from leaving half a file
 * under the target's name.
 */
#include "standin/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace dt::standin {

namespace {

// Reads errno, so call it straight after the failed call, before another can change it.
std::string Reason(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// write may take only part: if 60 of 100 bytes go, the next turn sends the other 40. A call
// interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path temp = path.string() + std::string(kWritingSuffix);
    // O_TRUNC clears what an interrupted earlier write may have left under this name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = Reason("cannot create", temp);
        return false;
    }
    std::string reason;
    // The flush must come before the rename, or the new name could reach the disk ahead of its
    // bytes.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) reason = Reason("cannot write", temp);
    // Closes even after a failed write, but keeps the first reason.
    if (::close(fd) != 0 && reason.empty()) reason = Reason("cannot close", temp);
    if (reason.empty() && ::rename(temp.c_str(), path.c_str()) != 0) reason = Reason("cannot rename", temp);
    if (!reason.empty()) {
        ::unlink(temp.c_str());
        *error = reason;
        return false;
    }
    if (!SyncFolder(path.parent_path())) {
        *error = Reason("cannot flush the folder of", path);
        return false;
    }
    return true;
}

// An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

}  // namespace dt::standin
