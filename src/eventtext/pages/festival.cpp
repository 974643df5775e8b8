// The judges' announcements at the five contests, and the notices of an animal's death.
#include "eventtext/chapters.h"

namespace furrow {
namespace {

// Daniel reads the same card for every animal; only the winner's lines break differently.
Branch animalResults(const std::string& animal, const std::string& winner) {
    // The winner argument follows the animal's name directly, so it must start with a space and
    // also carry the score and the prize. With "chicken" the line break falls before {score1};
    // with the shorter "cow" and "sheep" it falls after. The braces are plain text here, to be
    // filled in later. Each joined string is a temporary, so its c_str() pointer lasts only until
    // this return completes.
    return {
        say(Daniel, ("Third place goes to {place3}! Your\n" + animal + " got {score3} points. You get 1000\ngold.").c_str()),
        say(Daniel, ("Second place goes to {place2}. Your\n" + animal + " got {score2} points. You get 2000\ngold.").c_str()),
        say(Daniel, ("And the grand winner is... {place1}!\nCongratulations! Your " + animal + winner).c_str()),
    };
}

}  // namespace

void addFestivalPages(PageBook& book) {
    // The prizes of 1000, 2000 and 5000 gold are only words in these pages. Nothing here pays
    // them, so they must match what the contest awards.
    book.branch(454, {
        say(Malcolm, "In third place we have {place3} who\ncaught {score3} fish and goes home with\n1000 gold."),
        say(Malcolm, "In second place we have {place2}\nwho caught {score2} fish and wins 2000\ngold."),
        say(Malcolm, "And in first place is {place1} who\ncaught {score1} fish and gets 5000 gold!\nCongratulations!"),
    });
    book.branch(456, {
        say(Isabella, "Coming in third place we have\n{place3} for getting {score3} points. The\nprize is 1000 gold."),
        say(Isabella, "Coming in second place we have\n{place2} for getting {score2} points. The\nprize is 2000 gold."),
        say(Isabella, "And in first place is {place1} for\ngetting {score1} points. Good job! The\nprize for first is 5000 gold."),
    });
    book.branch(455, animalResults("chicken", " got\n{score1} points. You get 5000 gold."));
    book.branch(469, animalResults("cow", " got {score1}\npoints. You get 5000 gold."));
    book.branch(470, animalResults("sheep", " got {score1}\npoints. You get 5000 gold."));

    // One death and several have separate branches, so the caller must choose by count.
    book.branch(481, {narrate("Unfortunately, one of your animals\nhas passed away.")});
    book.branch(482, {narrate("Unfortunately, some of your animals\nhave passed away.")});
}

}  // namespace furrow
