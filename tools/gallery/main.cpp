// The gallery: a picture of every screen and pop-up of the game, for a look by eye.
//
//     gallery --out DIR [--size 1280x720]
//
// It plays a new player's first launch, then writes a lived-in save over that folder and walks
// every screen from home by taps, as the tests' driver does: off screen, in game time, on a
// clock that stands at one moment of the year, with the stand-in server. Each picture's name is
// printed as it is saved. The exit status is 0 when every screen was reached and no layout
// warned.

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "LivedIn.h"
#include "Tour.h"
#include "app/Servers.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "records/FileUtils.h"
#include "support/Driver.h"

namespace {

// 2026-06-20 09:30 UTC: a Saturday morning, far from midnight.
constexpr std::int64_t kMorning = 1'781'947'800'000;
constexpr std::uint64_t kSeed = 20260620;

struct Options {
    std::string out;
    int width = 1280;
    int height = 720;
};

bool Parse(int argc, char* argv[], Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out") {
            options.out = argv[i + 1];
        } else if (flag == "--size") {
            if (std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) != 2 ||
                options.width < 96 || options.height < 54)
                return false;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.out.empty();
}

// The driver, ended before its warnings are taken, so that those of the way out count too.
class GalleryDriver : public dt::test::Driver {
public:
    GalleryDriver(Options options, std::vector<std::string>& warnings)
        : Driver(std::move(options)), warnings_(warnings) {}
    ~GalleryDriver() override {
        Stop();
        for (std::string& warning : TakeQmlWarnings())
            warnings_.push_back(std::move(warning));
    }

private:
    std::vector<std::string>& warnings_;
};

class Gallery {
public:
    Gallery(const Options& options, const std::string& folder) : options_(options), folder_(folder) {}

    // One launch of the game on the folder, walked by `walk`. Each launch has a seed of its own:
    // a seed used again would deal the same codes to new pieces as to those in the bag.
    void Launch(void (dt::gallery::Tour::*walk)(), std::uint64_t seed) {
        GalleryDriver driver(
            {
                .dataFolder = folder_,
                .game = {.clock = &clock_, .seed = seed},
                .onFrame =
                    [this](float seconds) { clock_.Advance(static_cast<std::int64_t>(seconds * 1000)); },
            },
            warnings_);
        driver.Game().Window().resize(options_.width, options_.height);
        dt::gallery::Tour tour(driver, options_.out);
        (tour.*walk)();
        for (const std::string& failure : tour.Failures())
            failures_.push_back(failure);
    }

    dt::ManualClock& Clock() { return clock_; }
    int Report() const {
        for (const std::string& warning : warnings_)
            std::fprintf(stderr, "gallery: QML warning: %s\n", warning.c_str());
        return failures_.empty() && warnings_.empty() ? 0 : 1;
    }

private:
    const Options& options_;
    std::string folder_;
    dt::ManualClock clock_{kMorning};
    std::vector<std::string> failures_;
    std::vector<std::string> warnings_;
};

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: gallery --out DIR [--size WIDTHxHEIGHT]\n");
        return 2;
    }
    if (!QDir().mkpath(QString::fromStdString(options.out))) {
        std::fprintf(stderr, "gallery: cannot make %s\n", options.out.c_str());
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("dreamtrail"));
    // The game's running commentary would bury the picture names; its warnings are kept.
    dt::SetLogSink([](dt::LogLevel level, std::string_view text) {
        if (level != dt::LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });

    // A folder with Chinese characters and a space, as the tests' own.
    const QTemporaryDir temporary(QDir::tempPath() + QStringLiteral("/踏梦 画廊-XXXXXX"));
    const std::string folder = temporary.path().toStdString();
    Gallery gallery(options, folder);
    const std::unique_ptr<dt::standin::Server> standIn = dt::StartStandInIfNeeded(folder, gallery.Clock());
    gallery.Launch(&dt::gallery::Tour::FirstRun, kSeed);
    try {
        dt::gallery::WriteLivedIn(folder, gallery.Clock(), kSeed + 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gallery: the lived-in save: %s\n", error.what());
        return 1;
    }
    gallery.Launch(&dt::gallery::Tour::LivedIn, kSeed + 2);

    // Last, a record that cannot be read.
    const std::string titles = dt::FileUtils(folder).titlePath + "/Title.json";
    FILE* damaged = std::fopen(titles.c_str(), "wb");
    if (!damaged || std::fputs("not a save", damaged) < 0 || std::fclose(damaged) != 0) {
        std::fprintf(stderr, "gallery: cannot damage %s\n", titles.c_str());
        return 1;
    }
    gallery.Launch(&dt::gallery::Tour::UnreadableSave, kSeed + 3);
    return gallery.Report();
}
