// Plays the game as a person does: by keys and clicks alone. It looks at the state but never writes it.
#pragma once

#include "driver/driver.h"

namespace furrow {

class Pilot {
public:
    explicit Pilot(Driver& driver) : driver_(driver), state_(driver.state()) {}

    // From the start-up picture. Both end at the moment that the first room is entered.
    void startNewGame(int slot, const std::string& name, const std::string& gender);
    void load(int slot);
    void quit();

    // Sits through whatever holds the player, giving the kindest answers, until free or back at the title.
    void settle();
    void waitUntil(int time);

    void goTo(RoomId room);
    // Ends beside that cell of this room, facing it.
    void approach(Point cell);
    void approach(const std::string& walker);
    void walkTo(Point cell);
    void face(Direction direction);

    // A press of Space or Shift, and all that follows from it. Returns the pages read.
    std::vector<std::string> act(Key key);
    void equip(const std::string& item);
    // Buys, forges or ships at this room's counter. A shop that is closed gives false.
    bool trade(const std::vector<std::pair<std::string, int>>& deals);
    // Ends at the moment that the next morning's room is entered.
    void sleep();

    int goldKeptOnPaymentDay = 0;

private:
    using Goal = std::function<bool(Point cell)>;

    void openSlots();
    void clickSlot(int slot);
    void answer();
    // False when something took the player off before getting there.
    bool travel(const Goal& goal);
    std::optional<Direction> firstMove(const Goal& goal) const;
    void stepOneTile(Direction direction);
    void openMenu(int entry);
    void deal(const std::string& item, int quantity);
    Point here() const { return cellOf(driver_.world().player->position); }

    Driver& driver_;
    const GameState& state_;
    std::vector<std::string> pagesRead_;
};

}  // namespace furrow
