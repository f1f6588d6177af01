/*
 * Wraps Qt's services in functions that take and return standard strings, converted by ToQt and
 * FromQt. Reading a packed text, checking that it exists and setting the icon share ResourceFile,
 * so they resolve a path alike, while ResourceFolder lists a folder directly. The clipboard, icon
 * and font calls need a QGuiApplication to exist first. DeviceId and DataFolderLock both use the
 * data folder, but only the lock creates it.
 */
#include "engine/Platform.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

#include "base/Log.h"
#include "engine/QtBridge.h"

namespace dt {

namespace {
Q_LOGGING_CATEGORY(logInfo, "dt.info")
Q_LOGGING_CATEGORY(logWarning, "dt.warning")
Q_LOGGING_CATEGORY(logError, "dt.error")

constexpr char kTypeFaceFolder[] = "/usr/share/fonts/truetype/lxgw-wenkai/";
constexpr char kTypeFaceFamily[] = "LXGW WenKai";
}  // namespace

std::string DefaultDataFolder() {
    // Qt builds this path from the organisation and application names, so these must be set before
    // the call.
    return FromQt(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string ClipboardText() {
    return FromQt(QGuiApplication::clipboard()->text());
}

bool OpenWebPage(std::string_view url) {
    // Strict mode makes a malformed address invalid instead of repairing it. Text without a
    // scheme, such as a bare host name, parses as a relative address and is turned down before the
    // desktop is asked.
    const QUrl address(ToQt(url), QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty()) return false;
    return QDesktopServices::openUrl(address);
}

std::string DeviceId(const std::string& dataFolder) {
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty()) {
        // No machine id (some containers): one made up once and kept with the saves.
        QFile kept(QDir(ToQt(dataFolder)).filePath(QStringLiteral("device-id")));
        // Trimmed, so that a line break after the kept id does not change the hash. A missing or
        // blank file leaves it empty, which leads to a new id.
        if (kept.open(QIODevice::ReadOnly)) machine = kept.readAll().trimmed();
        if (machine.isEmpty()) {
            machine = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
            if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate)) kept.write(machine);
        }
    }
    // Hashed with the game's name, so that the id says nothing of the machine to the server.
    return QCryptographicHash::hash(machine + "dreamtrail", QCryptographicHash::Sha1).toHex().toStdString();
}

namespace {
// The exact name wins, then .txt, then .json: "ZH_CN" becomes ":/assets/ZH_CN.txt" when only that
// file exists. An empty string means that none was found.
QString ResourceFile(std::string_view path) {
    QString base = QStringLiteral(":/assets/") + ToQt(path);
    if (QFile::exists(base)) return base;
    for (const char* extension : {".txt", ".json"})
        if (QFile::exists(base + QLatin1String(extension))) return base + QLatin1String(extension);
    return {};
}
}  // namespace

std::optional<std::string> LoadResourceText(std::string_view path) {
    const QString file = ResourceFile(path);
    if (file.isEmpty()) return std::nullopt;
    QFile resource(file);
    if (!resource.open(QIODevice::ReadOnly)) return std::nullopt;
    return resource.readAll().toStdString();
}

bool ResourceExists(std::string_view path) {
    return !ResourceFile(path).isEmpty();
}

std::vector<std::string> ResourceFolder(std::string_view path) {
    const std::string folder(path);
    std::vector<std::string> files;
    // Subfolders are left out. The folder stays in front of each name, so Item3.json in "Items"
    // gives "Items/Item3.json", which LoadResourceText takes as it is.
    for (const QString& name :
         QDir(QStringLiteral(":/assets/") + ToQt(folder)).entryList(QDir::Files, QDir::Name))
        files.push_back(folder + "/" + FromQt(name));
    return files;
}

void SetAppIcon(std::string_view path) {
    const QString file = ResourceFile(path);
    if (file.isEmpty()) return LogWarning("no app icon at {}", path);
    QGuiApplication::setWindowIcon(QIcon(file));
}

std::string LoadTypeFace() {
    QString family;
    for (const char* face : {"LXGWWenKai-Regular.ttf", "LXGWWenKai-Bold.ttf"}) {
        const int id =
            QFontDatabase::addApplicationFont(QLatin1String(kTypeFaceFolder) + QLatin1String(face));
        // Both faces are registered, but the first that loads supplies the family name. A failed
        // load gives -1, and value(0) turns an empty list into an empty string, so the fallback
        // below still applies.
        if (id >= 0 && family.isEmpty()) family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    if (family.isEmpty()) {
        // Not at the usual place: the font system may still know it by name.
        family = QLatin1String(kTypeFaceFamily);
        LogWarning("the type face was not found in {}; asking for it by name", kTypeFaceFolder);
    }
    QFont font(family);
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
    return FromQt(family);
}

void RouteLogToQt() {
    SetLogSink([](LogLevel level, std::string_view text) {
        const QString line = ToQt(text);
        switch (level) {
            case LogLevel::Info:
                // Without noquote Qt would put the line in quotation marks and escape special
                // characters.
                qCInfo(logInfo).noquote() << line;
                break;
            case LogLevel::Warning:
                qCWarning(logWarning).noquote() << line;
                break;
            case LogLevel::Error:
                qCCritical(logError).noquote() << line;
                break;
        }
    });
}

struct DataFolderLock::Impl {
    explicit Impl(const QString& file) : lock(file) {}
    QLockFile lock;
    bool held = false;
};

DataFolderLock::DataFolderLock(const std::string& dataFolder) {
    // Comes first because QLockFile creates its file but not the folders above it.
    QDir().mkpath(ToQt(dataFolder));
    impl_ = std::make_unique<Impl>(QDir(ToQt(dataFolder)).filePath(QStringLiteral(".lock")));
    // A lock whose process is gone is stale whatever its age; a live one is never taken over.
    impl_->lock.setStaleLockTime(0);
    // Zero means one try without waiting, so a second copy learns at once that the folder is
    // taken.
    impl_->held = impl_->lock.tryLock(0);
}

// Defined here because unique_ptr needs the complete Impl to destroy it; QLockFile then releases a
// lock it holds.
DataFolderLock::~DataFolderLock() = default;

bool DataFolderLock::Held() const {
    return impl_->held;
}

bool DataFolderLock::HeldByAnother() const {
    return !impl_->held && impl_->lock.error() == QLockFile::LockFailedError;
}

}  // namespace dt
