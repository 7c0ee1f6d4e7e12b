#pragma once

#include "core/Picture.h"

#include <cstdint>
#include <optional>

namespace pq {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A drawing surface of a window, as the old window system kept one: a persistent image, from
// which the window is repainted, and the image on screen. With persistent drawing on, paint goes
// into the persistent image and reaches the screen at the next refresh; with it off, paint goes
// to the screen only and is lost wherever the window is later repainted.
class Surface {
public:
    Surface(int width, int height, std::uint8_t background);

    int width() const { return persistent_.width; }
    int height() const { return persistent_.height; }

    bool persistentDrawing() const { return persistentDrawing_; }
    void setPersistentDrawing(bool on) { persistentDrawing_ = on; }

    // Both images back to the background, persistent drawing on: the state of a fresh window.
    void clear();

    // The four sides of the rectangle between two corners, corners included.
    void boxOutline(int x1, int y1, int x2, int y2, std::uint8_t colour);
    // The whole rectangle between two corners, edges included.
    void fillBox(int x1, int y1, int x2, int y2, std::uint8_t colour);
    // Plain copy: every destination pixel takes the source pixel. Clipped to both pictures.
    void copy(const Picture& source, int sx, int sy, int width, int height, int dx, int dy);

    // Brings a pending persistent paint to the screen, as a repaint of the whole window does.
    // Returns whether the screen changed.
    bool refresh();
    // Repaints an uncovered area of the screen from the persistent image.
    void restore(Rect area);

    const Picture& persistentImage() const { return persistent_; }
    const Picture& screenImage() const { return screen_; }
    // The part of the screen image changed since it was last taken, so a view repaints that
    // alone.
    std::optional<Rect> takeScreenChanges();

private:
    Picture& target();
    // What a paint touched, clipped to the surface; nothing when it touched nothing.
    void touched(int left, int top, int right, int bottom);
    Rect whole() const { return {0, 0, width(), height()}; }

    // The screen parts that differ from the persistent image: transient paint, to be lost at
    // the next refresh.
    std::optional<Rect> transient_;
    // The persistent parts painted since the last refresh.
    std::optional<Rect> pending_;
    std::optional<Rect> changes_;

    std::uint8_t background_;
    Picture persistent_;
    Picture screen_;
    bool persistentDrawing_ = true;
};

} // namespace pq
