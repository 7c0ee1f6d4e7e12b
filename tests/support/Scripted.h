#pragma once

// A desktop, clock and random numbers that tests set, so each answer, clock reading and draw of
// the game can be chosen and every request of the core observed.

#include "core/Forms.h"
#include "core/Platform.h"

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace pq::test {

class ScriptedDesktop final : public Desktop {
public:
    std::deque<MessageAnswer> answers;
    std::vector<MessageRequest> messages;
    std::vector<const Form*> shown;
    std::function<void()> onYield;
    std::function<void(const MessageRequest&)> onMessage;
    int yields = 0;
    int paints = 0;
    bool ended = false;

    MessageAnswer messageBox(const MessageRequest& request) override {
        messages.push_back(request);
        if (onMessage) {
            onMessage(request);
        }
        if (answers.empty()) {
            return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void yield() override {
        ++yields;
        if (onYield) {
            onYield();
        }
    }
    void windowShown(Form& form) override { shown.push_back(&form); }
    void paintNow() override { ++paints; }
    void endProgram() override { ended = true; }
};

// The scripted readings first; after them each reading advances by `step`, so time passes as
// the core reads the clock.
class ScriptedClock final : public Clock {
public:
    std::deque<double> script;
    double now = 36000.0;
    double step = 0.0;
    int readings = 0;
    std::function<void()> onRead;

    double secondsSinceMidnight() override {
        ++readings;
        if (onRead) {
            onRead();
        }
        if (!script.empty()) {
            const double reading = script.front();
            script.pop_front();
            return reading;
        }
        const double reading = now;
        now += step;
        return reading;
    }
};

// A time of day that goes round at midnight and moves on by `step` at each reading. `elapsed`
// runs on, so that a test can tell the seconds between two readings whatever midnights lie
// between them.
class DayClock final : public Clock {
public:
    static constexpr double secondsPerDay = 86400.0;

    double timeOfDay = 0.0;
    double step = 0.0;
    double elapsed = 0.0;
    double lastReading = 0.0; // elapsed at the last reading
    int readings = 0;
    int midnights = 0;

    double secondsSinceMidnight() override {
        const double reading = timeOfDay;
        lastReading = elapsed;
        ++readings;
        advance(step);
        return reading;
    }

    void advance(double seconds) {
        elapsed += seconds;
        timeOfDay += seconds;
        while (timeOfDay >= secondsPerDay) {
            timeOfDay -= secondsPerDay;
            ++midnights;
        }
    }
};

// Gives the scripted draws first, then a fixed pseudo-random sequence, so a test sets the draws
// that matter and the rest still ends.
class ScriptedRandom final : public Random {
public:
    std::deque<double> draws;
    std::vector<double> seeds;
    int taken = 0;

    void seed(double clockReading) override { seeds.push_back(clockReading); }
    double next() override {
        ++taken;
        if (!draws.empty()) {
            const double r = draws.front();
            draws.pop_front();
            return r;
        }
        return static_cast<double>(fallback_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 fallback_{1};
};

} // namespace pq::test
