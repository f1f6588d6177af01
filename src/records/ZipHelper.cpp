/*
 * Packs the save folders of a data folder into one ZIP through libzip and restores such an archive
 * file by file. Packing collects the paths first, then queues each as an entry whose bytes come
 * from an in-memory source, and the archive reaches the disk only when it is closed. Restoring
 * checks where each entry would land before creating or writing anything for it. The local Archive
 * class owns the libzip handle, so an exception on either path discards pending changes.
 */
#include "records/ZipHelper.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <memory>

#include "base/AtomicFile.h"
#include "base/Log.h"

namespace dt {

namespace fs = std::filesystem;

namespace {

std::string ArchiveError(zip_t* archive) {
    return zip_strerror(archive);
}

// Closes the archive on every way out; Close() reports whether the write went through.
class Archive {
public:
    // A failed open yields only a code and no archive to ask, so the text comes from a temporary
    // zip_error_t. The message is copied into a string before zip_error_fini releases what it
    // points to.
    Archive(const std::string& path, int flags) {
        int code = 0;
        handle_ = zip_open(path.c_str(), flags, &code);
        if (!handle_) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            const std::string message = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw ZipError("cannot open the archive " + path + ": " + message);
        }
    }
    // After a successful Close() the handle is null and nothing happens here; otherwise the queued
    // entries are dropped without being written.
    ~Archive() {
        if (handle_) zip_discard(handle_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    zip_t* get() const { return handle_; }
    void Close() {
        // zip_close frees the handle only on success. On failure it stays set, so its error text
        // can still be read and the destructor can discard it.
        if (zip_close(handle_) != 0) throw ZipError("cannot write the archive: " + ArchiveError(handle_));
        handle_ = nullptr;
    }

private:
    zip_t* handle_ = nullptr;
};

// The bytes of one file, offered to libzip with the entry's time as their own. The traditional
// password encryption derives its check byte from the time the source reports, while the entry
// header carries the time set on the entry: a file source reports the file's own time, and an
// archive of older files then fails its password check in every reader.
struct StampedBytes {
    std::string bytes;
    std::time_t stamp;
    // Position of the next byte to hand out, at most bytes.size().
    zip_uint64_t offset = 0;
    // Last failure of this source, which libzip fetches with ZIP_SOURCE_ERROR.
    zip_error_t error{};
};

// The callback libzip drives the source with. What data points to depends on the command: a byte
// buffer for a read, a zip_stat_t for a stat. A return of -1 signals failure.
zip_int64_t StampedBytesSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* source = static_cast<StampedBytes*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN:
            // Rewinding lets the source be opened and read more than once.
            source->offset = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t left = source->bytes.size() - source->offset;
            // Hands out at most what is left: 10000 bytes read through a 4096-byte buffer come as
            // 4096, 4096 and 1808, then 0, which libzip takes as the end.
            const zip_uint64_t n = std::min(length, left);
            std::memcpy(data, source->bytes.data() + source->offset, n);
            source->offset += n;
            return static_cast<zip_int64_t>(n);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = source->bytes.size();
            st->mtime = source->stamp;
            // libzip uses only the fields flagged here, so without ZIP_STAT_MTIME the stamp would
            // be ignored.
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(*st);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&source->error, data, length);
        case ZIP_SOURCE_FREE:
            // The last command a source receives; the state made in StampedFileSource ends here.
            delete source;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            // The error has to be recorded before returning -1, because libzip asks for it
            // afterwards.
            zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
    }
}

// Loads the whole file into memory and wraps it as a source. Once the source exists it owns the
// state and frees it through ZIP_SOURCE_FREE; if creation fails, nobody else does, hence the
// delete. A null result leaves the reason in the archive's error.
zip_source_t* StampedFileSource(zip_t* archive, const std::string& path, std::time_t stamp) {
    const std::optional<std::string> bytes = ReadFileContent(path);
    if (!bytes) throw ZipError("cannot read " + path);
    auto* state = new StampedBytes{*bytes, stamp};
    zip_source_t* source = zip_source_function(archive, StampedBytesSource, state);
    if (!source) delete state;
    return source;
}

