/*
 * Turns one line of text into one call on the Driver and one JSON reply. answer reads the command
 * word and hands the remaining Words to report, which only looks at the game, or to act, which
 * changes it or takes a picture. Arguments are parsed and checked before the driver is called, and
 * a failure at any point travels as an exception back to answer, which makes it the reply.
 */
#include "commands.h"

#include <charconv>
#include <sstream>

#include "view.h"

namespace furrow {
namespace {

constexpr Point shotSize{1200, 800};
constexpr int farthest = 100000, mostSteps = 1000000000;

Key keyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{
        {"Left", Key::Left},   {"Right", Key::Right}, {"Up", Key::Up},         {"Down", Key::Down},
        {"Space", Key::Space}, {"Shift", Key::Shift}, {"Enter", Key::Enter},   {"X", Key::X},
        {"Z", Key::Z},         {"F4", Key::F4},       {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
    };
    if (!keys.contains(name)) throw std::runtime_error("there is no key " + name);
    return keys.at(name);
}

}  // namespace

// from_chars takes no leading blank or plus sign and stops at the first character that does not
// belong. For \"12x\" it reads 12 but stops short of the end, so the text is refused, as are empty
// and overflowing ones.
std::int64_t wholeNumber(const std::string& text, std::int64_t lowest, std::int64_t highest) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || value < lowest || value > highest)
        throw std::runtime_error("'" + text + "' is not a whole number from " + std::to_string(lowest) +
                                 " to " + std::to_string(highest));
    return value;
}

// Reads a line from left to right. Once the line is used up, next gives an empty word, which
// callers treat as a missing argument.
class Commands::Words {
public:
    explicit Words(const std::string& line) : line_(line) {}

    std::string next() {
        std::string word;
        line_ >> word;
        return word;
    }
    // All after the one blank that follows the last word read.
    std::string rest() {
        std::string text;
        // Only one blank is dropped, so labels and file names keep their inner blanks, and a
        // second leading blank becomes part of the text.
        std::getline(line_.ignore(), text);
        return text;
    }
    std::string last() {
        std::string word = next();
        end();
        return word;
    }
    Point lastPoint() {
        // x is read in a statement of its own because it has to leave the stream before y does.
        const auto x = static_cast<int>(wholeNumber(next(), -farthest, farthest));
        return {x, static_cast<int>(wholeNumber(last(), -farthest, farthest))};
    }
    void end() {
        if (const std::string word = next(); !word.empty()) throw std::runtime_error("unexpected " + word);
    }

private:
    std::istringstream line_;
};

Json Commands::answer(const std::string& line) {
    try {
        Words words(line);
        const std::string command = words.next();
        Json reply{{"ok", true}};
        if (command == "state" || command == "view" || command == "map")
            reply.update(report(command, words));
        else
            act(command, words);
        // Reached only when nothing threw, so \"ok\" is true just for commands that ran to their
        // end.
        return reply;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Commands::report(const std::string& command, Words& words) {
    words.end();
    if (command == "state") return {{"state", fieldsOf(driver_.state())}};
    return command == "view" ? viewOf(driver_) : mapOf(driver_.world());
}

void Commands::act(const std::string& command, Words& words) {
    if (command == "step") return driver_.step(static_cast<int>(wholeNumber(words.last(), 0, mostSteps)));
    if (command == "down") return driver_.down(keyNamed(words.last()));
    if (command == "up") return driver_.up(keyNamed(words.last()));
    if (command == "press") return driver_.press(keyNamed(words.last()));
    if (command == "click") return driver_.click(words.lastPoint());
    if (command == "choose") return driver_.choose(words.rest());
    if (command == "dialog") return answerDialog(words);
    if (command == "enter") return enter(words);
    if (command == "box") return driver_.openBox(static_cast<int>(wholeNumber(words.last(), 0, farthest)));
    if (command == "talk") return talk(words);
    if (command == "shot") return shoot(words.rest());
    // All other commands have returned by now, so whatever is not `set` is unknown.
    if (command != "set") throw std::runtime_error("there is no command '" + command + "'");
    const std::string field = words.next();
    // The value is JSON, so text needs its quotes: set name \"River\". Malformed JSON throws
    // before any field is touched.
    setField(driver_.state(), field, Json::parse(words.rest()));
}

void Commands::answerDialog(Words& words) {
    const std::string reply = words.next(), text = words.rest();
    if (reply != "yes" && reply != "no") throw std::runtime_error("a dialog is answered with yes or no");
    // With nothing after yes or no, the driver is told that no text was given, rather than given
    // an empty one.
    driver_.answerDialog(reply == "yes", text.empty() ? std::nullopt : std::optional(text));
}

void Commands::enter(Words& words) {
    const std::string name = words.next();
    const auto room = roomNamed(name);
    if (!room) throw std::runtime_error("there is no room " + name);
    // The point is parsed before the driver is called, so a bad coordinate leaves the player in
    // the old room.
    driver_.enter(*room, words.lastPoint());
}

void Commands::talk(Words& words) {
    const std::string name = words.next(), manner = words.last();
    // The manner is either left out or exactly \"gift\". A third word has already been refused by
    // last.
    if (name.empty() || (!manner.empty() && manner != "gift"))
        throw std::runtime_error("usage: talk NAME [gift]");
    driver_.talk(name, manner == "gift");
}

void Commands::shoot(const std::string& file) {
    // Built at the first shot and kept for later ones, so a session without pictures does not set
    // it up.
    if (!snapshot_) snapshot_.emplace(bakedData(), shotSize);
    snapshot_->take([&](Canvas& canvas) { driver_.game.draw(canvas); });
    snapshot_->savePng(file);
}

}  // namespace furrow
