#pragma once

#include <cstddef>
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

// tabIndex is the place in the window's focus order, counted from 0.
struct Button : Control {
    std::string caption;
    int tabIndex = 0;

    friend bool operator==(const Button&, const Button&) = default;
};

struct Label : Control {
    std::string caption;
    std::optional<std::uint8_t> foreColour; // palette index; none: the system's text colour
    bool bold = false;
    bool strikethrough = false;

    friend bool operator==(const Label&, const Label&) = default;
};

enum class TextAlignment { Left, Centre };

// A one-line text box. Its window changes the text through a setter that runs the window's
// change handler, so the handler sees every change, whoever makes it.
struct TextBox : Control {
    std::string text;
    bool readOnly = false;
    std::optional<std::size_t> maxLength; // in characters; none: no limit
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    int tabIndex = 0;

    friend bool operator==(const TextBox&, const TextBox&) = default;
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
