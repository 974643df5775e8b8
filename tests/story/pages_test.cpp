// Proof-reads every page: that it fits the box in the real font, that every jump lands on its mark, and that
// silence is written alike.
#include <gtest/gtest.h>

#include <algorithm>

#include "conversations/talks.h"
#include "desktop/snapshot.h"
#include "driver/driver.h"
#include "eventtext/event_text.h"

namespace furrow {
namespace {

using Branches = std::map<int, Branch>;

constexpr int widestLine = 570;  // leaves a margin as wide as the one on the left

// Numbers the pages of each version anew from firstPage, which is 0 for the event text and 1 for
// the conversations. The trace puts branch and page into the message of any check that fails
// inside visit.
template <class Visit>
void forEachPage(const Branches& branches, int firstPage, Visit visit) {
    for (const auto& [sub, branch] : branches) {
        for (const Branch::Version& version : branch.versions) {
            int number = firstPage;
            for (const Page& page : version.pages) {
                SCOPED_TRACE("branch " + std::to_string(sub) + " page " + std::to_string(number));
                visit(sub, number++, page);
            }
        }
    }
}

// Lays the words out with wide or long values in the state, so that a line which fits here has
// room for ordinary ones. Both genders are tried, as the words can differ with them.
void expectFits(Canvas& canvas, const std::string& words) {
    for (const char* gender : {"Boy", "Girl"}) {
        const GameState state{.year = 100,
                              .name = "WWWWWW",
                              .gender = gender,
                              .gold = 1000000,
                              .debt = 499998.5,
                              .festival_place = {"Margaret", "Margaret", "Margaret"},
                              .festival_place_points = {1000, 1000, 1000}};
        std::istringstream lines(layOut(words, state));
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count) {
            // Lines end in a carriage return and a newline. getline takes away only the newline,
            // and the rest would be measured and refused as unprintable.
            std::erase(line, '\r');
            EXPECT_LE(canvas.textWidth(line, Font::fnt_text), widestLine) << line;
            // The text must be printable ASCII after layout. Braces are in that range but are
            // refused too.
            EXPECT_TRUE(std::ranges::all_of(line, [](char c) {
                return c >= ' ' && c <= '~' && c != '{' && c != '}';
            })) << line;
        }
        EXPECT_TRUE(count >= 1 && count <= 3) << count << " lines: " << words;
    }
}

void expectEverythingFits(const Branches& branches, int firstPage) {
    // The font can be measured only with a canvas, so the whole check runs inside the callback
    // that provides one.
    Snapshot(bakedData(), guiSize).take([&](Canvas& canvas) {
        canvas.beginGui();
        forEachPage(branches, firstPage, [&](int, int, const Page& page) {
            if (page.text) expectFits(canvas, *page.text);
            // A page may have fixed text, variants or both. Each variant is checked, whatever
            // would select it in play.
            for (const auto& variant : page.variants) expectFits(canvas, variant.second);
        });
    });
}

void expectJumpsLandOnMarks(const Branches& branches, int firstPage) {
    const auto expectMarked = [&](int sub, int target) {
        // The assertion leaves only this lambda, so the remaining jumps are still checked after a
        // missing branch.
        ASSERT_TRUE(branches.contains(sub));
        const auto marked = [&](const Branch::Version& version) {
            return std::ranges::count(version.pages, target, &Page::mark) == 1;
        };
        // The first page needs no mark. Any other target must be marked exactly once in at least
        // one version of the branch; the other versions may lack it.
        EXPECT_TRUE(target == firstPage || std::ranges::any_of(branches.at(sub).versions, marked))
            << "no onPage(" << target << ") in " << sub;
    };
    forEachPage(branches, firstPage, [&](int sub, int number, const Page& page) {
        // A mark must equal the real position of its page. If a page is inserted before it and the
        // mark stays the same, this fails.
        EXPECT_EQ(page.mark.value_or(number), number);
        // A jump that names no branch stays in its own. For an answer with an asker the default is
        // the next branch, so such an answer in branch 119 would lead to 120.
        for (const Jump& jump : page.jumps) expectMarked(jump.sub.value_or(sub), jump.page);
        for (const Answer& choice : page.answers)
            for (const Jump& jump : choice.jumps)
                expectMarked(jump.sub.value_or(choice.asker ? sub + 1 : sub), jump.page);
    });
}

TEST(EventText, FitsTheBoxAndJumpsToItsMarks) {
    expectEverythingFits(eventText().branches(), 0);
    expectJumpsLandOnMarks(eventText().branches(), 0);
}

// Silence is written one way only, whoever keeps it.
TEST(EventText, ASilentPageIsThreeDots) {
    // Empty text is left out because all_of is true for it. A page of two or four dots is caught.
    forEachPage(eventText().branches(), 0, [](int, int, const Page& page) {
        if (page.text && !page.text->empty() &&
            std::ranges::all_of(*page.text, [](char c) { return c == '.'; })) {
            EXPECT_EQ(*page.text, "...");
        }
    });
}

// Builds the expected topic numbers in ascending order, the order in which a map yields its keys,
// so the two lists can be compared directly.
std::vector<int> topicsOf(Villager villager) {
    std::vector<int> topics;
    const int lastEveryday =
        villager == Margaret || villager == Kurtis ? household::present : neighbour::present;
    // Lenna has met the player before the first conversation.
    for (int number = isCandidate(villager) && villager != Lenna ? 0 : 1; number <= topic::newYearsEve;
         ++number) {
        const bool festival =
            number >= topic::fishingFestival && number != topic::couplesDay && number != topic::newYearsEve;
        // Candidates have every topic in the range. The others have the everyday ones up to their
        // own limit and the festivals, but not couplesDay or newYearsEve, which are for couples.
        if (isCandidate(villager) || number <= lastEveryday || festival) topics.push_back(number);
    }
    return topics;
}

class Voice : public testing::TestWithParam<Villager> {};

TEST_P(Voice, HasEveryConversationAndFitsTheBox) {
    const Branches& conversations = talksOf(GetParam()).conversations();
    std::vector<int> written;
    for (const auto& [number, lines] : conversations) written.push_back(number);
    // Comparing whole lists catches a conversation too many as well as one that is missing.
    EXPECT_EQ(written, topicsOf(GetParam()));
    expectEverythingFits(conversations, 1);
    expectJumpsLandOnMarks(conversations, 1);
}

INSTANTIATE_TEST_SUITE_P(Of, Voice, testing::ValuesIn(villagers),
                         [](const auto& who) { return villagerNames[who.param]; });

TEST(Voices, ShareNoLine) {
    std::map<std::string, Villager> saidBy;
    for (const Villager villager : villagers) {
        forEachPage(talksOf(villager).conversations(), 1, [&](int, int, const Page& page) {
            // Pages without a single letter, such as the three dots of silence, may be shared by
            // everyone.
            if (std::ranges::none_of(*page.text, [](char c) { return std::isalpha(c); })) return;
            // emplace keeps the entry that is already there, so this compares with whoever said
            // the line first. Villagers may repeat themselves, but not each other.
            EXPECT_EQ(saidBy.emplace(*page.text, villager).first->second, villager) << *page.text;
        });
    }
}

}  // namespace
}  // namespace furrow
