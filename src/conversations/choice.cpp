/*
 * Turns a villager, the state of the game and the choice between talking and giving into a topic
 * number, under which the lines are filed. Talking first settles the day's pick, then looks for a
 * special occasion, and falls back on the hour or the pick. Giving goes to a fixed reply for a
 * neighbour, and through the ring rules or the present rules for a candidate. The number is more
 * than an answer: on the way to it the state may gain friendship, lose an item or change a
 * relation, so asking twice is not the same as asking once.
 */
#include "conversations/choice.h"

#include "conversations/presents.h"
#include "conversations/talks.h"
#include "game/inventory.h"

namespace furrow {
namespace {

// The size of each daily pool and each season's pool. The lines are filed in runs of this length,
// so changing it alone would make the sums below land on the wrong lines.
constexpr int linesOfAKind = 5;
constexpr int wakingHour = 8, sleepingHour = 22;
constexpr int talkBonus = 100, birthdayTalkBonus = 200, foundersDayTalkBonus = 1000;
constexpr int silverRingPoints = 30000, goldRingPoints = 60000;

// Includes `from` and leaves out `before`: with 8 and 22, the hour 21 passes and 22 does not.
bool between(int hour, int from, int before) {
    return hour >= from && hour < before;
}

std::optional<int> festivalTopic(const GameState& state) {
    // In the order of `Contest`.
    constexpr std::array contestTopics{topic::fishingFestival, topic::chickenFestival, topic::cropFestival,
                                       topic::cowFestival, topic::sheepFestival};
    const int hour = hourAt(state.time);
    // The contest's value is the index, so the array must keep the enum's order and length.
    if (const auto contest = contestAt(state.date(), hour))
        return contestTopics[static_cast<std::size_t>(*contest)];
    if (state.date() == foundersDay && between(hour, wakingHour, sleepingHour)) return topic::foundersDay;
    return std::nullopt;
}

struct EverydayTopics {
    int birthday, early, late, daily, spring;
};

// The order is the priority: festival, birthday, early or late hour, then the day's pick. A
// birthday line can therefore be heard at any hour.
int everydayTopic(const GameState& state, Villager villager, const EverydayTopics& topics) {
    if (const auto festival = festivalTopic(state)) return *festival;
    if (state.date() == birthdays[villager]) return topics.birthday;
    if (hourAt(state.time) < wakingHour) return topics.early;
    if (hourAt(state.time) >= sleepingHour) return topics.late;
    // Picks 0 to 4 are daily lines and 5 to 9 seasonal ones. In season 2, pick 7 gives spring + 10
    // + 7 - 5, which is spring + 12.
    const int pick = state.DailyTalk[villager];
    return pick < linesOfAKind ? topics.daily + pick
                               : topics.spring + state.season * linesOfAKind + pick - linesOfAKind;
}

int neighbourTopic(const GameState& state, Villager villager, bool gift) {
    if (villager == Margaret || villager == Kurtis) {
        using namespace household;
        // Adds 1 once the player has married Kaitlyn, so these two need a second early and a
        // second late line directly after the first.
        const int family = state.marriedTo(Kaitlyn);
        if (gift) return present;
        return everydayTopic(state, villager, {birthday, early + family, late + family, daily, spring});
    }
    using namespace neighbour;
    // A neighbour's reply to a gift leaves the item with the player, as nothing here can change
    // the state.
    return gift ? present : everydayTopic(state, villager, {birthday, early, late, daily, spring});
}

// Marriage counts as well as dating. The candidate is left out, so an existing bond with the same
// person is no obstacle.
bool hasOtherPartner(const GameState& state, Villager candidate) {
    for (const Villager other : candidates)
        if (other != candidate && state.Relation[other] >= Relation::dating) return true;
    return false;
}

int acceptRing(GameState& state, Villager candidate, Relation relation, int reply) {
    state.Relation[candidate] = relation;
    // Passes a copy of the name, which stays whole even if removing the item changes state.equip.
    removeItem(state, std::string(state.equip));
    return reply;
}

int offerSilverRing(GameState& state, Villager candidate) {
    // The refusals return early, so the ring is spent only when it is accepted.
    if (state.Relation[candidate] == Relation::dating) return topic::silverWhileDating;
    if (state.marriedTo(candidate)) return topic::ringWhileMarried;
    if (hasOtherPartner(state, candidate)) return topic::silverJealous;
    if (state.FP[candidate] < silverRingPoints || state.EventStage[candidate] < 2_stage)
        return topic::silverRefused;
    return acceptRing(state, candidate, Relation::dating, topic::silverAccepted);
}

int offerGoldRing(GameState& state, Villager candidate) {
    if (state.marriedTo(candidate)) return topic::ringWhileMarried;
    if (hasOtherPartner(state, candidate)) return topic::goldJealous;
    // Points cannot replace the silver ring: 60000 without dating still ends here.
    if (state.Relation[candidate] != Relation::dating) return topic::goldTooSoon;
    // Four separate bars share one reply. With enough points and stage 4, a debt of 1 is still a
    // refusal.
    if (state.FP[candidate] < goldRingPoints || state.EventStage[candidate] < 4_stage || state.debt > 0 ||
        state.holiday)
        return topic::goldRefused;
    return acceptRing(state, candidate, Relation::married, topic::goldAccepted);
}

int offerPresent(GameState& state, Villager candidate) {
    // Rings come before the limit of one present a day, and do not use it up.
    if (state.equip == "Silver Ring") return offerSilverRing(state, candidate);
    if (state.equip == "Gold Ring") return offerGoldRing(state, candidate);
    if (state.DailyPresent[candidate]) return topic::secondPresent;
    const Taste taste = tasteFor(candidate, state.equip);
    // A birthday doubles whatever the taste is worth.
    state.addFriendship(candidate, worth(taste) * (state.date() == birthdays[candidate] ? 2 : 1));
    state.DailyPresent[candidate] = 1;
    removeItem(state, std::string(state.equip));
    return topic::present + static_cast<int>(taste);
}

// An early or a late line is for an acquaintance, a friend, a date or a spouse, in that order.
EverydayTopics candidateTopics(const GameState& state, Villager candidate) {
    // `warmth` is a step from 0 to 3 within the early and late runs, while `daily` names a whole
    // pool.
    const auto topics = [](int warmth, int daily) {
        return EverydayTopics{topic::birthday, topic::early + warmth, topic::late + warmth, daily,
                              topic::spring};
    };
    if (state.marriedTo(candidate)) return topics(3, topic::married);
    if (state.Relation[candidate] == Relation::dating) return topics(2, topic::dating);
    return topics(state.FP[candidate] >= friendPoints ? 1 : 0, topic::acquainted);
}

int candidateTopic(GameState& state, Villager candidate) {
    Relation& relation = state.Relation[candidate];
    // Comes before every occasion, so a first talk on a festival day is still the introduction.
    if (relation == Relation::stranger) {
        relation = Relation::acquainted;
        return topic::firstMeeting;
    }
    const int hour = hourAt(state.time);
    if (relation >= Relation::dating) {
        if (state.date() == couplesDay && state.festival_occur == noPart &&
            between(hour, datesBegin, datesEnd))
            return topic::couplesDay;
        if (state.date() == newYearsEve && hour >= festivalCloses) return topic::newYearsEve;
    }
    return everydayTopic(state, candidate, candidateTopics(state, candidate));
}

void firstTalkOfTheDay(GameState& state, Random& random, Villager villager) {
    // Stored for the day, so talking again repeats the same line and pays nothing more. `notYet`
    // must not equal a possible pick.
    state.DailyTalk[villager] = random.upTo(2 * linesOfAKind - 1);
    if (!isCandidate(villager)) return;
    const int ordinary = state.date() == foundersDay ? foundersDayTalkBonus : talkBonus;
    state.addFriendship(villager, state.date() == birthdays[villager] ? birthdayTalkBonus : ordinary);
}

}  // namespace

int chooseConversation(GameState& state, Random& random, Villager villager, bool gift) {
    // Must run before a topic is chosen, since everydayTopic reads the pick as part of a sum.
    if (!gift && state.DailyTalk[villager] == notYet) firstTalkOfTheDay(state, random, villager);
    if (!isCandidate(villager)) return neighbourTopic(state, villager, gift);
    return gift ? offerPresent(state, villager) : candidateTopic(state, villager);
}

}  // namespace furrow
