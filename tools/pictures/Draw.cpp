/*
 * Draws and edits pictures pixel by pixel with hard edges, so that no blended colours appear.
 * Several functions pass masks around: RGB32 images in which pure white marks ink and the rest is
 * black. inkMask makes one from a path and enclosed makes one from a picture's outline; grown
 * widens a mask, inkBounds measures it and paintMask stamps it onto a picture in one colour.
 */
#include "Draw.h"

#include <cstdlib>
#include <vector>

namespace {

// Holds each threshold from 0 to 15 once, so a level of 0 selects no pixel of a 4 by 4 tile and 16
// selects all of them.
constexpr int Bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

} // namespace

QImage newPicture(int width, int height, QRgb background) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(background);
    return picture;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A pen of width 0 draws lines one pixel wide whatever the painter's scale.
    painter.setPen(QPen(Qt::black, 0));
}

QImage inkMask(const QPainterPath& path, QSize size, const QRect& clip) {
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    prepare(painter);
    painter.setClipRect(clip);
    // This must follow prepare(), which sets a pen; with an outline the ink would reach beyond the
    // filled shape.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    return mask;
}

// A mask without ink gives a null rectangle.
QRect inkBounds(const QImage& mask) {
    QRect bounds;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.pixel(x, y) == 0xffffffff) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

void paintMask(QImage& picture, const QImage& mask, QRgb colour, QPoint offset) {
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QPoint at = offset + QPoint(x, y);
            if (mask.pixel(x, y) == 0xffffffff && picture.rect().contains(at)) {
                picture.setPixel(at, colour);
            }
        }
    }
}

// Reads the old mask and writes to a new one, so ink spreads by exactly one pixel, diagonals
// included: a single dot becomes a 3 by 3 block. Growing in place would spread the new pixels
// again.
QImage grown(const QImage& mask) {
    QImage out(mask.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.pixel(x, y) != 0xffffffff) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (out.rect().contains(x + dx, y + dy)) {
                        out.setPixel(x + dx, y + dy, 0xffffffff);
                    }
                }
            }
        }
    }
    return out;
}

// Level 4 gives colour b to the 4 pixels in 16 whose threshold is 0 to 3.
QRgb dithered(int x, int y, int level, QRgb a, QRgb b) {
    return Bayer4[y & 3][x & 3] < level ? b : a;
}

void ditherBlend(QImage& picture, const QRect& rect, QRgb top, QRgb bottom) {
    const QRect area = rect & picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The level is taken from the whole rectangle, not the clipped area, so clipping doesn't
        // shift the blend. With 17 rows, row 8 gets level 8, an even mix, and row 16 gets level
        // 16, all bottom colour. A single row stays in the top colour, which avoids dividing by
        // zero.
        const int level = rect.height() <= 1 ? 0 : (y - rect.top()) * 16 / (rect.height() - 1);
        for (int x = area.left(); x <= area.right(); ++x) {
            picture.setPixel(x, y, dithered(x, y, level, top, bottom));
        }
    }
}

void fillOutlined(QPainter& painter, const QPainterPath& path, QRgb fill, QRgb outline) {
    painter.setPen(QPen(QColor(outline), 0));
    painter.setBrush(QColor(fill));
    painter.drawPath(path);
}

// The last transform added acts on the points first: the path moves to the origin, is scaled, then
// moves to the target. Its bounds must have some width and height, as both are divisors.
QPainterPath fitted(const QPainterPath& path, const QRectF& target) {
    const QRectF from = path.boundingRect();
    QTransform transform;
    transform.translate(target.left(), target.top());
    transform.scale(target.width() / from.width(), target.height() / from.height());
    transform.translate(-from.left(), -from.top());
    return transform.map(path);
}

// Bresenham's method in whole numbers, both ends included; equal ends give one pixel. From (0, 0)
// to (3, 1) the error starts at 3 - 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
std::vector<QPoint> linePixels(QPoint from, QPoint to) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    std::vector<QPoint> pixels{from};
    QPoint at = from;
    while (at != to) {
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += sy;
        }
        pixels.push_back(at);
    }
    return pixels;
}

void plotLine(QImage& picture, QPoint from, QPoint to, QRgb colour) {
    for (const QPoint& at : linePixels(from, to)) {
        if (picture.rect().contains(at)) {
            picture.setPixel(at, colour);
        }
    }
}

// Floods the background inward from the border; background pixels the flood never reaches are
// enclosed and turn white in the mask.
QImage enclosed(const QImage& picture, QRgb background) {
    const int width = picture.width();
    const auto isBackground = [&](QPoint at) {
        // pixel() reports an RGB32 picture as fully opaque, so the alpha bits are set here to let
        // a colour given without them match.
        return picture.pixel(at) == (background | 0xff000000);
    };
    std::vector<bool> outside(std::size_t(width * picture.height()), false);
    std::vector<QPoint> pending;
    for (int x = 0; x < width; ++x) {
        pending.insert(pending.end(), {QPoint(x, 0), QPoint(x, picture.height() - 1)});
    }
    for (int y = 0; y < picture.height(); ++y) {
        pending.insert(pending.end(), {QPoint(0, y), QPoint(width - 1, y)});
    }
    while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        // Points are tested when taken from the list, so ones outside the picture or added twice
        // may be put there freely. The bounds test must come first, since it protects the index.
        if (!picture.rect().contains(at) || outside[std::size_t(at.y() * width + at.x())] ||
            !isBackground(at)) {
            continue;
        }
        outside[std::size_t(at.y() * width + at.x())] = true;
        // Only the four straight neighbours are followed, so the flood can't slip through a
        // diagonal one-pixel line such as plotLine draws.
        pending.insert(pending.end(), {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1),
                                       at - QPoint(0, 1)});
    }
    QImage mask(picture.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (isBackground({x, y}) && !outside[std::size_t(y * width + x)]) {
                mask.setPixel(x, y, 0xffffffff);
            }
        }
    }
    return mask;
}
