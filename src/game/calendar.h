// Seasons, weekdays, the clock of the day and the village's fixed dates.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace furrow {

enum Season { Spring, Summer, Fall, Winter };
enum Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

constexpr std::array<std::string_view, 4> seasonNames{"Spring", "Summer", "Fall", "Winter"};
constexpr int daysInSeason = 31, daysInWeek = 7;

constexpr std::optional<Season> seasonNamed(std::string_view name) {
    for (const Season season : {Spring, Summer, Fall, Winter})
        if (seasonNames[season] == name) return season;
    return std::nullopt;
}

struct Date {
    Season season = Spring;
    int day = 1;

    bool operator==(const Date&) const = default;
};

constexpr int cropFestivalDay = 29, paymentDay = 31;  // of every season
constexpr Date fishingFestival{Spring, 10}, chickenFestival{Spring, 15};
constexpr Date couplesDay{Summer, 6}, foundersDay{Summer, 12};
constexpr Date cowFestival{Fall, 4}, sheepFestival{Fall, 24}, newYearsEve{Winter, 31};

enum class Contest { fishing, chicken, crop, cow, sheep };

constexpr std::optional<Contest> contestOn(Date date) {
    if (date == fishingFestival) return Contest::fishing;
    if (date == chickenFestival) return Contest::chicken;
    if (date.day == cropFestivalDay) return Contest::crop;
    if (date == cowFestival) return Contest::cow;
    if (date == sheepFestival) return Contest::sheep;
    return std::nullopt;
}

// A contest opens, is judged, and the crowd goes home at these hours.
constexpr int festivalOpens = 10, festivalJudged = 16, festivalCloses = 20;

// On Couple's Day a partner can be asked out from the first of these hours until the second.
constexpr int datesBegin = 16, datesEnd = 22;

// The contest for which the village is gathered at that hour.
constexpr std::optional<Contest> contestAt(Date date, int hour) {
    return hour >= festivalOpens && hour < festivalCloses ? contestOn(date) : std::nullopt;
}

// The clock counts steps since the day began.
constexpr int firstHour = 6, stepsPerMinute = 30, stepsPerHour = 60 * stepsPerMinute;

constexpr int clockTime(int hour, int minute = 0) {
    return (hour - firstHour) * stepsPerHour + minute * stepsPerMinute;
}
constexpr int hourAt(int time) {
    return time / stepsPerHour + firstHour;
}
constexpr int minuteAt(int time) {
    return time / stepsPerMinute % 60;
}

constexpr int lastMoment = clockTime(24) - 1;

}  // namespace furrow
