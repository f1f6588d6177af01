/*
 * Checks that ZipHelper packs the save folders into a password-protected archive and unpacks it
 * again. Archives made by Compress are read back both by Extract and by the unzip command, which
 * must be installed, while WriteArchive builds archives through libzip directly to give Extract
 * entry names, links and sizes of the test's choosing. Each test works in its own temporary
 * folder.
 */
#include "records/ZipHelper.h"

#include <sys/stat.h>
#include <zip.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestFolder.h"
#include "base/Clock.h"
#include "records/Utils.h"

namespace dt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "cloud-pass-18chars";

void Put(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A file that cannot be opened gives an empty string, so comparing with expected content also
// fails when the file is missing.
std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A small save folder: every listed folder, sub-folders under /Item and /Skill, and one
// interrupted write that must stay out of the archive.
void MakeSaveFolder(const fs::path& d) {
    // The listed names start with a slash, so they are appended as strings; joining them with the
    // path operator would discard d.
    for (const std::string& folder : ZipHelper::SaveFolders())
        fs::create_directories(d.string() + folder);
    Put(d / "Player/Player.json", "cGxheWVy");
    Put(d / "Item/EquipItem/Equips.json", "ZXF1aXBz");
    Put(d / "Item/PropItem/Item901.json", std::string(5000, 'x'));
    // Stays empty, to show that a sub-folder without files still gets its own archive entry.
    fs::create_directories(d / "Item/RingItem");
    Put(d / "Skill/Skill/DoubleAttack1.json", "c2tpbGw=");
    Put(d / "Player/CountManager.json.partial", "half");
}

// With link set, the entry is stored as a symbolic link and data is the target it points to.
struct Entry {
    std::string name;
    std::string data;
    bool link = false;
};

// Returns void because the ASSERT macros leave the function with a plain return; a failure here
// ends this helper, not the calling test.
void WriteArchive(const fs::path& path, const std::vector<Entry>& entries) {
    int code = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    std::vector<std::string> keep;
    // libzip keeps pointers into these strings and reads them only in zip_close. Reserving up
    // front prevents a reallocation that would move them, and keep has to live until the archive
    // is closed.
    keep.reserve(entries.size());
    for (const Entry& e : entries) {
        keep.push_back(e.data);
        zip_source_t* source = zip_source_buffer(za, keep.back().data(), keep.back().size(), 0);
        const zip_int64_t index = zip_file_add(za, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << e.name;
        zip_file_set_encryption(za, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE, kPassword);
        // For Unix entries the file mode sits in the upper 16 bits of the external attributes,
        // hence the shift.
        if (e.link)
            zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    // The entries are read, encrypted and written here, so errors in them may surface only now.
    ASSERT_EQ(zip_close(za), 0);
}

TEST(ZipHelper, ArchiveRoundTripsAndUnzipReadsIt) {
    testing::TestFolder folder;
    const fs::path d = folder.path() / "data";
    MakeSaveFolder(d);
    // The folder "out" does not exist yet; Compress has to create it.
    const std::string zip = (folder.path() / "out/13800000000.zip").string();
    ASSERT_TRUE(ZipHelper::Compress(d.string(), zip, 9, kPassword));

    // unzip sees the names without the leading "/", folders first within each save folder, no
    // interrupted write, and decrypts with the password.
    const std::string list = (folder.path() / "list.txt").string();
    ASSERT_EQ(std::system(("unzip -Z1 '" + zip + "' > '" + list + "'").c_str()), 0);
    // Save folders get no entry of their own, so those without content leave no trace in the list,
    // while RingItem appears although it is empty.
    EXPECT_EQ(
        Get(list),
        "Item/EquipItem/\nItem/PropItem/\nItem/RingItem/\nItem/EquipItem/Equips.json\n"
        "Item/PropItem/Item901.json\nPlayer/Player.json\nSkill/Skill/\nSkill/Skill/DoubleAttack1.json\n");
    const fs::path byUnzip = folder.path() / "unzipped";
    ASSERT_EQ(std::system(("unzip -qq -P '" + std::string(kPassword) + "' '" + zip + "' -d '" +
                           byUnzip.string() + "'")
                              .c_str()),
              0);
    EXPECT_EQ(Get(byUnzip / "Item/PropItem/Item901.json"), std::string(5000, 'x'));
    // The -o option overwrites without asking; the files from the first run are still there, and a
    // prompt could block the test.
    EXPECT_NE(std::system(
                  ("unzip -qq -o -P wrong '" + zip + "' -d '" + byUnzip.string() + "' 2>/dev/null").c_str()),
              0);

    // A restore into an emptied folder brings every file back at its place.
    for (const std::string& name : ZipHelper::SaveFolders())
        Utils::DeleteDir(d.string() + name);
    ASSERT_TRUE(ZipHelper::Extract(zip, d.string(), kPassword));
    EXPECT_EQ(Get(d / "Player/Player.json"), "cGxheWVy");
    EXPECT_EQ(Get(d / "Item/EquipItem/Equips.json"), "ZXF1aXBz");
    EXPECT_EQ(Get(d / "Skill/Skill/DoubleAttack1.json"), "c2tpbGw=");
    EXPECT_FALSE(fs::exists(d / "Player/CountManager.json.partial"));

    // A wrong password raises ZipError, unlike a missing archive, for which Extract returns false.
    EXPECT_THROW(ZipHelper::Extract(zip, d.string(), "wrong password"), ZipError);
}

// Traditional ZIP encryption can take its password check byte from an entry's modification time.
// If the time used while encrypting differed from the one stored in the header, the right password
// would be refused, so file time, packing time and real time are set far apart here.
TEST(ZipHelper, OldFilesPackedAtAnotherTimeStillOpenWithThePassword) {
    testing::TestFolder folder;
    const fs::path d = folder.path() / "data";
    MakeSaveFolder(d);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    for (const auto& entry : fs::recursive_directory_iterator(d))
        if (entry.is_regular_file()) fs::last_write_time(entry.path(), old);
    const ManualClock packedAt(1'767'000'000'000);  // a moment far from both file and real time
    const std::string zip = (folder.path() / "13800000000.zip").string();
    ASSERT_TRUE(ZipHelper::Compress(d.string(), zip, 9, kPassword, packedAt));

    const fs::path byUnzip = folder.path() / "unzipped";
    ASSERT_EQ(std::system(("unzip -qq -P '" + std::string(kPassword) + "' '" + zip + "' -d '" +
                           byUnzip.string() + "'")
                              .c_str()),
              0);
    EXPECT_EQ(Get(byUnzip / "Item/PropItem/Item901.json"), std::string(5000, 'x'));
    // A second, empty folder shows that Extract reads the archive by itself, not only the unzip
    // command.
    const fs::path restored = folder.path() / "restored";
    fs::create_directories(restored);
    ASSERT_TRUE(ZipHelper::Extract(zip, restored.string(), kPassword));
    EXPECT_EQ(Get(restored / "Player/Player.json"), "cGxheWVy");
}

TEST(ZipHelper, MissingInputsAndFolders) {
    testing::TestFolder folder;
    // A missing source folder and a missing archive are reported as false, not by an exception.
    EXPECT_FALSE(
        ZipHelper::Compress((folder.path() / "none").string(), (folder.path() / "a.zip").string(), 9, "p"));
    EXPECT_FALSE(ZipHelper::Extract((folder.path() / "none.zip").string(), folder.str(), "p"));
    // Only one of the save folders exists. An incomplete save must raise ZipError, and no archive
    // may remain at the target path.
    fs::create_directories(folder.path() / "d/Player");
    EXPECT_THROW(
        ZipHelper::Compress((folder.path() / "d").string(), (folder.path() / "a.zip").string(), 9, "p"),
        ZipError);
    EXPECT_FALSE(fs::exists(folder.path() / "a.zip"));
}

TEST(ZipHelper, ExtractionStaysInsideTheFolder) {
    testing::TestFolder folder;
    const fs::path d = folder.path() / "data";
    const fs::path zip = folder.path() / "evil.zip";
    // Two entries belong inside the folder, with and without a leading slash. Two climb out, one
    // at once and one after first entering Item, and the last is a link.
    WriteArchive(zip, {{"/Player/Player.json", "slash"},
                       {"Title/Title.json", "plain"},
                       {"../outside.json", "climb"},
                       {"Item/../../outside2.json", "climb"},
                       {"Maps/link.json", "/etc/passwd", true}});
    // Refused entries are skipped and the rest is still unpacked, so the call as a whole succeeds.
    ASSERT_TRUE(ZipHelper::Extract(zip.string(), d.string(), kPassword));
    EXPECT_EQ(Get(d / "Player/Player.json"), "slash");
    EXPECT_EQ(Get(d / "Title/Title.json"), "plain");
    EXPECT_FALSE(fs::exists(folder.path() / "outside.json"));
    EXPECT_FALSE(fs::exists(folder.path() / "outside2.json"));
    // symlink_status looks at the link itself; a plain exists would follow it and report on its
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(d / "Maps/link.json")));

    const std::string root = d.string();
    EXPECT_EQ(ZipHelper::CreateExtractPath(root, "/Player/Player.json"), d / "Player/Player.json");
    // The literal stands for two backslashes; leading separators of either kind are dropped before
    // the name is joined to the root.
    EXPECT_EQ(ZipHelper::CreateExtractPath(root, "\\\\Player/Player.json"), d / "Player/Player.json");
    EXPECT_EQ(ZipHelper::CreateExtractPath(root, ".."), std::nullopt);
    // Traced step by step: a goes down one level, the dot stays, the first pair of dots returns to
    // the root and the second leaves it.
    EXPECT_EQ(ZipHelper::CreateExtractPath(root, "a/./../.."), std::nullopt);
}

TEST(ZipHelper, ExtractionStopsAtTheSizeLimit) {
    testing::TestFolder folder;
    const fs::path zip = folder.path() / "big.zip";
    // The entries unpack to 40 MiB and 30 MiB. The larger one passes alone and the smaller one
    // then fails, so the limit applies to the running total and lies below 70 MiB.
    WriteArchive(
        zip, {{"Item/a.json", std::string(40 << 20, '\0')}, {"Item/b.json", std::string(30 << 20, '\0')}});
    const fs::path d = folder.path() / "data";
    EXPECT_THROW(ZipHelper::Extract(zip.string(), d.string(), kPassword), ZipError);
    // What was unpacked before the limit stays on disk, so a caller has to clear the target folder
    // itself after a ZipError; the entry that crossed the limit leaves no file.
    EXPECT_EQ(fs::file_size(d / "Item/a.json"), 40U << 20);
    EXPECT_FALSE(fs::exists(d / "Item/b.json"));
}

}  // namespace
}  // namespace dt
