// What a room needs from the interface above it: the text box and the menus.
#pragma once

#include <string>

namespace furrow {

// The branches of the event text that the rules themselves open.
namespace sub {
constexpr int none = -1, bedPrompt = 0, itemShop = 1, shipping = 2, quitPrompt = 3, notice = 15, dayEnd = 16;
constexpr int beachShop = 17, restaurant = 18, library = 19, clothingStore = 20, blacksmith = 21,
              animalStore = 22;
}  // namespace sub

struct BoxRequest {
    static BoxRequest branch(int sub, int firstPage = 0) {
        return {.event = true, .sub = sub, .textnum = firstPage - 1};
    }
    static BoxRequest talk(std::string name, bool gift) { return {.name = std::move(name), .gift = gift}; }
    static BoxRequest notice(std::string text, std::string item = {}) {
        return {.event = true, .sub = sub::notice, .text = std::move(text), .temp = std::move(item)};
    }

    bool event = false;  // pages come from the event text, not from the speaker
    int sub = sub::none;
    int textnum = -1;  // the page shown; the next one is one higher
    std::string name, text;
    std::string temp;  // the item whose icon is shown
    bool gift = false;
};

class Host {
public:
    virtual ~Host() = default;

    // Replaces any box that is still there.
    virtual void openBox(const BoxRequest& request) = 0;
    virtual bool boxOpen() const = 0;
    // The pause menu or a shop screen.
    virtual bool menuOpen() const = 0;
    virtual void closeMenus() = 0;
};

}  // namespace furrow
