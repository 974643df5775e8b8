// What one villager has to say, by conversation number. Conversations count their pages from 1.
#pragma once

#include <map>

#include "eventtext/page.h"

namespace furrow {

// The conversations of a marriage candidate. Where several follow one number, they are in this order.
namespace topic {
constexpr int firstMeeting = 0;
constexpr int early = 1, late = 5;                        // to an acquaintance, a friend, a date, a spouse
constexpr int acquainted = 9, dating = 14, married = 19;  // five lines of the day each
constexpr int spring = 24, summer = 29, fall = 34, winter = 39;  // five each
constexpr int birthday = 44;
constexpr int present = 45;  // loved, liked, neutral, disliked, hated
constexpr int secondPresent = 50;
constexpr int silverWhileDating = 51, ringWhileMarried = 52;
constexpr int silverRefused = 53, silverJealous = 54, silverAccepted = 55;
constexpr int goldTooSoon = 56, goldRefused = 57, goldJealous = 58, goldAccepted = 59;
constexpr int couplesDay = 63, newYearsEve = 67;
// Everyone has these.
constexpr int fishingFestival = 60, chickenFestival = 61, cropFestival = 62, foundersDay = 64;
constexpr int cowFestival = 65, sheepFestival = 66;
}  // namespace topic

// The six others. Those of the mansion greet the player differently once Kaitlyn has married them, so
// they have two early and two late lines, and everything after those is two numbers higher.
namespace neighbour {
constexpr int early = 1, late = 2, daily = 3, spring = 8, summer = 13, fall = 18, winter = 23, birthday = 28,
              present = 29;
}
namespace household {
constexpr int early = 1, late = 3, daily = 5, spring = 10, summer = 15, fall = 20, winter = 25, birthday = 30,
              present = 31;
}

// What is said on the day of a contest: before it is judged, and after.
struct ContestLines {
    Branch preview;
    std::optional<Villager> entrant;  // whose result the speaker cares about
    std::optional<Branch> won, placed;
    Branch playerWon, otherwise;
};

class Talks {
public:
    void say(int topic, Branch lines);
    // Conversations with consecutive numbers.
    void from(int firstTopic, std::initializer_list<Branch> conversations);
    void contest(int topic, const ContestLines& lines);

    const std::map<int, Branch>& conversations() const { return conversations_; }

private:
    std::map<int, Branch> conversations_;
};

const Talks& talksOf(Villager villager);

}  // namespace furrow
