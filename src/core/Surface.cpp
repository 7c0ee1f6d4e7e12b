/*
 * Keeps two pictures of one size, a persistent one and one on screen, and tracks as bounding boxes
 * what has changed in them. A paint picks its picture through target() and reports the clipped
 * area to touched(), which files it under pending_, or under transient_ and changes_. refresh()
 * and restore() carry persistent pixels to the screen, and takeScreenChanges() hands the gathered
 * area to the caller. A persistent paint therefore stays off the screen until one of those two
 * runs.
 */
#include "core/Surface.h"

#include <algorithm>
#include <utility>

namespace pq {

namespace {

// Grows into to the smallest rectangle around both, so it also covers the ground between them: 2x2
// boxes at (0,0) and (8,8) give a 10x10 box at (0,0). An empty area would still stretch the box,
// which is why touched() and restore() test for one first.
void unite(std::optional<Rect>& into, const Rect& area) {
    if (!into) {
        into = area;
        return;
    }
    const int left = std::min(into->left, area.left);
    const int top = std::min(into->top, area.top);
    const int right = std::max(into->left + into->width, area.left + area.width);
    const int bottom = std::max(into->top + into->height, area.top + area.height);
    into = Rect{left, top, right - left, bottom - top};
}

} // namespace

Surface::Surface(int width, int height, std::uint8_t background)
    : background_(background), persistent_(width, height, background),
      screen_(width, height, background) {}

void Surface::clear() {
    std::fill(persistent_.pixels.begin(), persistent_.pixels.end(), background_);
    std::fill(screen_.pixels.begin(), screen_.pixels.end(), background_);
    persistentDrawing_ = true;
    // The two images are equal again, so a refresh has nothing to carry over; the view still has
    // to repaint everything.
    transient_.reset();
    pending_.reset();
    unite(changes_, whole());
}

Picture& Surface::target() {
    return persistentDrawing_ ? persistent_ : screen_;
}

// right and bottom lie one past the last pixel, unlike the corners that fillBox() takes.
void Surface::touched(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width());
    bottom = std::min(bottom, height());
    if (left >= right || top >= bottom) {
        return;
    }
    const Rect area{left, top, right - left, bottom - top};
    if (persistentDrawing_) {
        unite(pending_, area);
    } else {
        unite(transient_, area);
        unite(changes_, area);
    }
}

void Surface::boxOutline(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    // Each side is a box one pixel thick, so corner order, clipping and change tracking all come
    // from fillBox().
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
    // Both ends are inclusive: x from -5 to 3 clips to 0 to 3, fills four pixels a row and reports
    // 4 as the right edge.
    const int left = std::max(x1, 0);
    const int right = std::min(x2, image.width - 1);
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, image.height - 1);
    for (int y = top; left <= right && y <= bottom; ++y) {
        std::fill_n(image.pixels.begin() + image.width * y + left, right - left + 1, colour);
    }
    touched(left, top, right + 1, bottom + 1);
}

void Surface::copy(const Picture& source, int sx, int sy, int width, int height, int dx, int dy) {
    Picture& image = target();
    // The part of the rectangle that lies inside both pictures, as offsets into the rectangle.
    const int left = std::max({0, -sx, -dx});
    const int top = std::max({0, -sy, -dy});
    const int right = std::min({width, source.width - sx, image.width - dx});
    const int bottom = std::min({height, source.height - sy, image.height - dy});
    // With sx = 0 and dx = -3, left is 3, so source column 3 lands in column 0. Where nothing
    // overlaps the loop does not run, and touched() drops the empty area.
    for (int y = top; left < right && y < bottom; ++y) {
        const auto from = source.pixels.begin() + source.width * (sy + y) + sx + left;
        std::copy(from, from + (right - left),
                  image.pixels.begin() + image.width * (dy + y) + dx + left);
    }
    touched(dx + left, dy + top, dx + right, dy + bottom);
}

bool Surface::refresh() {
    // Without a pending persistent paint the screen is left alone, transient paint included.
    if (!pending_) {
        return false;
    }
    // The whole screen is repainted from the persistent image: transient paint goes too.
    screen_.pixels = persistent_.pixels;
    unite(changes_, *pending_);
    if (transient_) {
        unite(changes_, *transient_);
    }
    pending_.reset();
    transient_.reset();
    return true;
}

// Leaves pending_ and transient_ as they are, so the next refresh() still reports their whole
// areas.
void Surface::restore(Rect area) {
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.left + area.width, width());
    const int bottom = std::min(area.top + area.height, height());
    for (int y = top; left < right && y < bottom; ++y) {
        const auto row = static_cast<std::ptrdiff_t>(width()) * y;
        std::copy(persistent_.pixels.begin() + row + left, persistent_.pixels.begin() + row + right,
                  screen_.pixels.begin() + row + left);
    }
    if (left < right && top < bottom) {
        unite(changes_, Rect{left, top, right - left, bottom - top});
    }
}

std::optional<Rect> Surface::takeScreenChanges() {
    return std::exchange(changes_, std::nullopt);
}

} // namespace pq
