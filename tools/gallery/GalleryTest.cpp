// Runs the gallery into a fresh folder at a small size: every screen that it walks is pictured,
// no picture is blank, and no layout warned.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

// Every screen and pop-up that the walk reaches, by file name, in the order of the walk.
// clang-format off
const std::vector<std::string> kExpected = {
    "splash", "agreement", "privacy", "naming", "loading", "story", "welcome", "guide", "notice", "home",
    "map", "chapter-quest", "sweep", "auto-sale", "stage", "dungeons", "ladder", "bosses",
    "bosses-other", "fight", "victory", "drop-detail", "defeat", "bag-equipment", "item-detail",
    "upgrade-bag", "toast", "bag-props", "prop-detail", "bag-companions", "confirm-release",
    "companion-rank-up", "bag-fragments", "character", "worn-detail", "upgrade-worn", "worn-refine",
    "rebirth", "crafting", "shop", "exchange-tasks", "exchange-souls", "skills", "skill-builder",
    "skill-rename", "skill-reset", "more", "titles", "tasks", "dialog", "lottery", "lottery-draw",
    "home-panel", "bonuses", "account", "code", "bought", "help", "about", "thanks", "video-offer", "video", "message",
};
// clang-format on

// Whether the picture holds more than one colour.
bool Drawn(const QImage& image) {
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return true;
    return false;
}

TEST(Gallery, PicturesEveryScreenWithoutAWarning) {
    const QTemporaryDir out;
    QProcess gallery;
    gallery.start(QStringLiteral(DT_GALLERY), {"--out", out.path(), "--size", "480x270"});
    ASSERT_TRUE(gallery.waitForFinished(600'000));
    const QString errors = QString::fromUtf8(gallery.readAllStandardError());
    EXPECT_EQ(gallery.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QLatin1String("QML warning"))) << errors.toStdString();

    std::vector<std::string> printed;
    for (const QString& line :
         QString::fromUtf8(gallery.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        printed.push_back(line.chopped(4).toStdString());
    EXPECT_EQ(printed, kExpected);
    for (const std::string& name : kExpected) {
        const QImage picture(QDir(out.path()).filePath(QString::fromStdString(name) + ".png"));
        EXPECT_EQ(picture.size(), QSize(480, 270)) << name;
        EXPECT_TRUE(Drawn(picture)) << name;
    }
}

}  // namespace
