/*
 * Turns written pages into what the text box shows. Branch::show picks the version that holds and
 * the page for textnum; Page::show fills the box, then runs the page's effects and takes its first
 * jump that holds. Answer::choose does the same for a chosen answer. Both leave textnum one short
 * of a jump's target, as the box's next step adds one. Boxes point into pages and answers, so
 * these must outlive them.
 */
#include "eventtext/page.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "game/payment.h"
#include "runtime/text.h"
#include "world/world.h"

namespace furrow {
namespace {

constexpr int lineLength = 40, handBrokenLineLength = 46;

std::string spliceValue(std::string_view key, const GameState& state) {
    // Comes first, so any key with a bar is a choice by gender: him|her gives him for a boy.
    if (const auto bar = key.find('|'); bar != key.npos)
        return std::string(state.isBoy() ? key.substr(0, bar) : key.substr(bar + 1));
    if (key == "name") return state.name;
    if (key == "gold") return std::to_string(state.gold);
    if (key == "debt") return numberText(state.debt);
    if (key.starts_with("year+")) return std::to_string(state.year + std::stoi(std::string(key.substr(5))));
    // place1 gives index 0. For place0 the subtraction wraps to a huge index, and at() throws.
    const auto place = static_cast<std::size_t>(key.back() - '1');
    if (key.starts_with("place")) return state.festival_place.at(place);
    // An animal scores its friendship over a hundred, which can leave a fraction; scores are read out whole.
    if (key.starts_with("score")) return numberText(std::trunc(state.festival_place_points.at(place)));
    throw std::invalid_argument("no such splice: " + std::string(key));
}

std::string spliced(std::string_view words, const GameState& state) {
    std::string result;
    // Values put in are not searched again, so a brace in the player's name stays as typed. An
    // opening brace without a closing one is left in the text.
    for (auto open = words.find('{'); open != words.npos; open = words.find('{')) {
        const auto close = words.find('}', open);
        if (close == words.npos) break;
        result.append(words.substr(0, open))
            .append(spliceValue(words.substr(open + 1, close - open - 1), state));
        words.remove_prefix(close + 1);
    }
    return result.append(words);
}

void appendWrapped(std::string& out, std::string_view line, int longest) {
    while (characterCount(line) > longest) {
        // Looks at 41 characters, so that a blank just after the 40th still allows a full line.
        // Without a blank the rest goes out unbroken.
        const auto blank = firstCharacters(line, lineLength + 1).rfind(' ');
        if (blank == line.npos) break;
        out.append(line.substr(0, blank)).append(lineBreak);
        line.remove_prefix(blank + 1);
        longest = lineLength;
    }
    out.append(line);
}

}  // namespace

std::string layOut(std::string_view words, const GameState& state) {
    const std::string text = spliced(words, state);
    // Chosen after splicing. A hand-broken line of 46 characters stays whole; one of 47 is broken,
    // and its remainder is held to 40.
    const int longest = text.find('\n') == text.npos ? lineLength : handBrokenLineLength;
    std::string result;
    std::string_view rest = text;
    for (auto end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
        appendWrapped(result, rest.substr(0, end), longest);
        result += lineBreak;
        rest.remove_prefix(end + 1);
    }
    appendWrapped(result, rest, longest);
    return result;
}

Answer::Answer(std::string text, int friendship) : label(std::move(text)), points(friendship) {}

std::string Answer::labelIn(const Box& box) const {
    return label.empty() ? "Pay " + std::to_string(box.paydebt) + " gold." : label;
}

void Answer::choose(Box& box, World& world) const {
    box.answers.clear();
    if (asker) {
        // Only answers given through ask have an asker; those given through offer neither score
        // their points nor change the branch here.
        world.state.addFriendship(*asker, points);
        ++box.sub;
        box.textnum = -1;
    }
    steer(box, world);
}

Answer answer(std::string label, int friendship) {
    return Answer(std::move(label), friendship);
}

Answer paymentButton() {
    // The exchange hands the amount to pay and sets paydebt back to -1, its value when there is no
    // payment button.
    return Answer("").does([](Box& box, World& world) { pay(world.state, std::exchange(box.paydebt, -1)); });
}

Page::Page(const char* words) {
    if (words) text = words;
}

// Out of line, or every one of the thousands of pages would compile its own copy.
Page::Page(const Page&) = default;
Page& Page::operator=(const Page&) = default;
Page::~Page() = default;

Page& Page::when(Condition condition, const char* words) {
    variants.emplace_back(std::move(condition), words);
    return *this;
}

Page& Page::showing(std::string item) {
    return does([item = std::move(item)](Box& box, World&) { box.temp = item; });
}

Page& Page::ask(Villager asker, std::vector<Answer> choices) {
    for (Answer& choice : choices) choice.asker = asker;
    return offer(std::move(choices));
}

Page& Page::offer(std::vector<Answer> choices) {
    answers = std::move(choices);
    return *this;
}

Page& Page::thenEnd() {
    endsTrack = true;
    return *this;
}

void Page::show(Box& box, World& world) const {
    box.page = this;
    if (speaker) {
        box.name = spliced(*speaker, world.state);
        box.plainName = speaker->starts_with("{name}");
    }
    // The first variant that holds wins. The words are laid out before the page's effects run, so
    // they show the state as it was.
    const auto variant =
        std::ranges::find_if(variants, [&](const auto& other) { return other.first(world); });
    if (text) box.text = layOut(variant == variants.end() ? *text : variant->second, world.state);
    for (const Answer& choice : answers) {
        box.answers.push_back(&choice);
        if (choice.label.empty()) box.paydebt = openingPayment(world.state);
    }
    steer(box, world);
}

Page say(const Speaker& speaker, const char* words) {
    Page page(words);
    page.speaker = speaker.name;
    return page;
}

Page narrate(const char* words) {
    return say("", words);
}

Page player(const char* reaction) {
    return say("{name}", reaction);
}

Page onPage(int number) {
    Page page(nullptr);
    page.mark = number;
    return page;
}

Branch::Branch(std::initializer_list<Page> pages) : versions(1) {
    std::optional<int> mark;
    for (const Page& page : pages) {
        // A mark is not stored as a page but moves to the page after it: a, onPage(1), b becomes
        // two pages, with b marked 1.
        if (!page.mark) versions[0].pages.emplace_back(page).mark = mark;
        mark = page.mark;
    }
}

Branch::Branch(const char* words) : Branch({Page(words)}) {}

Branch& Branch::when(Condition condition, const Branch& instead) {
    // Inserting before the last version keeps the plain one at the end and the earlier
    // alternatives first. The alternative's own versions come along, each under both conditions.
    for (const Version& version : instead.versions)
        versions.insert(versions.end() - 1, {condition && version.condition, version.pages});
    return *this;
}

const std::vector<Page>& Branch::pagesIn(const World& world) const {
    // The plain version at the end has a default condition, which holds, so the search finds a
    // version. It is made afresh for each page, so a change of state can switch versions midway.
    return std::ranges::find_if(versions, [&](const Version& version) { return version.condition(world); })
        ->pages;
}

void Branch::show(Box& box, World& world, int firstPage) const {
    const std::vector<Page>& pages = pagesIn(world);
    // A textnum below firstPage wraps to a huge index and ends the box, like one past the last
    // page.
    const auto index = static_cast<std::size_t>(box.textnum - firstPage);
    if (index >= pages.size()) {
        box.ending = Box::Ending::fadeOut;
        return;
    }
    // With three pages, a track that ends on page 1 sets textnum to 2, and the next step, 3, is
    // past the end. This is done before the page is shown, so that a jump of its own still wins.
    if (pages[index].endsTrack) box.textnum = firstPage + static_cast<int>(pages.size()) - 1;
    pages[index].show(box, world);
}

}  // namespace furrow
