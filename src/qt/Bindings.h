#pragma once

#include "core/Controls.h"
#include "core/Forms.h"

#include <QImage>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace pq {

// How every view shows a control of the core: its place, size, visibility, enabled state,
// caption, font and colours.
void present(QWidget& widget, const Control& control);
void present(QLabel& widget, const Label& label);
void present(QPushButton& widget, const Button& button);
void present(QProgressBar& widget, const ProgressBar& bar);
void present(QLineEdit& widget, const TextBox& box);

// Whether an event of a control may reach the core: none while the control or its window is
// hidden or disabled there.
inline bool raisesEvents(const Form& form, const Control& control) {
    return form.loaded && form.visible && form.enabled && control.visible && control.enabled;
}

// A widget bound to the data of one control: sync() touches the widget only when the data
// changed since it was last shown, so that a view brought up to date often costs little.
template <class Widget, class Data> class Bound {
public:
    Bound() = default;
    explicit Bound(Widget* widget) : widget_(widget) {}

    Widget* widget() const { return widget_; }

    void sync(const Data& data) {
        if (shown_ != data) {
            present(*widget_, data);
            shown_ = data;
        }
    }

private:
    Widget* widget_ = nullptr;
    std::optional<Data> shown_;
};

// A picture at its natural size from the top left. It paints the image itself, so a disabled
// window shows it unchanged.
class ImageView final : public QWidget {
public:
    ImageView(QWidget* parent, QImage image);

    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace pq
