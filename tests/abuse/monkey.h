// A random player with a nose for trouble. It heads for things that can be worked and bangs on them, and at
// any moment it may hold down several keys, click anywhere or lose the window's focus.
#pragma once

#include "abuse/referee.h"
#include "support/distances.h"

namespace furrow {

// A counter, a door, a bed, water, somebody: the cell of one such thing in the room.
Point somethingToTry(const World& world, Random& random);

class Monkey {
public:
    Monkey(Driver& driver, Random& random) : referee(driver), driver_(driver), random_(random) {}

    // For at least that many steps. Quitting leads back to the title.
    void play(int steps);
    void tryWhatIsAhead();
    // Lets go of everything and does only what leads on, until free or at the title.
    void calmDown();
    void wait(int steps);

    Referee referee;
    std::function<void()> afterEachStep = [] {};
    int stepsPlayed = 0;

private:
    bool oneIn(int times) { return random_.upTo(times - 1) == 0; }
    bool free() { return driver_.game.play() && driver_.world().playerFree(); }
    void down(Key key);
    void up(Key key);
    void hold(Key key, int steps);
    void click(Point at);
    void clickAButton();

    void runAmok();
    void workTheTitle();
    void workTheBox();
    void workTheMenu();
    void roam();
    void walkUpTo(Point cell);
    void useWhatIsInHand();

    Driver& driver_;
    Random& random_;
};

}  // namespace furrow
