/*
 * Registers the two font files with Qt and builds the game's fonts from their family.
 * installGameFonts() has to run first, once the application object exists, because windowFont()
 * merely names the family.
 */
#include "fonts/GameFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace pq {

namespace {
constexpr const char* regularFile = "/usr/share/fonts/truetype/paratype/PTN57F.ttf";
constexpr const char* boldFile = "/usr/share/fonts/truetype/paratype/PTN77F.ttf";
constexpr const char* family = "PT Sans Narrow";
// In pixels rather than points, so the size does not follow the screen's DPI.
constexpr int pixelSize = 12;
} // namespace

QString installGameFonts() {
    QStringList missing;
    for (const char* file : {regularFile, boldFile}) {
        // A negative id means failure; the loop goes on, so the message can name both files.
        if (QFontDatabase::addApplicationFont(QString::fromUtf8(file)) < 0) {
            missing << QString::fromUtf8(file);
        }
    }
    if (missing.isEmpty()) {
        return {};
    }
    return QStringLiteral("Fonte não encontrada: %1").arg(missing.join(QStringLiteral(", ")));
}

QFont windowFont() {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelSize);
    return font;
}

QFont clueFont() {
    QFont font = windowFont();
    font.setBold(true);
    return font;
}

} // namespace pq
