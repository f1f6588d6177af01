/*
 * Replaces and reads whole files through POSIX calls. ReplaceFileContent writes and flushes a
 * partial file, renames it over the target and then flushes the folder, reporting each stage to
 * the one process-wide watcher if it is set. Failures before or at the rename go through Fail,
 * which builds its message from errno and so must run before another call changes it.
 */
#include "base/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace dt {

namespace {

WriteWatcher watcher = nullptr;

bool Fail(std::string* error, std::string_view what, const std::filesystem::path& path) {
    if (error) *error = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
    return false;
}

bool WriteAllBytes(int fd, std::string_view bytes) {
    // write may take fewer bytes than asked: if 4 of 10 are written, the next round passes the
    // remaining 6. A call interrupted by a signal is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WriteWatcher WatchWrites(WriteWatcher next) {
    return std::exchange(watcher, next);
}

void TellWriteStep(WriteStep step, const std::filesystem::path& path) {
    if (watcher) watcher(step, path);
}

bool IsPartialFile(const std::filesystem::path& path) {
    return path.filename().string().ends_with(kPartialSuffix);
}

bool ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::filesystem::path partial = path;
    partial += std::string(kPartialSuffix);
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create", partial);
    // The flush has to come before the rename, or a crash could leave the target's name on
    // incomplete content.
    const bool written = WriteAllBytes(fd, bytes) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    if (::close(fd) != 0 || !written) {
        // close may overwrite errno, so an earlier write or flush error is put back; if only close
        // failed, its own errno is reported.
        errno = written ? errno : savedErrno;
        Fail(error, "cannot write", partial);
        ::unlink(partial.c_str());
        return false;
    }
    TellWriteStep(WriteStep::TempWritten, partial);
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace", path);
        ::unlink(partial.c_str());
        return false;
    }
    TellWriteStep(WriteStep::Renamed, path);
    SyncFolder(path.parent_path());
    TellWriteStep(WriteStep::FolderSynced, path);
    return true;
}

std::optional<std::string> ReadFileContent(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder or a failed status check also gives nullopt, not an exception.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail bit on content, not on in, so it returns an empty string.
    if (!in.is_open() || in.bad()) throw std::runtime_error("cannot read " + path.string());
    return std::move(content).str();
}

}  // namespace dt
