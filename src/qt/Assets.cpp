/*
 * Turns bitmap resources into pictures of palette indices, and those into the images, icon and
 * cursor that Qt shows. A resource that cannot be opened or decoded raises an exception.
 */
#include "qt/Assets.h"

#include "core/Palette.h"

#include <QBitmap>
#include <QFile>
#include <QPixmap>
#include <span>
#include <stdexcept>

namespace pq {

namespace {

// Entries must stay in palette order, since a pixel's value is its position in this table.
QList<QRgb> vgaColourTable() {
    QList<QRgb> table;
    for (const Rgb& c : vgaPalette) {
        table << qRgb(c.r, c.g, c.b);
    }
    return table;
}

} // namespace

Picture loadPicture(const QString& name) {
    QFile file(QStringLiteral(":/assets/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("missing resource " + name.toStdString());
    }
    const QByteArray bytes = file.readAll();
    auto picture = decodeBmp4(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
    if (!picture) {
        throw std::runtime_error("unreadable resource " + name.toStdString());
    }
    return std::move(*picture);
}

QImage toImage(const Picture& picture) {
    // The constructor takes the pixels in place, so picture must outlive any image still using
    // them. The fourth argument is the bytes per row: rows lie end to end, where Qt would
    // otherwise expect each padded to a multiple of four.
    QImage image(picture.pixels.data(), picture.width, picture.height, picture.width,
                 QImage::Format_Indexed8);
    image.setColorTable(vgaColourTable());
    return image;
}

QColor paletteColour(std::uint8_t index) {
    const Rgb& c = vgaPalette[index];
    return {c.r, c.g, c.b};
}

// The temporary picture lasts until the conversion has made pixels of its own.
QImage loadImage(const QString& name) {
    // In the screen's own format, so that painting it is a plain copy.
    return toImage(loadPicture(name)).convertToFormat(QImage::Format_RGB32);
}

QIcon programIcon() {
    return QIcon(QPixmap::fromImage(loadImage(QStringLiteral("icon.bmp"))));
}

QCursor handCursor() {
    // Magenta marks the pixels around the hand.
    QPixmap pixmap = QPixmap::fromImage(loadImage(QStringLiteral("cursor.bmp")));
    pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
    // 12, 1 is the hot spot, counted from the picture's top left.
    return QCursor(pixmap, 12, 1);
}

} // namespace pq