bool IsLinkEntry(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // Archives made on Unix keep the file mode in the upper 16 bits: attributes 0xA1FF0000 shift
    // down to octal 120777, whose type bits mark a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// True when no folder between root and target (nor target itself) is a link.
bool FollowsNoLink(const fs::path& root, const fs::path& target) {
    fs::path at = root;
    // Tests each step below root in turn: for root "/d" and target "/d/Player/a.json" that is
    // "/d/Player", then the file. Root itself is not tested, and a part that does not exist yet is
    // no link.
    for (const auto& part : target.lexically_relative(root)) {
        at /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec))) return false;
    }
    return true;
}

}  // namespace

const std::vector<std::string>& ZipHelper::SaveFolders() {
    // Each name starts with "/" so that it can be appended directly to the data folder's path.
    static const std::vector<std::string> folders = {"/ADEnemy", "/Bga",   "/Equiping", "/Item",
                                                     "/Player",  "/Skill", "/Title",    "/Maps"};
    return folders;
}

void ZipHelper::CreateZipFolder(const std::string& zipFile) {
    const fs::path folder = fs::path(zipFile).parent_path();
    // A bare file name has no parent path, and then there is nothing to create.
    if (!folder.empty()) fs::create_directories(folder);
}

std::vector<std::string> ZipHelper::GetCompressFiles(const std::string& compressFolder) {
    std::vector<std::string> paths;
    for (const std::string& name : SaveFolders()) {
        const fs::path folder = compressFolder + name;
        if (!fs::is_directory(folder)) throw ZipError("missing save folder " + folder.string());
        std::vector<std::string> folders, files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // Links are dropped first because is_directory and is_regular_file would look through
            // them to their target.
            if (entry.is_symlink()) continue;
            if (entry.is_directory())
                folders.push_back(entry.path().string());
            else if (entry.is_regular_file() && !IsPartialFile(entry.path()))
                files.push_back(entry.path().string());
        }
        // Directory iteration has no fixed order. Sorting makes the archive's order repeatable and
        // puts a folder before its sub-folders, since "a" sorts before "a/b".
        std::sort(folders.begin(), folders.end());
        std::sort(files.begin(), files.end());
        paths.insert(paths.end(), folders.begin(), folders.end());
        paths.insert(paths.end(), files.begin(), files.end());
    }
    return paths;
}

