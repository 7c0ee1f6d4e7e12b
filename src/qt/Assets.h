#pragma once

#include "core/Picture.h"

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace pq {

// The pictures the windows carry, from the program's resources.
Picture loadPicture(const QString& name);
// A palette-index picture as an image that shares its pixels, for painting.
QImage toImage(const Picture& picture);
// A picture of the resources in the screen's format.
QImage loadImage(const QString& name);
QColor paletteColour(std::uint8_t index);
QIcon programIcon();
QCursor handCursor();

} // namespace pq
