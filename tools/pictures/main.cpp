// Draws every picture of the game and writes them as 4-bit BMPs into one folder:
//   make-pictures <folder>
// The output depends only on this program and the font files it names, so the same
// bytes come out on every run.

#include "Bmp.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    // Nothing is shown; the offscreen platform keeps the display out of the result.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    try {
        if (!folder.exists() && !QDir().mkpath(folder.path())) {
            throw std::runtime_error("cannot create " + folder.path().toStdString());
        }
        std::vector<std::pair<QString, QImage>> pictures = {
            {"glyphs.bmp", makeGlyphStrip()}, {"ratings.bmp", makeRatingStrip()},
            {"notepad.bmp", makeNotepad()},   {"icon.bmp", makeIcon()},
            {"cursor.bmp", makeHandCursor()},
        };
        const std::array<QImage, 5> show = makeShowPictures();
        for (std::size_t i = 0; i < show.size(); ++i) {
            pictures.emplace_back(QString("show-%1.bmp").arg(i + 1), show[i]);
        }
        for (const auto& [name, picture] : pictures) {
            writeFile(folder.filePath(name), encodeBmp4(picture, name));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
