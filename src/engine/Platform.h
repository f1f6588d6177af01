#pragma once
// Services of the device around the game: clipboard, web pages, the device id, resources packed
// into the program, the type face, the log, and the lock of the data folder.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dt {

// The platform's folder for the app's data (on Linux ~/.local/share/dreamtrail).
std::string DefaultDataFolder();

void SetClipboardText(std::string_view text);
std::string ClipboardText();
// Opens the address in the device's web browser; false when nothing could open it.
bool OpenWebPage(std::string_view url);

// A stable id of this device for this game: a hash of the machine's own id (never the id
// itself), or, where the machine has none, a random id kept in the data folder.
std::string DeviceId(const std::string& dataFolder);

// A text resource packed into the program, by path under assets/ ("ZH_CN", "Items/Item3"); a path
// without an extension also finds the file with ".txt" or ".json". Nullopt when there is none.
std::optional<std::string> LoadResourceText(std::string_view path);
bool ResourceExists(std::string_view path);
// The files of a packed folder under assets/ ("pictures/icons/items"), as paths under assets/ in
// name order; none when there is no such folder.
std::vector<std::string> ResourceFolder(std::string_view path);

// Gives every window of the program the picture packed at the resource path as its icon.
void SetAppIcon(std::string_view path);

// Loads the game's type face and makes it the default; returns its family name.
std::string LoadTypeFace();

// Sends dt's log lines to Qt's message log (categories dt.info, dt.warning, dt.error).
void RouteLogToQt();

// Holds the data folder for this copy of the game. A second copy on the same folder fails to
// take it; a lock left by a copy that died is taken over.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& dataFolder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();
    bool Held() const;
    // Not held because another live copy holds it; otherwise the folder could not be made or
    // written.
    bool HeldByAnother() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dt
