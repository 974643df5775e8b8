// The one page that a cow, a sheep or a hen answers with.
#include "conversations/talk.h"
#include "game/inventory.h"
#include "runtime/text.h"
#include "world/world.h"

namespace furrow {
namespace {

struct Words {
    const char *animal, *happy, *hungry, *need;
};

// In the order of `AnimalKind`.
constexpr std::array<Words, 3> wordsByKind{{
    {"cow", "moos happily.", "She needs to be fed.", "She needs to be milked."},
    {"sheep", "baas happily.", "It needs to be fed.", "It needs to be sheared."},
    {"chicken", "clucks happily.", "It needs to be fed.", "There is an egg in its nest."},
}};

// Returns the end of the sentence that talkToAnimal began. Fullness is tested before the item, so
// a fed animal costs no Wheat, whatever is held.
const char* feed(GameState& state, AnimalId id) {
    // The fields assigned below reach the stored animal although `beast` is const, so they must
    // refer to it and not be copies.
    const auto beast = animal(state, id);
    if (beast.feed != 0) return "is not hungry.";
    if (state.equip != "Wheat") return "refuses to eat it!";
    removeItem(state, "Wheat");
    beast.feed = species(id.kind).mealDays;
    beast.friendship += careBonus;
    return "eats it completely!";
}

const char* mood(int friendship, int sickness, const Words& words) {
    // The first match wins, so sickness is tested from worst to mildest, and friendship shows only
    // at zero sickness.
    if (sickness == worstAnimalSickness) return "looks awful!";
    if (sickness >= worstAnimalSickness / 2) return "does not look well.";
    if (sickness > 0) return "is feeling funny.";
    // Six entries, so heartLevel must stay within 0 to 5. Level 4 gives the animal's own happy
    // words.
    const std::array moods{"does not trust you yet.",
                           "has gotten used to you.",
                           "is fond of you.",
                           "is in a very good mood.",
                           words.happy,
                           "fully trusts and loves you."};
    return moods[static_cast<std::size_t>(heartLevel(friendship))];
}

void askToEnter(Box& box, const Words& words) {
    // Static, because the box keeps pointers to the answers after this call ends. One pair serves
    // every animal, so the reply finds its animal again through the box's name.
    static const Answer yes = answer("Yes.").does([](Box& asked, World& world) {
        takePart(world, static_cast<int>(AnimalId::named(asked.name).value().slot), rm_festival);
    });
    static const Answer no = answer("No.");
    box.text.append(lineBreak).append("Enter this ").append(words.animal).append(" into the festival?");
    box.answers = {&yes, &no};
}

}  // namespace

void talkToAnimal(Box& box, World& world, AnimalId id) {
    const Words& words = wordsByKind[static_cast<std::size_t>(id.kind)];
    const auto beast = animal(world.state, id);
    box.textnum = 1;
    box.text = std::string("Your ") + words.animal + ' ';
    if (box.gift) {
        box.text += feed(world.state, id);
        // Feeding ends here, so it neither counts as the day's talk nor offers the festival.
        return;
    }
    // Paid on the day's first talk only, and before mood reads the friendship.
    if (beast.dailyTalk == notYet) beast.friendship += careBonus;
    beast.dailyTalk = 1;
    box.text += mood(beast.friendship, beast.sick, words);
    if (beast.feed == 0) box.text.append(lineBreak).append(words.hungry);

    const int hour = world.control.thour;
    // The question takes the place of the reminder about milk, wool or eggs, so a box shows at
    // most one of them.
    if (world.state.date() == species(id.kind).festival && hour >= festivalOpens && hour < festivalJudged)
        askToEnter(box, words);
    else if (id.kind == AnimalKind::chicken ? egg::inNest(beast.produce) : beast.produce == 0)
        box.text.append(lineBreak).append(words.need);
}

}  // namespace furrow
