#pragma once

#include <string>

namespace pq {

class Form;

enum class MessageButtons { Ok, YesNo };
// The values are the old message-box styles, so a test can name a box as the program did.
enum class MessageIcon { Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MessageAnswer { Ok, Yes, No };

// Every message box but the New question is titled with the author's name.
inline constexpr const char* messageTitle = "Varlindo";

// Texts are UTF-8; a carriage return breaks the line.
struct MessageRequest {
    std::string text;
    std::string title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Information;
    int defaultButton = 1; // 1 or 2, counted from the left
};

// What the core needs of the desktop it runs on.
class Desktop {
public:
    virtual ~Desktop() = default;
    // A modal box; returns when the player has answered.
    virtual MessageAnswer messageBox(const MessageRequest& request) = 0;
    // Lets pending window events run: the windows catch up with the core and input is handled.
    virtual void yield() = 0;
    // A window was shown: it becomes visible and comes to the front.
    virtual void windowShown(Form& form) = 0;
    // Paint on the main window reaches the screen now, without handling any event.
    virtual void paintNow() = 0;
    // The program ends: leave the event loop at once.
    virtual void endProgram() = 0;
};

// The time of day in seconds since midnight, with fraction.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
};

// Numbers r with 0 <= r < 1, seeded from a clock reading.
class Random {
public:
    virtual ~Random() = default;
    virtual void seed(double clockReading) = 0;
    virtual double next() = 0;
};

} // namespace pq
