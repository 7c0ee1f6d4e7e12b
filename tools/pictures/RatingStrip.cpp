#include "Draw.h"
#include "Fonts.h"
#include "Palette.h"
#include "Pictures.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

// Each rating is a starburst with its word across it. The bursts and words fill
// exactly the rectangles below; the words are Nimbus Sans Bold (URW's Helvetica),
// whose proportions match the boxes with hardly any stretching.

namespace {

constexpr int PictureWidth = 200;
constexpr int PictureHeight = 64;

struct Rating {
    QString word;
    QRgb fill;
    QRect burst;
    QRect wordBox;
    int capHeight;
    int capTop;
    std::uint32_t seed;
};

const Rating Ratings[] = {
    {"Péssimo!", palette::Yellow, QRect(QPoint(9, 1), QPoint(177, 61)),
     QRect(QPoint(27, 17), QPoint(153, 38)), 22, 17, 11},
    {"Regular!", palette::Red, QRect(QPoint(12, 1), QPoint(179, 61)),
     QRect(QPoint(39, 19), QPoint(154, 46)), 22, 19, 23},
    {"Bom!", palette::Green, QRect(QPoint(24, 1), QPoint(174, 63)),
     QRect(QPoint(48, 16), QPoint(149, 46)), 31, 16, 37},
    {"Ótimo!", palette::Blue, QRect(QPoint(11, 0), QPoint(191, 63)),
     QRect(QPoint(37, 10), QPoint(167, 49)), 31, 19, 41},
};

// A rounded box (a superellipse) with spikes of uneven length and spacing, its extreme
// points exactly on the sides of box. Where the rim would come near the word, its
// valleys are pushed outwards until a clear band of fill keeps the two apart.
QPolygon burstOutline(const QRect& box, std::uint32_t seed, const QImage& keepClear) {
    Rng rng(seed);
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    constexpr double Roundness = 2.6;
    constexpr int Spikes = 30;
    const auto power = [](double v, double e) {
        return std::copysign(std::pow(std::abs(v), e), v);
    };
    std::vector<QPointF> points;
    for (int i = 0; i < 2 * Spikes; ++i) {
        const double t =
            (i + rng.between(-0.3, 0.3)) * std::numbers::pi / Spikes + std::numbers::pi / 2;
        const double depth = i % 2 == 0 ? rng.between(4.0, 9.0) : 0.0;
        const double x = (a - 6) * power(std::cos(t), 2 / Roundness);
        const double y = (b - 3) * power(std::sin(t), 2 / Roundness);
        // Outward normal of the rim at (x, y).
        const double nx = power(x / (a - 6), Roundness - 1) / (a - 6);
        const double ny = power(y / (b - 3), Roundness - 1) / (b - 3);
        const double n = std::hypot(nx, ny);
        points.emplace_back(x + depth * nx / n, y + depth * ny / n);
    }
    double minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
    for (const QPointF& p : points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    std::vector<QPointF> placed;
    for (const QPointF& p : points) {
        placed.emplace_back(
            box.left() + (p.x() - minX) / (maxX - minX) * (box.right() - box.left()),
            box.top() + (p.y() - minY) / (maxY - minY) * (box.bottom() - box.top()));
    }
    const QPointF centre = QRectF(box).center();
    const auto rounded = [&] {
        QPolygon polygon;
        for (const QPointF& p : placed) {
            polygon << QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
        }
        return polygon;
    };
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QPolygon polygon = rounded();
        bool clear = true;
        for (int k = 0; k < polygon.size(); ++k) {
            const int next = (k + 1) % int(polygon.size());
            const std::vector<QPoint> edge = linePixels(polygon[k], polygon[next]);
            if (std::any_of(edge.begin(), edge.end(),
                            [&](QPoint at) { return keepClear.pixel(at) == 0xffffffff; })) {
                clear = false;
                for (int valley : {k, next}) {
                    if (valley % 2 == 1) {
                        const QPointF out = placed[std::size_t(valley)] - centre;
                        QPointF moved =
                            placed[std::size_t(valley)] + out / std::hypot(out.x(), out.y());
                        moved.setX(std::clamp(moved.x(), double(box.left()), double(box.right())));
                        moved.setY(std::clamp(moved.y(), double(box.top()), double(box.bottom())));
                        placed[std::size_t(valley)] = moved;
                    }
                }
            }
        }
        if (clear) {
            return polygon;
        }
    }
    throw std::runtime_error("a rating burst cannot keep clear of its word");
}

// The word's ink: capitals capHeight high from capTop, stretched across the box's
// width, clipped to the box (which trims overshoots of round letters by a fraction of
// a pixel, as hinting would).
QImage wordInk(const Rating& rating) {
    const QRawFont font = openFont(fontfile::SansBold, 100);
    const QRectF cap = textPath(font, "H").boundingRect();
    const QPainterPath path = textPath(font, rating.word);
    const QRectF ink = path.boundingRect();
    const double scaleY = rating.capHeight / cap.height();
    const double baseline = rating.capTop + rating.capHeight;
    const QRect box = rating.wordBox;
    const QSize size(PictureWidth, PictureHeight);

    // Round ends of the outline cover their edge pixel only when the outline reaches
    // past its centre, so the sides are widened until the ink fills the box exactly.
    double left = box.left();
    double right = box.right() + 1;
    for (int attempt = 0; attempt < 16; ++attempt) {
        QTransform transform;
        transform.translate(left, baseline);
        transform.scale((right - left) / ink.width(), scaleY);
        transform.translate(-ink.left(), 0);
        const QImage mask = inkMask(transform.map(path), size, box);
        const QRect bounds = inkBounds(mask);
        if (bounds == box) {
            return mask;
        }
        left -= bounds.left() > box.left() ? 0.125 : 0;
        right += bounds.right() < box.right() ? 0.125 : 0;
        if (bounds.top() != box.top() || bounds.bottom() != box.bottom()) {
            break;
        }
    }
    throw std::runtime_error(
        QString("the word %1 does not fill its box").arg(rating.word).toStdString());
}

} // namespace

QImage makeRatingStrip() {
    QImage strip = newPicture(4 * PictureWidth, PictureHeight, palette::Cyan);
    for (int i = 0; i < 4; ++i) {
        const Rating& rating = Ratings[i];
        QImage picture = newPicture(PictureWidth, PictureHeight, palette::Cyan);
        const QImage word = wordInk(rating);
        const QPolygon outline = burstOutline(rating.burst, rating.seed, grown(grown(word)));
        for (int k = 0; k < outline.size(); ++k) {
            plotLine(picture, outline[k], outline[(k + 1) % outline.size()], palette::Black);
        }
        paintMask(picture, enclosed(picture, palette::Cyan), rating.fill);
        paintMask(picture, word, palette::Black);
        QPainter painter(&strip);
        painter.drawImage(i * PictureWidth, 0, picture);
    }
    return strip;
}
