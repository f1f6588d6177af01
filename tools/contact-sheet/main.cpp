// Renders SVG pictures onto one contact sheet, with their names, the way the game's own
// renderer draws them. Exits 1 when a picture does not parse, so it doubles as a check.
//
//   contact-sheet OUT.png SIZE FILE.svg...

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

// Lays the pictures out left to right, then down, in cells of SIZE plus an 8 pixel gap, with 16
// pixels under each for its name. A picture that fails is counted and the rest are still drawn, so
// one run reports them all.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: contact-sheet OUT.png SIZE FILE.svg...\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    const int count = argc - 3;
    // The factor 1.6 leans the sheet towards wide. Ten pictures give the root of 16, so 4 columns,
    // and the rounded-up division gives (10 + 3) / 4 = 3 rows.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 1.6))));
    const int rows = (count + columns - 1) / columns;
    const int label = 16;
    QImage sheet(columns * (size + 8), rows * (size + label + 8), QImage::Format_ARGB32);
    sheet.fill(QColor(0x8a, 0x8f, 0x98));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i + 3]);
        const int x = (i % columns) * (size + 8) + 4;
        const int y = (i / columns) * (size + label + 8) + 4;
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "does not render: %s\n", argv[i + 3]);
            ++failures;
            painter.fillRect(x, y, size, size, Qt::red);
        } else {
            QSizeF box = renderer.defaultSize();
            // Keeps the picture's shape: 200 by 100 at SIZE 64 becomes 64 by 32, centred 16 pixels
            // down.
            box.scale(size, size, Qt::KeepAspectRatio);
            renderer.render(&painter, QRectF(x + (size - box.width()) / 2, y + (size - box.height()) / 2,
                                             box.width(), box.height()));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y + size, size, label), Qt::AlignCenter, QFileInfo(path).baseName());
    }
    painter.end();
    sheet.save(QString::fromLocal8Bit(argv[1]));
    return failures > 0 ? 1 : 0;
}
