/*
 * Turns presses of the action button into work with the equipped item. A press starts an animation
 * that holds the player, and the blow lands a few steps later by timer. Tools that can be charged
 * wait for the release, and a rod keeps a fishing line until the next press. Energy is spent when
 * the blow or cast starts, and running out is checked at the end of a press or release.
 */
#include "world/hands.h"

#include <algorithm>

#include "game/crops.h"
#include "game/inventory.h"
#include "world/world.h"

namespace furrow {
namespace {

struct ToolUse {
    const char *sprite, *sound;
    std::array<double, 3> cost, chargedCost;  // by level; a level that cannot be charged has no charged cost
};

// In the order of `ToolKind`.
constexpr std::array<ToolUse, 4> toolUses{{
    {"hoe", "snd_hoe", {2, 1.5, 1}, {0, 4, 5}},
    {"can", "snd_water", {1, 0.75, 0.5}, {0, 2, 2.5}},
    {"pick", "snd_mine", {2, 1.5, 1}, {}},
    {"rod", "snd_fish", {2, 1.5, 1}, {}},
}};

constexpr double sowingCost = 2;
constexpr int fullCharge = 15, hitDelay = 3;
constexpr int swingFrames = 4, tenthsPerFrame = 10, swingPace = 4, releasePace = 5;

// The kind is the index, so the table must keep the order of the enum.
const ToolUse& useOf(Tool tool) {
    return toolUses[static_cast<std::size_t>(tool.kind)];
}

// Levels count from 1. A charged cost of 0 marks a tool that strikes at once, such as the level 1
// hoe or any pickaxe.
double costOf(Tool tool, bool charged) {
    return (charged ? useOf(tool).chargedCost : useOf(tool).cost)[static_cast<std::size_t>(tool.level - 1)];
}

std::string spriteOf(Tool tool) {
    return useOf(tool).sprite + std::to_string(tool.level);
}

// Level 2 reaches a T of four tiles, level 3 a block of nine.
std::vector<Point> chargedArea(const Figure& body, int level) {
    // Swapping the axes gives a step sideways: facing South, ahead is one tile along y and aside
    // one tile along x.
    const Point ahead = unit(body.direction) * tileSize, aside{ahead.y, ahead.x};
    std::vector<Point> tiles;
    for (int distance = 1; distance <= level; ++distance)
        for (int side = -1; side <= 1; ++side)
            if (level == 3 || distance == 1 || side == 0)
                tiles.push_back(body.position + ahead * distance + aside * side);
    return tiles;
}

}  // namespace

Hands::Hands(World& world, const Figure& body)
    : world_(world), state_(world.state), body_(body), hit_(world.steps) {}

// With a line out, a press reels it in whether or not something bites. The catch must be landed
// before interrupt destroys the line, and an empty line frees the player at once.
void Hands::press() {
    if (world_.host.boxOpen() || charge_) return;
    if (line_) {
        const bool caught = line_->biting();
        if (caught) world_.openBox(line_->land());
        interrupt();
        if (!caught) return world_.freePlayer();
    } else if (world_.playerFree() && body_.speed == 0) {
        useItem();
    }
    checkPassOut();
}

bool Hands::charged() const {
    return charge_ && *charge_ >= fullCharge;
}

void Hands::release() {
    if (!charge_) return;
    // Letting go early strikes a single tile at the plain cost: a level 2 hoe costs 1.5 then, and
    // 4 when charged.
    if (const auto tool = toolNamed(state_.equip)) strike(*tool, charged());
    // The swing stood at pace 0 while charging and runs on from here. An action is present because
    // charging begins after takeUp, and interrupt clears both.
    action_->pace = releasePace;
    charge_.reset();
    checkPassOut();
}

void Hands::useItem() {
    if (const auto tool = toolNamed(state_.equip)) {
        useTool(*tool);
    } else if (cropOfSeedBag(state_.equip)) {
        takeUp(std::string("sow") + spriteSuffix(body_.direction), swingPace);
        world_.context.audio.play("snd_shovel");
        state_.spendEnergy(sowingCost);
        aim({body_.tileAhead()}, false);
    } else if (foodEnergy(state_.equip) > 0) {
        eat();
    } else if (!state_.equip.empty()) {
        useOnWalker();
    }
}

void Hands::useTool(Tool tool) {
    if (tool.kind == ToolKind::rod) return cast(tool);
    const bool chargeable = costOf(tool, true) > 0;
    // Pace 0 keeps the first frame up until the button is released.
    takeUp(spriteOf(tool) + spriteSuffix(body_.direction), chargeable ? 0 : swingPace);
    if (chargeable)
        charge_ = 0;
    else
        strike(tool, false);
}

void Hands::useOnWalker() {
    Walker* walker = world_.walkerAt(tileAt(body_.tileAhead()));
    if (!walker) return;
    const auto is = [&](AnimalKind kind) { return walker->animal && walker->animal->kind == kind; };
    if (state_.equip == "Milker") {
        if (is(AnimalKind::cow)) getmilk(world_, walker->animal->slot);
    } else if (state_.equip == "Shearer") {
        if (is(AnimalKind::sheep)) getwool(world_, walker->animal->slot);
    } else {
        world_.talkTo(*walker, true);
    }
}

void Hands::eat() {
    if (state_.energy >= fullEnergy) return;
    world_.context.audio.play("snd_collect");
    state_.energy = std::min(fullEnergy, state_.energy + foodEnergy(state_.equip));
    // The name is passed as a copy of its own, apart from the state that removeItem is given to
    // change.
    removeItem(state_, std::string(state_.equip));
}

void Hands::cast(Tool rod) {
    // Casting needs the player to face South with fishing water on the tile ahead; otherwise
    // nothing is spent.
    if (body_.direction != South || !anyAt(world_.fishingWater, body_.tileAhead())) return;
    takeUp(spriteOf(rod), swingPace);
    world_.context.audio.play(useOf(rod).sound);
    state_.spendEnergy(costOf(rod, false));
    line_.emplace(world_.context, world_.steps);
}

void Hands::takeUp(std::string sprite, int pace) {
    world_.holdPlayer();
    action_ = Action{std::move(sprite), pace};
}

void Hands::strike(Tool tool, bool charged) {
    world_.context.audio.play(useOf(tool).sound);
    state_.spendEnergy(costOf(tool, charged));
    aim(charged ? chargedArea(body_, tool.level) : std::vector{body_.tileAhead()},
        tool.kind == ToolKind::pickaxe);
}

// The tiles are fixed now, though the blow lands hitDelay steps later.
void Hands::aim(std::vector<Point> tiles, bool atRocks) {
    hitTiles_ = std::move(tiles);
    hitRocks_ = atRocks;
    hit_.arm(hitDelay);
}

void Hands::runTimers() {
    if (line_) line_->runTimers();
    if (hit_.fires()) land();
}

void Hands::land() {
    for (const Point tile : hitTiles_) {
        if (hitRocks_) {
            if (const Store* rock = storeAt(world_.stores.rocks, tile)) hitRock(world_, rock->index);
        } else if (world_.field) {
            // The field looks at the equipped item again at this moment, not at the one that began
            // the swing.
            world_.field->work(tile);
        }
    }
}

void Hands::animate() {
    // Testing for equality plays the sound once, on the step that reaches 15, while the count goes
    // on.
    if (charge_ && ++*charge_ == fullCharge) world_.context.audio.play("snd_charge");
    if (!action_) return;
    action_->tenths += action_->pace;
    // Four frames of ten tenths make 40, so a swing takes 10 steps at pace 4 and 8 steps at pace
    // 5.
    if (action_->tenths < swingFrames * tenthsPerFrame) return;
    if (line_) {
        // The rod rests on its last frame, at 30 tenths with pace 0. The limit of 40 is not
        // reached again, so the wait for a bite is started from here just once.
        action_->pace = 0;
        action_->tenths = (swingFrames - 1) * tenthsPerFrame;
        line_->waitForBite();
    } else {
        action_.reset();
        world_.freePlayer();
    }
}

void Hands::interrupt() {
    action_.reset();
    charge_.reset();
    line_.reset();
    // A blow aimed at rocks is called off, while one aimed at the soil still lands.
    if (hitRocks_) hit_.cancel();
}

// The sickness is set even when the day cannot end yet; passing out needs canEndDay as well.
void Hands::checkPassOut() {
    if (state_.energy > 0) return;
    state_.sickness = worstSickness;
    if (world_.canEndDay()) world_.passOut();
}

std::optional<Hands::Pose> Hands::pose() const {
    if (!action_) return std::nullopt;
    return Pose{action_->sprite, action_->tenths / tenthsPerFrame};
}

}  // namespace furrow
