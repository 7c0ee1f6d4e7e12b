/*
 * Installs the game's fonts and hands back a function that measures a clue's width in pixels.
 */
#include "ClueWidth.h"

#include "fonts/GameFont.h"

#include <QFontMetrics>
#include <QString>

namespace pq::wordlist {

std::optional<ClueWidth> gameClueWidth(std::string& error) {
    const QString missing = installGameFonts();
    if (!missing.isEmpty()) {
        error = missing.toStdString();
        return std::nullopt;
    }
    // The closure owns its copy of the metrics, made once for every clue.
    return [metrics = QFontMetrics(clueFont())](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
}

} // namespace pq::wordlist
