// Holds the numbers that the story says in more than one place: what one page says, every page says.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "conversations/talks.h"
#include "eventtext/event_text.h"
#include "game/trade.h"

namespace furrow {
namespace {

// Every page of the event text and of everyday talk, laid out as the box shows it but on one line.
std::vector<std::string> everyPage() {
    const GameState reader{.name = "River", .gender = "Girl"};
    std::vector<std::string> pages;
    const auto add = [&](const std::string& words) {
        std::string text = layOut(words, reader);
        for (auto at = text.find("\r\n"); at != text.npos; at = text.find("\r\n")) text.replace(at, 2, " ");
        pages.push_back(text);
    };
    const auto addAll = [&](const std::map<int, Branch>& branches) {
        for (const auto& [sub, branch] : branches)
            for (const Branch::Version& version : branch.versions)
                for (const Page& page : version.pages) {
                    if (page.text) add(*page.text);
                    for (const auto& variant : page.variants) add(variant.second);
                }
    };
    addAll(eventText().branches());
    for (const Villager villager : villagers) addAll(talksOf(villager).conversations());
    return pages;
}

int numberNamed(std::string word) {
    static const std::vector<std::string> names{
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto found = std::ranges::find(names, word);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// The number in the group that took part in each match, wherever the pattern matches.
std::vector<int> numbersSaid(const std::string& pattern) {
    const std::regex claim(pattern, std::regex::icase);
    std::vector<int> numbers;
    for (const std::string& page : everyPage())
        for (std::sregex_iterator match(page.begin(), page.end(), claim), end; match != end; ++match) {
            std::size_t group = 1;
            while (group + 1 < match->size() && !(*match)[group].matched) ++group;
            numbers.push_back(numberNamed((*match)[group]));
        }
    return numbers;
}

TEST(Facts, TheMenuHasAsManyDishesAsTheRestaurantSells) {
    const auto sold = static_cast<int>(stockList(GameState{}, rm_restaurant).size());
    const std::vector<int> said = numbersSaid(R"(\b([a-z]+) dishes\b)");
    const auto counts = std::ranges::count_if(said, [](int number) { return number >= 0; });
    EXPECT_GE(counts, 3) << "Rick's board, his talk and Rachel's dinner all count the dishes";
    for (const int number : said) {
        if (number >= 0) {
            EXPECT_EQ(number, sold);
        }
    }
}

TEST(Facts, JacobSleepsTheSameHoursWhoeverSaysIt) {
    // Lenna's two ways of putting it: in the tutorial, and when she introduces him.
    const std::vector<int> said =
        numbersSaid(R"(\bmy brother takes ([a-z]+)\b|\bhe's ([a-z]+) hours of sleep\b)");
    ASSERT_EQ(said.size(), 2u);
    EXPECT_GT(said[0], 8) << "more than the eight hours that she advises";
    EXPECT_EQ(said[0], said[1]);
}

}  // namespace
}  // namespace furrow
