/*
 * Reads the art sources into lines of words, unrolls `define` and `for`, and gives each Line the
 * means to read its words as numbers, boxes or flags. readSources() works in passes: it reads
 * every file, learns every definition, and only then expands, so a definition can be used above
 * its place or from another file. Each line keeps the place it was written at, and errors are
 * thrown with that place and the line's words.
 */
#include "source.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

namespace bake {
namespace {

using Lines = std::span<const Line>;
using Values = std::map<std::string, std::string>;

// Loops and uses of definitions both count as a level.
constexpr int deepestNesting = 32;

// Products are worked out from left to right in whole numbers: 7/2*2 is 3*2 = 6. Errors stay in
// the stream's state, including division by zero, and number() checks it at the end.
int readTerm(std::istream& in) {
    int value = 0;
    in >> value;
    while (in && !in.eof() && (in.peek() == '*' || in.peek() == '/')) {
        const int sign = in.get();
        int factor = 1;
        in >> factor;
        if (sign == '/' && factor == 0) in.setstate(std::ios::failbit);
        if (in) value = sign == '*' ? value * factor : value / factor;
    }
    return value;
}

std::vector<Line> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<Line> lines;
    std::string text;
    // Blank lines and comments are counted too, so that the number matches the file.
    for (int number = 1; std::getline(in, text); ++number) {
        Line line{file.string() + ":" + std::to_string(number), {}, {}};
        std::istringstream words(text.substr(0, text.find("//")));
        for (std::string word; words >> word;) line.words.push_back(word);
        if (line.words.empty()) continue;
        if (!line.command().starts_with('|'))
            lines.push_back(line);
        else if (lines.empty() || line.words.size() > 1)
            line.fail("a pixel row needs a command above it and has no blanks");
        else
            lines.back().rows.push_back(line.command().substr(1));
    }
    // Pixel rows are not lines of their own: they hang on the last command, without their bar, and
    // travel with it through every copy.
    return lines;
}

// The lines between the `define` or `for` at the front and its `end`.
Lines bodyOf(Lines lines) {
    // The opening line itself raises the depth to 1, so inner blocks are passed over whole. With
    // the matching `end` at index 4, the body is the 3 lines from 1 to 3.
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& command = lines[i].command();
        if (command == "define" || command == "for") ++depth;
        if (command == "end" && --depth == 0) return lines.subspan(1, i - 1);
    }
    lines.front().fail("no `end` closes this");
}

// Replaces {NAME}.
Line substituted(Line line, const Values& values) {
    std::string text;
    // The words are joined and split again, so a value of several words becomes several words, and
    // an empty one disappears. Pixel rows are left as they are.
    for (const std::string& word : line.words) text += word + ' ';
    for (const auto& [name, value] : values) {
        const std::string mark = '{' + name + '}';
        // The search goes on behind the inserted value; otherwise a value that holds its own mark
        // would be replaced forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    line.words.clear();
    std::istringstream words(text);
    for (std::string word; words >> word;) line.words.push_back(word);
    if (line.words.empty()) line.fail("nothing is left of this line");
    return line;
}

// Keeps pointers and spans into the lines it has learnt, so these must stay in place and unchanged
// until the last expand().
class Expander {
public:
    void learn(Lines lines) {
        // Bodies are not skipped, so a `define` inside another block is learnt as well. All files
        // share one set of names.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].command() != "define") continue;
            const Macro macro{&lines[i], bodyOf(lines.subspan(i))};
            if (!macros_.emplace(lines[i].word(1), macro).second) lines[i].fail("defined twice");
        }
    }

    void expand(Lines lines, const Values& values, std::vector<Line>& out, int depth = 0) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The opening line is filled in before its command is looked at, so a command may
            // itself come from a value. The lines of a body are filled in later, when they are
            // expanded.
            const Line line = substituted(lines[i], values);
            // Without this limit, a definition that uses itself would recurse until the stack runs
            // out.
            if (depth > deepestNesting) line.fail("a definition uses itself");
            if (line.command() == "define" || line.command() == "for") {
                const Lines body = bodyOf(lines.subspan(i));
                if (line.command() == "for") repeat(line, body, values, out, depth);
                // Skips the body and its `end`: from a `for` at 2 with 3 lines, i becomes 6, the
                // `end`, and the loop steps on to 7. A `define` yields nothing here, as it is
                // already learnt.
                i += body.size() + 1;
            } else if (const auto macro = macros_.find(line.command()); macro != macros_.end()) {
                // The body sees only its own arguments, not the values around the call; those have
                // already been filled into the call line.
                expand(macro->second.body, arguments(*macro->second.head, line), out, depth + 1);
            } else {
                out.push_back(line);
            }
        }
    }

