#include "core/Surface.h"

#include <algorithm>
#include <utility>

namespace pq {

Surface::Surface(int width, int height, std::uint8_t background)
    : background_(background), persistent_(width, height, background),
      screen_(width, height, background) {}

void Surface::clear() {
    std::fill(persistent_.pixels.begin(), persistent_.pixels.end(), background_);
    std::fill(screen_.pixels.begin(), screen_.pixels.end(), background_);
    persistentDrawing_ = true;
    refreshPending_ = false;
    ++revision_;
}

Picture& Surface::target() {
    return persistentDrawing_ ? persistent_ : screen_;
}

void Surface::touched() {
    if (persistentDrawing_) {
        refreshPending_ = true;
    } else {
        ++revision_;
    }
}

void Surface::boxOutline(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    fillBox(x1, y1, x2, y1, colour);
    fillBox(x1, y2, x2, y2, colour);
    fillBox(x1, y1, x1, y2, colour);
    fillBox(x2, y1, x2, y2, colour);
}

void Surface::fillBox(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    Picture& image = target();
    const int left = std::max(x1, 0);
    const int right = std::min(x2, image.width - 1);
    if (left <= right) {
        for (int y = std::max(y1, 0); y <= std::min(y2, image.height - 1); ++y) {
            std::fill_n(image.pixels.begin() + image.width * y + left, right - left + 1, colour);
        }
    }
    touched();
}

void Surface::copy(const Picture& source, int sx, int sy, int width, int height, int dx, int dy) {
    Picture& image = target();
    // The part of the rectangle that lies inside both pictures, as offsets into the rectangle.
    const int left = std::max({0, -sx, -dx});
    const int top = std::max({0, -sy, -dy});
    const int right = std::min({width, source.width - sx, image.width - dx});
    const int bottom = std::min({height, source.height - sy, image.height - dy});
    if (left < right) {
        for (int y = top; y < bottom; ++y) {
            const auto from = source.pixels.begin() + source.width * (sy + y) + sx + left;
            std::copy(from, from + (right - left),
                      image.pixels.begin() + image.width * (dy + y) + dx + left);
        }
    }
    touched();
}

bool Surface::refresh() {
    if (!refreshPending_) {
        return false;
    }
    screen_.pixels = persistent_.pixels;
    refreshPending_ = false;
    ++revision_;
    return true;
}

void Surface::restore(Rect area) {
    const int right = std::min(area.left + area.width, width());
    const int bottom = std::min(area.top + area.height, height());
    for (int y = std::max(area.top, 0); y < bottom; ++y) {
        for (int x = std::max(area.left, 0); x < right; ++x) {
            screen_.at(x, y) = persistent_.at(x, y);
        }
    }
    ++revision_;
}

} // namespace pq
