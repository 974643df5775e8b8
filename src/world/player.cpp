/*
 * Turns input into movement on the tile grid and into actions on whatever lies one tile ahead. An
 * arrow sets direction and speed in steer(); step() then stops the figure if the way is blocked,
 * moves it, takes warps and brings it to rest on the grid. The arrow and Space count only while
 * the world says the player is free, whereas Shift goes straight to `hands`. While `hands` has a
 * pose, it replaces the walking picture.
 */
#include "world/player.h"

#include <algorithm>
#include <utility>

#include "world/world.h"

namespace furrow {
namespace {

// A tap only turns the figure. It walks once the arrow has been held this much longer.
constexpr int stepsToSetOff = 2;
constexpr int lightRadius = 84;
constexpr int twinkleSteps = 4;

constexpr std::array<std::pair<RoomId, int>, 8> counterGreetings{{
    {rm_itemshop, sub::itemShop},
    {rm_shipping, sub::shipping},
    {rm_beach, sub::beachShop},
    {rm_restaurant, sub::restaurant},
    {rm_library, sub::library},
    {rm_clothing, sub::clothingStore},
    {rm_blacksmith, sub::blacksmith},
    {rm_animalshop, sub::animalStore},
}};

int counterGreeting(RoomId room) {
    for (const auto& [shop, greeting] : counterGreetings)
        if (shop == room) return greeting;
    return sub::none;
}

}  // namespace

// The hold taken here ends when `unlock_` fires in runTimers(); once keepHeld() has cancelled that
// timer, something else must free the player. The clothes are settled here, so a later change of
// EventStage does not alter them.
Player::Player(World& world, Point at, Direction facing)
    : Figure(world.steps, at, facing),
      hands(world, *this),
      world_(world),
      unlock_(world.steps),
      inWeddingClothes_(std::ranges::count(world.state.EventStage, weddingPending) > 0) {
    world.holdPlayer();
    unlock_.arm(fadeSteps);
}

void Player::runTimers() {
    hands.runTimers();
    if (unlock_.fires()) world_.freePlayer();
}

void Player::handleKeys(const InputFrame& input) {
    if (input.arrow && world_.playerFree() && onGrid(position)) steer(*input.arrow);
    if (input.pressed(Key::Space) && world_.playerFree()) interact();
    if (input.pressed(Key::Shift)) hands.press();
    if (input.released(Key::Shift)) hands.release();
}

void Player::steer(Direction way) {
    if (way == North && world_.scenery.openDoorAt(position + unit(North) * tileSize)) {
        world_.holdPlayer();
        enteringDoor_ = true;
        direction = North;
        // With the direction set and the delay already full, the tests below fall through to the
        // speed, so the figure sets off in this same call.
        turnDelay_ = stepsToSetOff;
    }
    // Facing South with West held, the first call turns, the next two count to 1 and 2, and the
    // fourth sets the speed. Letting go of the arrow does not reset the count; turning does.
    if (direction != way) {
        direction = way;
        turnDelay_ = 0;
    } else if (turnDelay_ < stepsToSetOff) {
        ++turnDelay_;
    } else {
        speed = walkSpeed;
    }
}

// A step is decided at its start, so a walk always ends on the grid.
bool Player::wayIsClear() {
    if (world_.walls.blocked(cellOf(tileAhead()))) return false;
    bool clear = true;
    for (Walker& walker : world_.walkers) {
        if (!walker.claims(tileAt(tileAhead())) || !walker.solid()) continue;
        // The loop goes on after a hit, so that each solid walker claiming the tile gets its push.
        walker.pushed();
        clear = false;
    }
    return clear;
}

void Player::step(const InputFrame& input) {
    if (speed != 0 && onGrid(position) && !wayIsClear()) stand();
    if (move()) world_.walkEnded();
    if (speed != 0) world_.takeWarpAt(box(), direction);
    // The warp behind the door keeps the player held; anything else in the doorway does not.
    if (std::exchange(enteringDoor_, false)) world_.freePlayer();
    // An arrow let go in mid-tile does not stop the figure, which walks on to the next grid point.
    if (!onPath() && onGrid(position) && (!input.arrow || !world_.playerFree())) stand();
    hands.animate();
}

void Player::interact() {
    const Point ahead = tileAhead();
    if (Walker* walker = world_.walkerAt(tileAt(ahead))) {
        // A held walker still uses up the key press: nothing further down the chain is tried.
        if (walker->freeze != Hold::held) world_.talkTo(*walker, false);
    } else if (anyAt(world_.sleepSpots, ahead)) {
        world_.openBox(BoxRequest::branch(sub::bedPrompt));
    } else if (direction == North && anyAt(world_.counters, ahead)) {
        world_.openBox(BoxRequest::branch(counterGreeting(world_.room)));
    } else if (world_.field && world_.field->pick(ahead)) {
        return;
    } else if (const Store* hive = storeAt(world_.stores.beehives, ahead)) {
        gethoney(world_, hive->index);
    } else if (const Store* nest = storeAt(world_.stores.nests, ahead); nest && direction == North) {
        getegg(world_, nest->index);
    }
}

void Player::sketch(Sketch& sketch) const {
    sketch.lightFigure(position, lightRadius);
    const std::string stem = world_.state.isBoy() ? "spr_mainboy" : "spr_maingirl";
    const auto pose = hands.pose();
    if (pose) {
        sketch.add(Plane::standing, stem + '_' + pose->sprite, pose->frame, position + Point{0, hands.tug()});
    } else {
        const char* suffix = inWeddingClothes_ && direction == West ? "_wedding" : spriteSuffix(direction);
        sketch.add(Plane::standing, stem + suffix, walkFrame(), position);
    }
    // Both marks apply to the thing added last, so they must come after the figure's add() and
    // before that of the twinkle.
    sketch.markFigure();
    sketch.keepInSight();
    if (!pose) return;
    // A tool swung southward would vanish behind the very plant or rock that it is aimed at.
    const bool onTarget =
        (world_.field && world_.field->covers(tileAhead())) || storeAt(world_.stores.rocks, tileAhead());
    if (direction == South && onTarget) sketch.bringForward();
    if (!hands.biting() && !hands.charged()) return;
    // The frame is 0 for steps 0 to 3, 1 for steps 4 to 7, and so on. A bite takes precedence over
    // a charge.
    sketch.add(Plane::shining, hands.biting() ? "spr_bite" : "spr_charged",
               static_cast<int>(world_.steps.now / twinkleSteps % 2), position);
    sketch.keepInSight();
}

}  // namespace furrow