private:
    struct Macro {
        const Line* head;
        Lines body;
    };

    // `values` is a copy, so the loop's name hides an outer one of the same name only while the
    // loop runs. With nothing after `in`, nothing comes out.
    void repeat(const Line& head, Lines body, Values values, std::vector<Line>& out, int depth) const {
        if (head.word(2) != "in") head.fail("expected: for NAME in A B C");
        for (std::size_t i = 3; i < head.words.size(); ++i) {
            values[head.word(1)] = head.words[i];
            expand(body, values, out, depth + 1);
        }
    }

    // The last parameter takes all the words that are left, or none.
    static Values arguments(const Line& head, const Line& call) {
        Values values;
        // For `define box X Y REST` and the call `box 4 8 red soft`, X is 4, Y is 8 and REST is
        // "red soft". If a word for X or Y is missing, word() fails.
        for (std::size_t i = 2; i + 1 < head.words.size(); ++i) values[head.words[i]] = call.word(i - 1);
        if (head.words.size() == 2) return values;
        // This creates the entry even when no words are left, so that its mark is replaced by
        // nothing and does not stay in the text.
        std::string& rest = values[head.words.back()];
        for (std::size_t i = head.words.size() - 2; i < call.words.size(); ++i)
            rest += (rest.empty() ? "" : " ") + call.words[i];
        return values;
    }

    std::map<std::string, Macro> macros_;
};

}  // namespace

const std::string& Line::word(std::size_t index) const {
    if (index >= words.size()) fail("too few words");
    return words[index];
}

// Adds up terms with + and -, written without blanks: 8+2*3-1 is 8 + 6 - 1 = 13. Anything after a
// term that is not a sign, as in 12px, makes the whole word fail.
int Line::number(std::size_t index) const {
    std::istringstream in(word(index));
    int sum = readTerm(in);
    while (in && !in.eof()) {
        const int sign = in.get();
        if (sign != '+' && sign != '-') in.setstate(std::ios::failbit);
        sum += sign == '+' ? readTerm(in) : -readTerm(in);
    }
    if (!in) fail("not a number: " + word(index));
    return sum;
}

// The fallback is only for a word that is absent; one that is there but is not a number still
// fails.
int Line::numberOr(std::size_t index, int fallback) const {
    return index < words.size() ? number(index) : fallback;
}

double Line::fraction(std::size_t index) const {
    double value = 0;
    if (!(std::istringstream(word(index)) >> value)) fail("not a number: " + word(index));
    return value;
}

Box Line::box(std::size_t index) const {
    return {number(index), number(index + 1), number(index + 2), number(index + 3)};
}

bool Line::has(const std::string& flag) const {
    // The search starts behind the command, so a command with the same name as a flag does not
    // count.
    return std::find(words.begin() + 1, words.end(), flag) != words.end();
}

Line Line::from(std::size_t index) const {
    // Called only for its check: it fails before an iterator past the end can be made, and so the
    // result has at least one word.
    word(index);
    return {place, {words.begin() + static_cast<long>(index), words.end()}, rows};
}

void Line::fail(const std::string& why) const {
    std::string text;
    for (const std::string& each : words) text += ' ' + each;
    throw std::runtime_error(place + ": " + why + " (in:" + text + ")");
}

std::vector<SourceFile> readSources(const std::vector<std::filesystem::path>& files) {
    std::vector<std::vector<Line>> raw;
    // All files are read before any is learnt, because `raw` may move its contents as it grows,
    // and the expander points into them.
    for (const auto& file : files) raw.push_back(readLines(file));
    Expander expander;
    for (const auto& lines : raw) expander.learn(lines);
    std::vector<SourceFile> sources;
    for (std::size_t i = 0; i < files.size(); ++i) {
        sources.push_back({files[i], {}});
        expander.expand(raw[i], {}, sources.back().lines);
    }
    return sources;
}

}  // namespace bake
