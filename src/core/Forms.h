#pragma once

#include "core/Controls.h"
#include "core/Palette.h"
#include "core/Surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pq {

class Game;

// A window exists once and is reset by unloading it and loading it again. The object itself
// lives as long as the game, so a handler may unload its own window and go on running.
class Form {
public:
    explicit Form(Game& game) : game_(game) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool loaded = false;
    bool visible = false;
    bool enabled = true;
    // Counts the loads, so that a view can tell a fresh window from the one it showed.
    std::uint32_t instance = 0;

    // Puts every control back to its design state.
    virtual void design() = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

protected:
    Game& game_;
};

// The main window: buttons, the word-number labels, the clue notepad and the board surfaces.
class Form1 final : public Form {
public:
    using Form::Form;

    static constexpr const char* caption = "Palavras Quadrilo 2.0   -   Varlindo   -   Lumarte";
    // The layout spans 640 by 465 pixels from the client area's top left corner, and the
    // set-up bar reaches down to row 470; on a larger screen the rest is plain cyan.
    static constexpr int surfaceWidth = 640;
    static constexpr int surfaceHeight = 480;

    Area Picture3;
    Area Picture2;
    Timer Timer1;
    Button Command2;
    Button Command1;
    Area Picture1;
    Area Shape2;
    Area Shape1;
    Area Image2;
    std::array<Label, 10> Label2;
    std::array<Label, 10> Label1;
    Area Image1;

    // What is painted on the window itself, and the board image of the hidden Picture3.
    Surface surface{surfaceWidth, surfaceHeight, colour::cyan};
    Surface boardImage{358, 447, colour::cyan};

    void design() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Command1_Click();
    void Command2_Click();
    void Image2_Click();
    // KeyAscii is a Windows-1252 character code; setting it to 0 cancels the key.
    void Form_KeyPress(std::int16_t& KeyAscii);
    // KeyCode is a virtual-key code; Shift adds 1 for Shift, 2 for Ctrl and 4 for Alt.
    void Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void Label1_Click(int Index);
    void Timer1_Timer();
};

// A line of a window's design, in pixels, both ends drawn.
struct Line {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::uint8_t colour = colour::black;
};

// The record-time window that closes every finished game: the best time and who made it, or a
// name box for a new best time. Its client area lies at a fixed place on the screen and cannot
// be resized; it has the program's icon and a close box but no minimize or maximize button.
// The focus is in Text1 when it opens. Shape1 is a one-pixel outline, transparent inside.
class Form2 final : public Form {
public:
    using Form::Form;

    static constexpr const char* caption = "                  Recorde de Tempo ";
    static constexpr Rect clientArea{113, 186, 334, 134};
    static constexpr std::size_t nameLength = 32;

    TextBox Text1; // the name
    TextBox Text2; // the minutes
    Label Label1;
    Label Label2;
    Label Label3; // the message line
    Button Command1;
    Button Command2;
    Area Shape1;
    Line Line1;
    Line Line2;

    void design() override;
    void Form_Load() override;
    void Text1_Change();
    void Command1_Click();
    void Form_Unload() override;
    void Command2_Click();

    // The core's way to change the name: Text1_Change runs when the text really changes.
    void setText1(std::string text);
    // The player's edit of the name box: the whole new text, UTF-8. Refused, with the box left
    // as it was, when the box is read-only, or the text is longer than its maximum length or
    // holds a character that Windows-1252 cannot represent, so that what is saved is exactly
    // what is shown. Returns whether the edit was taken.
    bool editText1(const std::string& text);
};

// The generation progress window: frameless, at a fixed place on the screen. Command1 is the
// only control that takes the focus, so it holds it when the window opens.
class Form4 final : public Form {
public:
    using Form::Form;

    static constexpr Rect frame{144, 227, 291, 106};

    // Shape1 is a black outline on the window's outermost pixels; the four lines inside it make
    // the frame look raised: white along the top and the left, dark grey along the right and
    // the bottom.
    Area Shape1;
    Line Line1;
    Line Line3;
    Line Line4;
    Line Line2;
    Button Command1;
    ProgressBar ProgressBar1;
    Label Label1;

    void design() override;
    void Command1_Click();
};

// The picture show that every unload of the main window brings up.
class Form5 final : public Form {
public:
    using Form::Form;

    static constexpr int pictureCount = 5;
    // The picture on show: 0 is the window's own first picture, 1 to 4 those of Image1(0..3).
    int picture = 0;

    void design() override;
    void Form_Load() override;
    void Form_Click();
};

} // namespace pq
