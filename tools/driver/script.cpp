/*
 * Reads a script line by line, checks the words of each line and turns them into calls on the
 * driver. The first exception, whether from the words or from the driver, is reported with its
 * line number and ends the script; what earlier lines did stays done.
 */
#include "driver/script.h"

#include "driver/state.h"

#include <iostream>
#include <sstream>

namespace brackenfold {
namespace {

/// The words of one line. Throws std::invalid_argument where they are not what the command needs.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Skips white space first, so blanks at the end of a line do not count as words.
    bool areLeft() { return !(stream >> std::ws).eof(); }

    template <class T> T take(const std::string& what) {
        T value{};
        // The value must take up its whole word. For an int, "3.5" reads as 3 and then meets the
        // point, which is not a space, so it is refused.
        if (!(stream >> value) || (!stream.eof() && std::isspace(stream.peek()) == 0)) expected(what);
        return value;
    }

    /// Spaces included.
    std::string takeRest(const std::string& what) {
        std::string rest;
        if (!std::getline(stream >> std::ws, rest)) expected(what);
        // Cuts trailing blanks and the carriage return of a Windows line ending.
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    int takeCount(const std::string& what) {
        const int count = take<int>(what);
        if (count < 0) expected(what);
        return count;
    }

    void end() {
        if (areLeft()) expected("the end of the line");
    }

private:
    [[noreturn]] static void expected(const std::string& what) { throw std::invalid_argument("expected " + what); }

    std::istringstream stream;
};

void runCommand(Driver& driver, Words& words, std::ostream& output) {
    const auto command = words.take<std::string>("a command");
    if (command == "open") {
        driver.open(words.takeRest("a screen's name"));
    } else if (command == "shot") {
        driver.shot(words.takeRest("a file name"));
    } else if (command == "step") {
        const int frames = words.takeCount("a number of frames");
        // The end is checked before the driver acts, so a line with a word too many has no effect.
        words.end();
        driver.step(frames);
    } else if (command == "down" || command == "move" || command == "up") {
        // Braces fix the order of the two calls, x before y; as arguments in parentheses they
        // could run in either order.
        const Vec2 point{words.take<double>("an x"), words.take<double>("a y")};
        const int finger = words.areLeft() ? words.takeCount("a finger's number") : 0;
        words.end();
        const auto touch = command == "down" ? &Driver::down : command == "move" ? &Driver::move : &Driver::up;
        (driver.*touch)(point, finger);
    } else if (command == "back") {
        words.end();
        driver.back();
    } else if (command == "state") {
        words.end();
        // Flushed at once, so that a program driving this one through pipes can read the state
        // before it sends the next command.
        output << takeState(driver) << '\n' << std::flush;
    } else {
        throw std::invalid_argument("there is no command " + command);
    }
}

} // namespace

int runScript(Driver& driver, std::istream& script, std::ostream& output, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Blank lines do nothing but still count in the line numbers.
            if (Words words(line); words.areLeft()) runCommand(driver, words, output);
        } catch (const std::exception& error) {
            errors << "line " << number << ": " << error.what() << '\n';
            return 2;
        }
    }
    return 0;
}

} // namespace brackenfold
