// The catalogue of everything that can be held, bought or shipped. An item is known by its name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace furrow {

enum class ItemGroup { seedBag, crop, seaCatch, ore, jewel, produce, tool, ring, food, livestock };

struct Item {
    std::string_view name;
    int icon;  // the frame of spr_icons
    ItemGroup group;
    int price;  // shipping pays half
    std::string_view description;
};

std::span<const Item> catalogue();
const Item* findItem(std::string_view name);

enum class ToolKind { hoe, waterCan, pickaxe, rod };

struct Tool {
    ToolKind kind;
    int level;  // 1 to 3
};

std::optional<Tool> toolNamed(std::string_view name);
// 0 for anything that is not food.
int foodEnergy(std::string_view name);

}  // namespace furrow
