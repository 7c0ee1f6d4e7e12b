/*
 * Sets up the four windows and answers their events. A window's design puts it back to fixed
 * values, and Form_Load then adds the state a fresh window starts with; Game::load runs them in
 * that order. The handlers do little themselves: they set a control or a field of the shared
 * GameState, or hand over to Game to generate, save, reload or end.
 */
#include "core/Forms.h"

#include "core/Encoding.h"
#include "core/Game.h"

#include <optional>
#include <utility>

namespace pq {

namespace {

// Overwrites only the Control part, making it visible and enabled. Captions and other fields of a
// derived type survive, so callers assign a fresh Button or Label first, and hide a control only
// afterwards.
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
    // Shares its spot with Command2, which GenerateCrossword hides once the words are placed.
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
    // The state outlives a reload, so the last game's selection is dropped here.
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
    game_.reload(*this);
}

void Form1::Command2_Click() {
    Command2.enabled = false;
    // Set before the generator runs: a failure there reloads this window, and Form_Load must be
    // the last to set Command1.
    Command1.enabled = true;
    game_.GenerateCrossword();
}

void Form2::design() {
    Text1 = TextBox{};
    place(Text1, 40, 32, 177, 19);
    Text1.readOnly = true;
    Text1.maxLength = nameLength;
    Text1.tabIndex = 0;
    Text2 = TextBox{};
    place(Text2, 224, 32, 65, 19);
    Text2.readOnly = true;
    Text2.alignment = TextAlignment::Centre;
    Text2.tabIndex = 1;
    Label1 = Label{};
    place(Label1, 104, 50, 41, 17);
    Label1.caption = "Jogador";
    Label2 = Label{};
    place(Label2, 238, 50, 41, 17);
    Label2.caption = "Tempo";
    Label3 = Label{};
    place(Label3, 32, 72, 265, 17);
    Command1 = Button{};
    place(Command1, 32, 104, 89, 25);
    Command1.caption = "&Continuar";
    Command1.tabIndex = 5;
    Command2 = Button{};
    place(Command2, 216, 104, 81, 25);
    Command2.caption = "&Sair";
    Command2.tabIndex = 6;
    place(Shape1, 32, 24, 265, 41);
    Line1 = Line{32, 64, 296, 64, colour::white};
    Line2 = Line{296, 64, 296, 24, colour::white};
}

void Form2::Form_Load() {
    game_.form1.enabled = false;
    Text1.bold = true;
    Text2.bold = true;
    Label3.bold = true;
    Command1.enabled = false;
    Command2.enabled = false;
    game_.CheckRecordTime();
}

// Text set while the box is read-only neither enables the buttons nor saves. Otherwise each change
// saves the record, even one that empties the name.
void Form2::Text1_Change() {
    if (Text1.readOnly) {
        return;
    }
    const bool named = !Text1.text.empty();
    Command1.enabled = named;
    Command2.enabled = named;
    game_.SaveRecord();
}

void Form2::Command1_Click() {
    game_.files.close(game_.state.FileNumber);
    game_.unload(*this);
    game_.reload(game_.form1);
}

void Form2::Form_Unload() {
    // Loading enables the main window again, which Form_Load here had disabled.
    game_.reload(game_.form1);
    game_.files.close(game_.state.FileNumber);
}

void Form2::Command2_Click() {
    game_.files.close(game_.state.FileNumber);
    game_.endProgram();
}

void Form2::setText1(std::string text) {
    if (text == Text1.text) {
        return;
    }
    Text1.text = std::move(text);
    Text1_Change();
}

bool Form2::editText1(const std::string& text) {
    if (Text1.readOnly) {
        return false;
    }
    const std::optional<std::string> bytes = utf8ToCp1252(text);
    // The length counts Windows-1252 bytes, not UTF-8: 32 letters "ã" take 64 bytes in UTF-8 but
    // 32 here, and fit.
    if (!bytes || (Text1.maxLength && bytes->size() > *Text1.maxLength)) {
        return false;
    }
    setText1(text);
    return true;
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

// Only raises the flag; the generator sees it after a yield, and GenerateCrossword then unloads
// this window.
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
    // Clicks one to four find the index at 0 to 3 and show pictures 1 to 4; the fifth finds 4 and
    // ends the program.
    if (state.PictureIndex > 3) {
        game_.endProgram();
        return;
    }
    picture = state.PictureIndex + 1;
    state.PictureIndex = static_cast<std::int16_t>(state.PictureIndex + 1);
}

} // namespace pq
