#include "server/CloudSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "records/FileUtils.h"
#include "records/Utils.h"
#include "records/ZipHelper.h"

namespace dt {

namespace fs = std::filesystem;

namespace {
// Set once every staged record has been read: from here on a restart finishes the swap.
constexpr char kReadyMark[] = ".ready";

// Makes the renames inside a folder last through a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "Player" from "/Player".
std::string FolderName(const std::string& saveFolder) {
    return saveFolder.substr(1);
}

// Reads every record that the game reads at start; throws when one is missing or damaged.
void ReadEveryRecord(FileUtils& store) {
    for (const char* bag : {"Ring", "Prop", "Equip", "Attack"})
        if (!store.ReadBag(bag)) throw std::runtime_error(std::string("no bag ") + bag);
    store.ReadTitleEntity();
    store.ReadMapsEntity();
    store.ReadADXEntity();
    store.ReadPlayerData();
    store.ReadCountManager();
    store.ReadEquiping();
    store.ReadEquiping1();
    for (const int star : {11, 12, 13, 21, 22, 23, 31, 32, 33}) {
        store.ReadSUCByNO(std::to_string(star));
        store.ReadDIYSDByNO(std::to_string(star));
    }
    for (int n = 1; n <= 3; ++n)
        store.ReadDIYSkillByNO(std::to_string(n));
    for (int key = 0; key <= 5; ++key)
        store.ReadSYSSkillByNO(std::to_string(key));
}

// Moves each staged folder in place of the save folder of its name. Every step can be repeated,
// so a swap cut short anywhere is finished by running this again.
void FinishSwap(const fs::path& data) {
    const fs::path staging = data / CloudSave::kStagingFolder;
    const fs::path retired = data / CloudSave::kRetiredFolder;
    fs::create_directories(retired);
    for (const std::string& saveFolder : ZipHelper::SaveFolders()) {
        const std::string name = FolderName(saveFolder);
        const fs::path incoming = staging / name, current = data / name, old = retired / name;
        if (!fs::exists(incoming)) continue;
        if (fs::exists(current)) {
            fs::remove_all(old);
            fs::rename(current, old);
            TellWriteStep(WriteStep::Moved, old);
        }
        fs::rename(incoming, current);
        TellWriteStep(WriteStep::Moved, current);
    }
    SyncFolder(data);
    fs::remove(staging / kReadyMark);
    TellWriteStep(WriteStep::Removed, staging / kReadyMark);
    SyncFolder(staging);
    Utils::DeleteDir(staging.string());
    Utils::DeleteDir(retired.string());
}
}  // namespace

bool CloudSave::ValidPhone(std::string_view phone) {
    if (phone.empty() || phone == "." || phone == "..") return false;
    return std::none_of(phone.begin(), phone.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == '"' || c == '\'' || byte < 0x20 || byte == 0x7F;
    });
}

bool CloudSave::Pack(const std::string& dataFolder, const std::string& archive, const std::string& password,
                     const Clock& clock) {
    bool packed = false;
    try {
        packed = ZipHelper::Compress(dataFolder, archive, 9, password, clock);
    } catch (const std::exception& error) {
        LogError("cloud save: packing failed: {}", error.what());
    }
    if (!packed) {
        std::error_code ignored;
        fs::remove(archive, ignored);
    }
    return packed;
}

bool CloudSave::Stage(const std::string& dataFolder, const std::string& archive, const std::string& password,
                      const std::string& loadDate) {
    const fs::path data(dataFolder);
    const fs::path staging = data / kStagingFolder;
    Utils::DeleteDir(staging.string());
    Utils::DeleteDir((data / kRetiredFolder).string());
    try {
        if (!ZipHelper::Extract(archive, staging.string(), password)) throw std::runtime_error("no archive");
        // Only the save folders are restored; all of them must be there.
        std::vector<std::string> names;
        for (const std::string& saveFolder : ZipHelper::SaveFolders())
            names.push_back(FolderName(saveFolder));
        for (const fs::directory_entry& entry : fs::directory_iterator(staging))
            if (std::find(names.begin(), names.end(), entry.path().filename().string()) == names.end())
                fs::remove_all(entry.path());
        for (const std::string& name : names)
            if (!fs::is_directory(staging / name))
                throw std::runtime_error("the archive has no folder " + name);

        FileUtils store(staging.string());
        ReadEveryRecord(store);
        PlayerDataEntity player = store.ReadPlayerData();
        player.loadDate = loadDate;
        if (!store.WritePlayerData(player)) throw std::runtime_error("cannot write the restored player");

        // Every file was flushed as it was written; the folders that hold them are flushed here,
        // so that a power cut after the mark cannot lose a part of the staged save.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(staging))
            if (entry.is_directory()) SyncFolder(entry.path());
        std::string error;
        if (!ReplaceFileContent(staging / kReadyMark, "1", &error)) throw std::runtime_error(error);
        SyncFolder(staging);
        return true;
    } catch (const std::exception& error) {
        LogError("cloud restore: the archive is not usable: {}", error.what());
        Utils::DeleteDir(staging.string());
        return false;
    }
}

bool CloudSave::Recover(const std::string& dataFolder) {
    const fs::path data(dataFolder);
    try {
        if (fs::exists(data / kStagingFolder / kReadyMark)) {
            LogInfo("cloud restore: putting the restored save in place");
            FinishSwap(data);
            return true;
        }
    } catch (const std::exception& error) {
        LogError("cloud restore: cannot put the restored save in place: {}", error.what());
        return false;
    }
    Utils::DeleteDir((data / kStagingFolder).string());
    Utils::DeleteDir((data / kRetiredFolder).string());
    return true;
}

}  // namespace dt
