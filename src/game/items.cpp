/*
 * Answers lookups by name from constant tables. findItem searches the catalogue, while toolNamed
 * and foodEnergy use short tables of their own, so a name can belong to the tool group and still
 * not be a Tool. Names are the link to the crops as well: a seed bag must be spelled as
 * Crop::seedBag builds it, and a crop as in the crop table, down to "Raddish". A new food or kind
 * of tool therefore needs a row in the catalogue and another in its own table.
 */
#include "game/items.h"

#include <algorithm>
#include <array>

namespace furrow {
namespace {

using enum ItemGroup;

// clang-format off
constexpr std::array<Item, 91> items{{
    {"Corn(s)", 1, seedBag, 60, "Regrowable crop that takes 10 days to hit maturity. It will regrow every 4 days after that."},
    {"Turnip(s)", 2, seedBag, 12, "Crop that takes 3 days to hit maturity."},
    {"Potato(s)", 3, seedBag, 32, "Crop that takes 8 days to hit maturity."},
    {"Onion(s)", 4, seedBag, 24, "Crop that takes 6 days to hit maturity."},
    {"Pepper(s)", 5, seedBag, 52, "Regrowable crop that takes 8 days to hit maturity. It will regrow every 3 days after that."},
    {"Melon(s)", 6, seedBag, 48, "Crop that takes 12 days to hit maturity."},
    {"Wheat(s)", 7, seedBag, 30, "Regrowable crop that takes 5 days to hit maturity. It will regrow every 2 days after that. Food for animals."},
    {"Gold Ring", 8, ring, 10000, "Propose to your loved one with this beautiful ring! You can propose regardless of gender."},
    {"Water Can", 12, tool, 100, "Basic tool used to water crops."},
    {"Hoe", 14, tool, 100, "Basic tool used for ploughing the soil."},
    {"Sickle", 15, tool, 100, ""},
    {"Corn", 16, crop, 640, "Spring crop. It looks like it would make tasty popcorn."},
    {"Fishing Rod", 17, tool, 100, "Basic tool used to catch fish at the pier."},
    {"Pearl", 18, seaCatch, 900, "A valuable jewel that was found in an oyster in the ocean. Genuine pearls are extraordinarily rare."},
    {"Clam", 19, seaCatch, 10, "A near worthless creature that is commonly found while fishing. Not a very good present."},
    {"Oyster", 20, seaCatch, 12, "Very common catch from fishing. The hope that a pearl is inside stops it from being useless."},
    {"Crab", 21, seaCatch, 120, "Aggressive sea creature with claws. Handle with care!"},
    {"Blue Fish", 22, seaCatch, 100, "A common fish in the ocean. It smells fishy."},
    {"Red Fish", 23, seaCatch, 110, "This fish was introduced to the area. It has not caused any problems to the natural inhabitants."},
    {"Trout", 24, seaCatch, 90, "The most commonly eaten fish in the village. Their population is relatively stable."},
    {"Shrimp", 25, seaCatch, 80, "Small fish that tastes great with cocktail sauce."},
    {"Seaweed", 26, seaCatch, 8, "Plant found in the ocean. The perfect gift to give someone you hate."},
    {"Pickaxe", 27, tool, 100, "Basic tool used to mine for ore."},
    {"Copper", 28, ore, 30, "The most common type of ore. Only basic tools can be crafted from it."},
    {"Silver", 29, ore, 650, "Fairly rare type of ore. Good tools can be produced with it."},
    {"Gold", 30, ore, 1150, "Rare type of ore. The best tools can be made with it."},
    {"Crystal", 31, jewel, 1200, "A beautiful jewel that is highly sought after."},
    {"Sapphire", 32, jewel, 700, "This jewel shines with the colour of the seas."},
    {"Ruby", 33, jewel, 700, "A popular jewel that looks like it burns with fire."},
    {"Emerald", 34, jewel, 700, "Pure jewel that is worth its weight in gold."},
    {"Diamond", 35, jewel, 1500, "They are extremely difficult to mine and it usually takes many hits to collect them."},
    {"Iron", 36, ore, 50, "Common ore that is used to make steel. It does not have much use for you."},
    {"Tomato(s)", 37, seedBag, 56, "Regrowable crop that takes 9 days to hit maturity. It will regrow every 4 days after that."},
    {"Carrot(s)", 38, seedBag, 32, "Crop that takes 8 days to hit maturity."},
    {"Leek(s)", 39, seedBag, 16, "Crop that takes 4 days to hit maturity."},
    {"Strawberry(s)", 40, seedBag, 52, "Regrowable crop that takes 8 days to hit maturity. It will regrow every 3 days after that."},
    {"Sugarcane(s)", 41, seedBag, 20, "Crop that takes 5 days to hit maturity."},
    {"Cabbage(s)", 42, seedBag, 12, "Crop that takes 3 days to hit maturity."},
    {"Lettuce(s)", 43, seedBag, 12, "Crop that takes 3 days to hit maturity."},
    {"Eggplant(s)", 44, seedBag, 60, "Regrowable crop that takes 10 days to hit maturity. It will regrow every 4 days after that."},
    {"Pumpkin(s)", 45, seedBag, 44, "Crop that takes 11 days to hit maturity."},
    {"Raddish(s)", 46, seedBag, 16, "Crop that takes 4 days to hit maturity."},
    {"Mushroom(s)", 47, seedBag, 24, "Crop that takes 6 days to hit maturity."},
    {"Grapes(s)", 48, seedBag, 48, "Regrowable crop that takes 7 days to hit maturity. It will regrow every 3 days after that."},
    {"Broccoli(s)", 49, seedBag, 32, "Crop that takes 8 days to hit maturity."},
    {"Cucumber(s)", 50, seedBag, 56, "Regrowable crop that takes 9 days to hit maturity. It will regrow every 3 days after that."},
    {"Cauliflower(s)", 51, seedBag, 20, "Crop that takes 5 days to hit maturity."},
    {"Turnip", 52, crop, 400, "Spring crop. An excellent crop for beginners, although not very popular for its taste."},
    {"Potato", 53, crop, 1160, "Spring crop. High quality crop that would make great french fries."},
    {"Onion", 54, crop, 840, "Spring crop. Onions have layers, ogres have layers."},
    {"Pepper", 55, crop, 400, "Spring crop. Warning! These are chilli peppers and very hot!"},
    {"Melon", 56, crop, 1800, "Spring crop. They can be eaten or beaten with a stick while blindfolded."},
    {"Tomato", 57, crop, 560, "Summer crop. It is NOT a vegetable. It is a fruit!"},
    {"Carrot", 58, crop, 1160, "Summer crop. Can turn you orange if you eat in extreme amounts."},
    {"Leek", 59, crop, 540, "Summer crop. Not just an item for polka."},
    {"Strawberry", 60, crop, 400, "Summer crop. A sweet fruit that is perfect for whipped cream."},
    {"Sugarcane", 61, crop, 690, "Summer crop. A great source for sugar extraction."},
    {"Cabbage", 62, crop, 400, "Summer crop. Eat your greens!"},
    {"Lettuce", 63, crop, 400, "Fall crop. Essential for the composition of most salads."},
    {"Eggplant", 64, crop, 640, "Fall crop. Despite the name, it does not have eggs."},
    {"Pumpkin", 65, crop, 1690, "Fall crop. Trick or treat!"},
    {"Raddish", 66, crop, 540, "Fall crop. Simple to grow crop... 'Raddish'? But isn't it only supposed to have one d?"},
    {"Mushroom", 67, crop, 840, "Fall crop. These mushrooms are edible, but the ones that grow in the forest are toxic."},
    {"Grapes", 68, crop, 340, "Fall crop. Grape juice or wine?"},
    {"Broccoli", 69, crop, 1160, "Winter crop. Healthy, but many children seem to dislike it."},
    {"Cucumber", 70, crop, 470, "Winter crop. Goes great with salads or delicious alone when pickled."},
    {"Cauliflower", 71, crop, 690, "Winter crop. Broccoli's ugly step-sister."},
    {"Wheat", 72, crop, 20, "Food for cows, sheep and chicken."},
    {"Silver Ring", 73, ring, 5000, "Use this to ask someone you've befriended to go out with you."},
    {"Honey", 74, produce, 1000, "Obtained from a beehive. Sweet and sticky."},
    {"Milk", 75, produce, 800, "Obtained from a cow. Good for your bones."},
    {"Egg", 76, produce, 400, "Obtained from a chicken. Hatches and turns into a chicken if left alone in the coop."},
    {"Wool", 77, produce, 2200, "Obtained from a sheep. Can be used to make warm sweaters."},
    {"Milker", 78, tool, 500, "This device is used to milk cows."},
    {"Shearer", 79, tool, 500, "This tool is used to shear the wool off of sheep."},
    {"Cow", 80, livestock, 4000, "Properly tended cows will live for five years, producing milk every day."},
    {"Sheep", 81, livestock, 3000, "Properly tended sheep will live for four years, producing wool every three days."},
    {"Chicken", 82, livestock, 2000, "Properly tended chickens will live for two years, laying eggs every day."},
    {"Hoe 2", 83, tool, 3000, "Advanced tool used for ploughing the soil. Hold the item button to charge and cover more space."},
    {"Pickaxe 2", 84, tool, 3000, "Advanced tool used to mine for ore."},
    {"Fishing Rod 2", 85, tool, 3000, "Advanced tool used to catch fish at the pier."},
    {"Water Can 2", 86, tool, 3000, "Advanced tool used to water crops. Hold the item button to charge and cover more space."},
    {"Hoe 3", 87, tool, 9000, "Expert tool used for ploughing the soil. Hold the item button to charge and cover a lot more space."},
    {"Pickaxe 3", 88, tool, 9000, "Expert tool used to mine for ore."},
    {"Fishing Rod 3", 89, tool, 9000, "Expert tool used to catch fish at the pier."},
    {"Water Can 3", 90, tool, 9000, "Expert tool used to water crops. Hold the item button to charge and cover a lot more space."},
    {"Bread", 91, food, 200, "Food item that restores 1 heart of stamina when eaten."},
    {"Cheese", 92, food, 400, "Food item that restores 2 hearts of stamina when eaten."},
    {"Pizza", 93, food, 600, "Food item that restores 3 hearts of stamina when eaten."},
    {"Burger", 94, food, 800, "Food item that restores 4 hearts of stamina when eaten."},
    {"Cake", 95, food, 1000, "Food item that restores 5 hearts of stamina when eaten."},
}};
// clang-format on

constexpr std::array<std::pair<std::string_view, ToolKind>, 4> toolNames{{
    {"Hoe", ToolKind::hoe},
    {"Water Can", ToolKind::waterCan},
    {"Pickaxe", ToolKind::pickaxe},
    {"Fishing Rod", ToolKind::rod},
}};

}  // namespace

// A row's place is not its icon number: Corn is the twelfth row and has icon 16. The size of the
// array is written out, so a row added without raising 91 does not compile, and a row removed
// without lowering it leaves a blank item at the end. The span refers to constant data and stays
// valid for the whole run.
std::span<const Item> catalogue() {
    // The day counts in the seed descriptions are plain text that repeats the crop table. Corn is
    // sown at growth 2 and ripe from 12, so it takes 10 days, and picking sets it back to 8, so it
    // regrows in 4. Change one together with the other.
    return items;
}

const Item* findItem(std::string_view name) {
    // The name must match in full and in case, so "Corn" and "Corn(s)" are two items. The search
    // stops at the first match, so a second row with the same name would never be found.
    const auto found = std::ranges::find(items, name, &Item::name);
    // An unknown name, "Hoe 4" for one, gives nullptr, so test the result before using it.
    // Otherwise it points at the row itself, not at a copy.
    return found == items.end() ? nullptr : &*found;
}

// Reads the kind and level out of the name alone, without asking the catalogue. "Water Can 3"
// gives waterCan at level 3, and "Hoe" gives hoe at level 1. Sickle, Milker and Shearer are in the
// tool group but have no ToolKind, so they give nullopt like an item of another group.
std::optional<Tool> toolNamed(std::string_view name) {
    // The space is part of the suffix, so "Hoe2" stays at level 1 with its whole name and matches
    // nothing below. The same happens to "Hoe 4", since levels end at 3.
    const int level = name.ends_with(" 3") ? 3 : name.ends_with(" 2") ? 2 : 1;
    // Both suffixes are two characters long, and ends_with has shown that one is there, so this
    // cannot cut too much. The view is this function's own, and the caller's stays as it was.
    if (level > 1) name.remove_suffix(2);
    // Compares what is left with the base names, so one row covers all three levels of a tool. A
    // suffix on something else, as in "Bread 2", has been cut off too, but "Bread" is in no row
    // and falls through.
    for (const auto& [toolName, kind] : toolNames)
        if (name == toolName) return Tool{kind, level};
    return std::nullopt;
}

// Also tells food from everything else: each listed food gives more than 0, so 0 is free to mean
// that the name is not food. A food in the catalogue without a row below would give 0 too.
int foodEnergy(std::string_view name) {
    // One heart in the catalogue's descriptions is 20 points here: Bread restores 1 heart and has
    // 20, Cake restores 5 and has 100. Nothing in the code ties the two together, so change them
    // as a pair.
    constexpr std::array<std::pair<std::string_view, int>, 5> foods{
        {{"Bread", 20}, {"Cheese", 40}, {"Pizza", 60}, {"Burger", 80}, {"Cake", 100}}};
    for (const auto& [foodName, energy] : foods)
        if (name == foodName) return energy;
    return 0;
}

}  // namespace furrow