bool ZipHelper::Compress(const std::string& compressFolder, const std::string& zipFile, int compressionLevel,
                         const std::string& password, const Clock& clock) {
    if (!fs::is_directory(compressFolder)) return false;
    CreateZipFolder(zipFile);
    const std::vector<std::string> paths = GetCompressFiles(compressFolder);
    // One stamp in whole seconds serves all entries: 1700000000123 ms becomes 1700000000.
    const auto stamp = static_cast<std::time_t>(clock.NowMs() / 1000);
    // Out-of-range levels are pulled in rather than refused: 12 becomes 9, and -1 becomes 0, which
    // stores without compressing.
    const int level = std::clamp(compressionLevel, 0, 9);

    Archive archive(zipFile, ZIP_CREATE | ZIP_TRUNCATE);
    zip_t* za = archive.get();
    for (const std::string& path : paths) {
        // Cuts the data folder off the full path: "/data/Player/Player.json" below "/data" leaves
        // "/Player/Player.json", and the loop then strips the leading slash.
        std::string name = path.substr(compressFolder.size());
        while (name.starts_with('/'))
            name.erase(0, 1);
        zip_int64_t index = -1;
        if (fs::is_directory(path)) {
            index = zip_dir_add(za, name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = StampedFileSource(za, path, stamp);
            if (!source) throw ZipError("cannot read " + path + ": " + ArchiveError(za));
            index = zip_file_add(za, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (index < 0) zip_source_free(source);
        }
        if (index < 0) throw ZipError("cannot add " + name + ": " + ArchiveError(za));
        const auto at = static_cast<zip_uint64_t>(index);
        // This must be the same stamp that the source reports, or the password check byte and the
        // entry header would disagree.
        bool ok = zip_file_set_mtime(za, at, stamp, 0) == 0;
        // Folder entries carry no data, so compression and encryption apply to files alone. With
        // an empty password the files stay unencrypted.
        if (!fs::is_directory(path)) {
            ok = ok && zip_set_file_compression(za, at, level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                                static_cast<zip_uint32_t>(level)) == 0;
            if (!password.empty())
                ok = ok && zip_file_set_encryption(za, at, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0;
        }
        if (!ok) throw ZipError("cannot set up entry " + name + ": " + ArchiveError(za));
    }
    // The queued files are read, compressed and written during this call, so most write errors
    // surface here.
    archive.Close();
    return true;
}

std::optional<fs::path> ZipHelper::CreateExtractPath(const std::string& extractFolder,
                                                     std::string_view extractFile) {
    std::string name(extractFile);
    // Drops everything through the first backslash: "\Player\a.json" becomes "Player\a.json", and
    // the later replace turns that into "Player/a.json".
    if (const auto slash = name.find('\\'); slash != std::string::npos) name.erase(0, slash + 1);
    while (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        name.erase(0, 1);
    std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path relative(name);
    // A rooted path has to be refused before the join below, because appending an absolute path
    // with "/" replaces the left side.
    if (name.empty() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    // Refuses ".." anywhere in the name, even where the path as a whole would stay inside.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    const fs::path root = fs::path(extractFolder).lexically_normal();
    const fs::path target = (root / relative).lexically_normal();
    const fs::path inside = target.lexically_relative(root);
    // The result must lie strictly below root: a name such as "." resolves to root itself, which
    // cannot be written as a file.
    if (inside.empty() || *inside.begin() == ".." || inside == ".") return std::nullopt;
    return target;
}

bool ZipHelper::Extract(const std::string& zipFile, const std::string& extractFolder,
                        const std::string& password) {
    if (!fs::is_regular_file(zipFile)) return false;
    fs::create_directories(extractFolder);
    Archive archive(zipFile, ZIP_RDONLY);
    zip_t* za = archive.get();
    // The default password is used for every encrypted entry opened afterwards, so it has to be
    // set before the loop.
    if (!password.empty() && zip_set_default_password(za, password.c_str()) != 0)
        throw ZipError("cannot use the password: " + ArchiveError(za));

    // Unpacked bytes of all entries together, counted as they are read rather than taken from the
    // sizes the archive declares.
    std::uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
        if (!raw) throw ZipError("damaged archive: " + ArchiveError(za));
        const std::string name = raw;
        // Folder entries are passed over. Parents are created as files need them, so an empty
        // folder in the archive is not recreated.
        if (name.ends_with('/')) continue;
        const auto target = CreateExtractPath(extractFolder, name);
        // These checks come before create_directories, which would otherwise make folders through
        // a link.
        if (!target || IsLinkEntry(za, index) ||
            !FollowsNoLink(fs::path(extractFolder).lexically_normal(), *target)) {
            LogWarning("skipped archive entry outside the save folder: {}", name);
            continue;
        }
        fs::create_directories(target->parent_path());

        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(za, index, 0), &zip_fclose);
        if (!entry) throw ZipError("cannot open entry " + name + ": " + ArchiveError(za));
        std::string content;
        std::array<char, 4096> buffer{};
        for (;;) {
            const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
            if (got < 0) throw ZipError("cannot read entry " + name + ": " + zip_file_strerror(entry.get()));
            if (got == 0) break;
            total += static_cast<std::uint64_t>(got);
            // Checked before the append, so the content held in memory stays within the limit.
            // Files restored from earlier entries remain in place when this throws.
            if (total > kMaxExtractBytes) throw ZipError("the archive unpacks to more than 64 MiB");
            content.append(buffer.data(), static_cast<std::size_t>(got));
        }
        // Each file is restored whole or not at all; a link in its place is replaced, not followed.
        std::string error;
        if (!ReplaceFileContent(*target, content, &error)) throw ZipError(error);
    }
    archive.Close();
    return true;
}

}  // namespace dt
