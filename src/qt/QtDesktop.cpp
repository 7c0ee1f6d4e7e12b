#include "qt/QtDesktop.h"

#include "qt/Form1View.h"
#include "qt/Form4View.h"
#include "qt/Form5View.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pq {

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

void QtDesktop::attach(Game& game) {
    game_ = &game;
    form1View_ = std::make_unique<Form1View>(*this, game.form1);
    form4View_ = std::make_unique<Form4View>(*this, game.form4);
    form5View_ = std::make_unique<Form5View>(*this, game.form5);
}

void QtDesktop::dispatch(const std::function<void()>& handler) {
    if (game_->ended()) {
        return;
    }
    handler();
    sync();
}

void QtDesktop::sync() {
    if (game_->ended()) {
        return;
    }
    form5View_->sync();
    form1View_->sync();
    form4View_->sync();
}

QWidget* QtDesktop::viewOf(Form& form) {
    if (&form == &game_->form1) {
        return form1View_.get();
    }
    if (&form == &game_->form4) {
        return form4View_.get();
    }
    return form5View_.get();
}

void QtDesktop::windowShown(Form& form) {
    QWidget* view = viewOf(form);
    sync();
    view->raise();
    view->activateWindow();
}

MessageAnswer QtDesktop::messageBox(const MessageRequest& request) {
    sync();
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(request.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (request.icon) {
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    if (request.buttons == MessageButtons::YesNo) {
        first = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    } else {
        first = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(first);
    }
    box.setDefaultButton(request.defaultButton == 2 && second ? second : first);
    box.exec();
    form1View_->uncovered(box.frameGeometry());
    if (request.buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    return box.clickedButton() == first ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtDesktop::yield() {
    sync();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtDesktop::paintNow() {
    form1View_->repaint();
}

void QtDesktop::endProgram() {
    form4View_->hide();
    form1View_->hide();
    form5View_->hide();
    QCoreApplication::exit(0);
}

} // namespace pq
