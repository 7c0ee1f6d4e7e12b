#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pq {

// The controls of a window as plain data, in pixels. The views draw what these hold; captions
// are UTF-8, with '&' before a button's access key.
struct Control {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;

    friend bool operator==(const Control&, const Control&) = default;
};

struct Button : Control {
    std::string caption;

    friend bool operator==(const Button&, const Button&) = default;
};

struct Label : Control {
    std::string caption;
    std::optional<std::uint8_t> foreColour; // palette index; none: the system's text colour
    bool bold = false;
    bool strikethrough = false;

    friend bool operator==(const Label&, const Label&) = default;
};

// An image, a picture box or a shape: something with a place and no text.
struct Area : Control {};

struct ProgressBar : Control {
    int minimum = 0;
    int maximum = 100;
    int value = 0;

    friend bool operator==(const ProgressBar&, const ProgressBar&) = default;
};

struct Timer {
    bool enabled = false;
    int intervalMs = 0;
};

} // namespace pq
