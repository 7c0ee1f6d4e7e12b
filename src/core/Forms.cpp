#include "core/Forms.h"

#include "core/Game.h"

namespace pq {

namespace {

void place(Control& control, int left, int top, int width, int height) {
    control = Control{left, top, width, height, true, true};
}

} // namespace

void Form1::design() {
    place(Picture3, 408, 440, 360, 449);
    Picture3.visible = false;
    place(Picture2, 392, 360, 177, 65);
    Picture2.visible = false;
    Timer1 = Timer{false, 400};
    Command2 = Button{};
    place(Command2, 3, 2, 54, 25);
    Command2.caption = "&Iniciar";
    Command1 = Button{};
    place(Command1, 3, 2, 54, 25);
    Command1.caption = "&Novo";
    place(Picture1, 368, 40, 81, 9);
    Picture1.visible = false;
    place(Shape2, 2, 1, 636, 458);
    place(Shape1, 1, 0, 639, 465);
    place(Image2, 560, 120, 25, 25);
    for (int k = 0; k < 10; ++k) {
        Label2[k] = Label{};
        place(Label2[k], 422, 168 + 16 * k, 161, 17);
        Label1[k] = Label{};
        place(Label1[k], 24, 16 + 16 * k, 15, 15);
    }
    place(Image1, 376, 110, 208, 240);
    surface.clear();
    boardImage.clear();
}

void Form1::Form_Load() {
    for (auto& label : Label1) {
        label.enabled = false;
    }
    Image2.enabled = false;
    game_.state.SelectedWord = noWordSelected;
    Command1.enabled = false;
}

void Form1::Form_Unload() {
    game_.load(game_.form5);
    game_.show(game_.form5);
}

void Form1::Command1_Click() {
    const MessageAnswer answer = game_.desktop.messageBox(
        {"Gerar uma nova Cruzada?", "Novo", MessageButtons::YesNo, MessageIcon::Question, 2});
    if (answer != MessageAnswer::Yes) {
        return;
    }
    game_.unload(*this);
    game_.load(*this);
    game_.show(*this);
}

void Form1::Command2_Click() {
    Command2.enabled = false;
    Command1.enabled = true;
    game_.GenerateCrossword();
}

void Form4::design() {
    place(Shape1, 0, 0, frame.width, frame.height);
    Line1 = Line{1, 1, 289, 1, colour::white};
    Line3 = Line{1, 1, 1, 104, colour::white};
    Line4 = Line{289, 1, 289, 103, colour::darkGrey};
    Line2 = Line{1, 104, 289, 104, colour::darkGrey};
    Command1 = Button{};
    place(Command1, 104, 64, 81, 25);
    Command1.caption = "&Cancelar";
    ProgressBar1 = ProgressBar{};
    place(ProgressBar1, 8, 40, 273, 17);
    Label1 = Label{};
    place(Label1, 7, 16, 273, 17);
    Label1.caption = "Gerando a cruzada ...";
}

void Form4::Command1_Click() {
    game_.state.CancelRequested = true;
}

void Form5::design() {
    picture = 0;
}

void Form5::Form_Load() {
    game_.state.PictureIndex = 0;
}

void Form5::Form_Click() {
    GameState& state = game_.state;
    if (state.PictureIndex > 3) {
        game_.endProgram();
        return;
    }
    picture = state.PictureIndex + 1;
    state.PictureIndex = static_cast<std::int16_t>(state.PictureIndex + 1);
}

} // namespace pq
