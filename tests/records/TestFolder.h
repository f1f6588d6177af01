#pragma once
// A fresh folder for one test, removed afterwards. Its path holds Chinese characters and a
// space, as players' data folders may.

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dt::testing {

class TestFolder {
public:
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "踏梦 存档-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        std::filesystem::permissions(
            path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                       std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                       std::filesystem::perms::others_exec);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// While alive, file permissions hold for this process even when it runs as root: it takes the
// identity of an unprivileged user and gives it back at the end.
class WithoutPrivileges {
public:
    WithoutPrivileges() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_ && ::setegid(65534) == 0 && ::seteuid(65534) == 0) dropped_ = true;
    }
    ~WithoutPrivileges() {
        if (dropped_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    WithoutPrivileges(const WithoutPrivileges&) = delete;
    WithoutPrivileges& operator=(const WithoutPrivileges&) = delete;
    bool Works() const { return !wasRoot_ || dropped_; }

private:
    bool wasRoot_;
    bool dropped_ = false;
};

// While alive, no write into the folder or below it succeeds, as on a full or read-only disk,
// also when this process runs as root. The folders open again at the end.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& root) {
        namespace fs = std::filesystem;
        folders_.push_back(root);
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_directory()) folders_.push_back(entry.path());
        for (const auto& folder : folders_)
            fs::permissions(folder, kWrite, fs::perm_options::remove);
        user_.emplace();
    }
    ~FullDisk() {
        user_.reset();
        for (const auto& folder : folders_)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool Works() const { return user_->Works(); }

private:
    static constexpr auto kWrite = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write;
    std::vector<std::filesystem::path> folders_;
    std::optional<WithoutPrivileges> user_;
};

}  // namespace dt::testing
