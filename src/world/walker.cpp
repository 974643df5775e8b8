/*
 * Decides when a figure wanders, watches the player or gives way, and picks its sprite. One timer
 * paces it: runTimers() lets it fire only at a standstill, and wander() arms it again and either
 * turns the figure to the player or calls setOff(), which gives it a speed if the tile ahead is
 * free. step() then moves it and lets it stand once it is on the grid with no path left.
 */
#include "world/walker.h"

#include <algorithm>
#include <cmath>

#include "world/world.h"

namespace furrow {
namespace {

constexpr int pushesToGiveWay = 30;
constexpr int lightRadius = 48;
constexpr int firstPause = 30, pause = 40, pauseSpread = 30, watchingPause = 10, blockedPause = 5;
constexpr double apart = 32, near = 33;  // gaps at which it forgets being pushed, and watches the player

// Between the edges of two tile-sized boxes.
double gap(Point a, Point b) {
    // An axis on which the boxes touch or overlap counts as 0, so neighbours side by side are 0
    // apart, not a tile.
    return std::hypot(std::max(0, std::abs(a.x - b.x) - tileSize),
                      std::max(0, std::abs(a.y - b.y) - tileSize));
}

// Each direction owns the quarter of the compass anticlockwise from it.
Direction towards(Point offset) {
    // Signs alone decide: (-10, -50) is North, (10, -50) East, (10, 50) South, and a zero offset
    // East.
    if (offset.x <= 0 && offset.y < 0) return North;
    if (offset.x < 0) return West;
    return offset.y > 0 ? South : East;
}

bool isMarrying(const GameState& state, std::string_view name) {
    const auto villager = villagerNamed(name);
    return villager && isCandidate(*villager) && state.EventStage[*villager] == weddingPending;
}

}  // namespace

Walker::Walker(World& world, std::string walkerName, Point at, Direction facing, Hold hold)
    : Figure(world.steps, at, facing),
      name(std::move(walkerName)),
      freeze(hold),
      world_(world),
      wander_(world.steps),
      inWeddingClothes_(isMarrying(world.state, name)) {
    wander_.arm(firstPause + world.context.random.upTo(pauseSpread));
}

// pushed() adds 1 only while this holds, so the count stops at 31 until wander() clears it.
bool Walker::solid() const {
    return pushes_ <= pushesToGiveWay;
}

void Walker::runTimers() {
    // Turning between two tiles would take it off the grid for good.
    if (speed == 0 && wander_.fires()) wander();
}

void Walker::wander() {
    Random& random = world_.context.random;
    // Armed before the early return, so that a held figure still comes back here and forgets its
    // pushes.
    wander_.arm(pause + random.upTo(pauseSpread));
    const double distance = world_.player ? gap(position, world_.player->position) : INFINITY;
    if (distance > apart) pushes_ = 0;
    if (freeze != Hold::free || onPath()) return;
    if (distance <= near) {
        direction = towards(world_.player->position - position);
        wander_.arm(watchingPause);
    } else if (world_.playerFree()) {
        setOff(random.pick(allDirections));
    }
}

void Walker::setOff(Direction way) {
    direction = way;
    heading_ = tileAhead();
    const Rect tile = tileAt(heading_);
    // The walker is among those asked. Its own speed is still 0, so the heading_ just set does not
    // count as claimed.
    const bool taken =
        std::ranges::any_of(world_.walkers, [&](const Walker& other) { return other.claims(tile); });
    if (taken || world_.walls.blocked(cellOf(heading_)) || world_.warpAt(tile))
        wander_.arm(blockedPause);
    else
        speed = walkSpeed;
}

void Walker::step() {
    if (move()) world_.walkEnded();
    if (!onPath() && onGrid(position)) stand();
}

std::string Walker::spriteName() const {
    const auto kind = kindNamedBy(name);
    std::string stem(kind ? species(*kind).name : name);
    stem[0] = static_cast<char>(std::tolower(stem[0]));
    if (animal && animal->kind == AnimalKind::sheep && world_.state.sheep_shear[animal->slot] != 0)
        stem = "shorn";
    return "spr_" + stem + (inWeddingClothes_ && direction == East ? "_wedding" : spriteSuffix(direction));
}

void Walker::sketch(Sketch& sketch, bool speaking) const {
    sketch.lightFigure(position, lightRadius);
    const bool hungry = animal && furrow::animal(world_.state, *animal).feed == 0;
    sketch.add(Plane::standing, spriteName(), walkFrame(), position,
               {.tint = hungry ? colours::grey : colours::white});
    sketch.markFigure();
    if (speaking) sketch.keepInSight();
}

}  // namespace furrow
