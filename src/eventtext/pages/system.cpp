// The prompts, the notices and the eight shop counters.
#include <algorithm>

#include "eventtext/chapters.h"
#include "game/night.h"
#include "scenes/places.h"
#include "world/world.h"

namespace furrow {
namespace {

// The returned effect runs after endBox has returned, so the lambda copies `how` rather than
// referring to a parameter that is gone by then. All it does is record the ending in the box.
Effect endBox(Box::Ending how) {
    return [=](Box& box, World&) { box.ending = how; };
}

void addPrompts(PageBook& book) {
    const Effect fadeOut = endBox(Box::Ending::fadeOut), vanish = endBox(Box::Ending::vanish);
    // Both answers fade the box out, but only Yes also carries nextDay(). On the eve of payment
    // day the words change and the answers do not, so Yes still leads to the next day.
    book.branch(sub::bedPrompt, {
        narrate("Do you want to go to bed? (data will\nautomatically be saved)")
            .when(stateIs(isPaymentEve), "Do you want to go to bed?\n(Tomorrow is payment day! The\ngame will NOT save tonight!)")
            .offer({answer("Yes").does(nextDay()).does(fadeOut), answer("No").does(fadeOut)}),
    });
    // Yes just raises a flag in the world's context. Nothing is shut down from inside the answer,
    // while the box is still in use.
    book.branch(sub::quitPrompt, {
        narrate("Do you want to quit? (Unsaved data\nwill be lost!)")
            .offer({answer("Yes").does([](World& world) { world.context.quit = true; }).does(vanish), answer("No").does(vanish)}),
    });
    // Whoever opens a notice has filled in its words.
    book.branch(sub::notice, {narrate(nullptr)});
    book.branch(sub::dayEnd, {narrate(nullptr)});
}

// Shop hours, with somebody (or that very clerk) behind the counter.
Condition staffed(const Shop& shop, std::optional<Villager> clerk = {}) {
    // Clock and counter must both agree: at 11 with nobody there, the shop counts as shut. Without
    // a clerk, any walker whose box covers the counter will do; with one, the name must match as
    // well. The lambda copies shop and clerk because the condition outlives this call, and clerk
    // is read only once it is known to be set.
    return hours(10, 16) && Condition([=](const World& world) {
        return std::ranges::any_of(world.walkers, [&](const Walker& walker) {
            return walker.box().contains(shop.counter) && (!clerk || walker.name == villagerNames[*clerk]);
        });
    });
}

Page opensShop(Page greeting) {
    return greeting.does([](Box& box, World&) { box.checkStore = true; });
}

void addCounters(PageBook& book) {
    // These are fixed weekdays, not odd and even dates. Sunday is in neither list.
    const Condition evenDays = on({Monday, Wednesday, Friday}), oddDays = on({Tuesday, Thursday, Saturday});

    // The text given to Branch is for when no condition holds. No weekday is tested here: the day
    // matters only through whether Lenna or Jacob is at the counter.
    book.branch(sub::itemShop, Branch("The Item Shop is open Monday to\nSaturday from 10:00AM-4:00PM.")
        .when(staffed(itemShop, Lenna), {opensShop(say(Lenna, "Hello! What would you like to\npurchase?"))})
        .when(staffed(itemShop, Jacob), {opensShop(say(Jacob, "Hey. What can I do for you?"))}));

    book.branch(sub::shipping, Branch("The Shipping Facility is open Monday\nto Saturday from 10:00AM-4:00PM.")
        .when(staffed(shippingFacility, Rachel), {opensShop(say(Rachel, "Hi. Welcome to the Shipping Facility.\nWhat would you like to ship?"))})
        .when(staffed(shippingFacility, Jones), {opensShop(say(Jones, "You can sell things here. We'll give\nyou gold and ship the item to buyers."))}));

    book.branch(sub::beachShop, Branch("The Beach Shop is open Monday to\nWednesday from 10:00AM-4:00PM.")
        .when(staffed(beachShop) && on({Monday, Tuesday, Wednesday}), {say(Malcolm, "Hey, what's up? See anything you\nlike?")}));

    book.branch(sub::restaurant, Branch("Rick's restaurant is open every day\nfrom 10:00AM-4:00PM.")
        .when(staffed(restaurant), {opensShop(say(Rick, "My food is so good that it can\ninstantly restore your stamina when\nyou eat it."))}));

    book.branch(sub::library, Branch("The Library is open weekdays from\n10:00AM-4:00PM.")
        .when(staffed(library) && !on(std::vector{Saturday, Sunday}), {say(Bertha, "Read a book. It will do you good.")}));

    book.branch(sub::clothingStore, Branch("The Clothing Store is open Tuesday,\nThursday and Saturday from\n10:00AM-4:00PM.")
        .when(staffed(clothingStore) && oddDays, {say(Charlie, "Ready to update your looks? I've got\neverything you need.")}));

    // Only the second page raises checkStore, so the talk of ore comes before the shop is asked
    // for.
    book.branch(sub::blacksmith, Branch("The Blacksmith is open Monday,\nWednesday and Friday from\n10:00AM-4:00PM.")
        .when(staffed(smithy) && evenDays, {
            say(Vanessa, "No offence to Lenna and Jacob, but I\ncan make you WAY better tools than\nthey sell if you can provide me ore."),
            opensShop(say(Vanessa, "Upgraded tools use less energy and\nmay be charged to release a burst,\ncovering more ground that normal.")),
        }));

    book.branch(sub::animalStore, Branch("The Animal Store is open Tuesday,\nThursday and Saturday from\n10:00AM-4:00PM.")
        .when(staffed(animalStore) && oddDays, {opensShop(say(Daniel, "I've got chickens, cows and sheep.\nHave you come to care for one?"))}));
}

}  // namespace

void addSystemPages(PageBook& book) {
    addPrompts(book);
    addCounters(book);
}

}  // namespace furrow
