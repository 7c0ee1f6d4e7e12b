#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <cstdint>
#include <random>
#include <vector>

// Drawing helpers shared by the pictures. Everything is drawn without antialiasing,
// so each pixel takes exactly one palette colour.

// A seeded random sequence whose values are fixed by the seed alone (the standard
// distributions are not portable, so none is used).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    // Uniform in [0, 1).
    double unit() { return double(engine_() >> 8) / double(1u << 24); }
    double between(double low, double high) { return low + (high - low) * unit(); }
    int below(int count) { return int(unit() * count); }

private:
    std::mt19937 engine_;
};

QImage newPicture(int width, int height, QRgb background);

// A painter on a picture with antialiasing off and a one-pixel pen.
void prepare(QPainter& painter);

// The ink of a path filled without antialiasing, clipped to a rectangle.
QImage inkMask(const QPainterPath& path, QSize size, const QRect& clip);

// The smallest rectangle around the pixels of a mask that are set.
QRect inkBounds(const QImage& mask);

// Paints colour wherever the mask is set.
void paintMask(QImage& picture, const QImage& mask, QRgb colour, QPoint offset = {});

// Grows a mask by one pixel in the eight directions.
QImage grown(const QImage& mask);

// A vertical blend from top to bottom colour inside rect, by an ordered 4 x 4 dither.
void ditherBlend(QImage& picture, const QRect& rect, QRgb top, QRgb bottom);

// Colour a or b by an ordered dither of level 0 (all a) to 16 (all b).
QRgb dithered(int x, int y, int level, QRgb a, QRgb b);

// The pixels of a one-pixel line with both end points (Bresenham).
std::vector<QPoint> linePixels(QPoint from, QPoint to);

void plotLine(QImage& picture, QPoint from, QPoint to, QRgb colour);

// The pixels of the background colour that no 4-connected path of background from
// the picture's border reaches: the inside of a closed outline.
QImage enclosed(const QImage& picture, QRgb background);

// Fills a path with colour and outlines it with a one-pixel line of another colour.
void fillOutlined(QPainter& painter, const QPainterPath& path, QRgb fill, QRgb outline);

// The path moved and scaled so that its bounds become target.
QPainterPath fitted(const QPainterPath& path, const QRectF& target);
