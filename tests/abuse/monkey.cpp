/*
 * Plays the game at random, choosing each action by what is on screen: the title, a text box, a
 * menu, a free player or one who is held. Time passes only in wait(), which steps the game, counts
 * the step, lets the referee judge it and then runs the test's hook, so a fault comes out as an
 * exception from whatever action was under way. Keys pressed by one action may still be down in
 * the next, and calmDown() starts by letting go of them.
 */
#include "abuse/monkey.h"

#include <algorithm>
#include <utility>

#include "interface/hud.h"

namespace furrow {
namespace {

constexpr std::array arrows{Key::Right, Key::Up, Key::Left, Key::Down};  // as `allDirections`
// Fingers use the number of their key as pointer id, so a negative one cannot clash with them.
constexpr long mouse = -1;
constexpr int longestScene = 20000;

}  // namespace

// Picks a kind first and then one thing of that kind, so a lone counter is tried as often as forty
// rocks together.
Point somethingToTry(const World& world, Random& random) {
    std::vector<std::vector<Point>> kinds{world.counters, world.fishingWater, world.sleepSpots};
    const auto add = [&](const auto& things, auto place) {
        kinds.emplace_back();
        for (const auto& thing : things) kinds.back().push_back(std::invoke(place, thing));
    };
    add(world.warps, &Warp::at);
    add(world.walkers, &Walker::position);
    add(world.walkers, &Walker::position);  // twice as likely: people have the most to say
    for (const auto* stores : {&world.stores.rocks, &world.stores.beehives, &world.stores.nests})
        add(*stores, &Store::at);
    const Point size = world.walls.size();
    // A random cell, scaled to pixels like the rest. It also keeps `kinds` from ever being empty,
    // so the picks below have something to choose from.
    kinds.push_back({Point{random.upTo(size.x - 1), random.upTo(size.y - 1)} * tileSize});
    std::erase(kinds, std::vector<Point>{});
    return cellOf(random.pick(random.pick(kinds)));
}

void Monkey::play(int steps) {
    for (const int end = stepsPlayed + steps; stepsPlayed < end;) {
        if (oneIn(12))
            runAmok();
        else if (!driver_.game.play())
            workTheTitle();
        else if (driver_.textbox())
            workTheBox();
        else if (driver_.world().host.menuOpen())
            workTheMenu();
        else if (free())
            roam();
        else
            oneIn(8) ? hold(Key::Shift, 1) : wait(1 + random_.upTo(10));
    }
}

void Monkey::calmDown() {
    driver_.game.input().releaseAll();
    for (const int end = stepsPlayed + longestScene; driver_.game.play() && !free();) {
        // A turn takes 4 steps for a click or 5 for Shift, so there are some 4000 tries at least
        // before this.
        if (stepsPlayed > end) throw std::runtime_error("the player never gets free");
        const std::vector<Button> buttons = driver_.game.screen().buttons();
        if (driver_.textbox())
            click(buttons.empty() ? blankSpot : buttons.back().centre);
        else
            hold(Key::Shift, 1);
        wait(3);
    }
}

void Monkey::wait(int steps) {
    for (; steps > 0; --steps) {
        driver_.step();
        ++stepsPlayed;
        // The referee goes before the hook, so what the hook changes is judged only after the game
        // has taken another step.
        referee.check();
        afterEachStep();
        // Clears the request as it reads it, or the game would be sent back to the title on every
        // step.
        if (std::exchange(driver_.game.context().quit, false)) driver_.game.enter(rm_title);
    }
}

// Where there are on-screen keys, a finger of its own presses each.
void Monkey::down(Key key) {
    const std::vector<ScreenKey> keys = screenKeys(driver_.state());
    const auto found = std::ranges::find(keys, key, &ScreenKey::key);
    if (found == keys.end() || !driver_.game.play()) return driver_.down(key);
    const auto [x, y, w, h] = found->area;
    // The key's number is the finger's id, so several keys can be pressed at once and up() knows
    // which finger to lift.
    driver_.game.input().pointerDown(static_cast<long>(key), {x + w / 2, y + h / 2});
}

void Monkey::up(Key key) {
    // Releases both ways, as the on-screen keys may have come or gone since the key went down.
    driver_.up(key);
    driver_.game.input().pointerUp(static_cast<long>(key));
}

// 0 steps is a tap that is over before the game looks.
void Monkey::hold(Key key, int steps) {
    down(key);
    wait(steps);
    up(key);
    wait(1);
}

void Monkey::click(Point at) {
    driver_.game.input().pointerDown(mouse, at);
    driver_.game.input().pointerUp(mouse);
    wait(1);
}

void Monkey::clickAButton() {
    const std::vector<Button> buttons = driver_.game.screen().buttons();
    click(buttons.empty() ? blankSpot : random_.pick(buttons).centre);
}

void Monkey::runAmok() {
    Input& input = driver_.game.input();
    for (int acts = random_.upTo(30); acts >= 0; --acts) {
        const auto key = static_cast<Key>(random_.upTo(static_cast<int>(Key::count) - 1));
        const Point anywhere{random_.upTo(guiSize.x + 40) - 20, random_.upTo(guiSize.y + 40) - 20};
        // Of eight equal chances, three press a key and two release one, so keys tend to pile up.
        switch (random_.upTo(7)) {
            case 0: input.pointerDown(mouse, anywhere); break;
            case 1: input.pointerMoved(mouse, anywhere); break;
            case 2: input.pointerUp(mouse); break;
            case 3:
            case 4: up(key); break;
            default: down(key);
        }
        wait(random_.upTo(3));
    }
    if (!oneIn(10)) input.releaseAll();
}

void Monkey::workTheTitle() {
    constexpr std::array typing{"Cow1",     "Kyle", "{name}", " \";=[", "\xc3\xa9\xe9\x9b\xaa",
                                "\xff\xc3", "\r\n"};
    if (oneIn(4)) driver_.game.input().type(random_.pick(typing));
    oneIn(2) ? clickAButton() : click({random_.upTo(guiSize.x), random_.upTo(guiSize.y)});
}

void Monkey::workTheBox() {
    if (oneIn(6))
        hold(random_.pick(std::array{Key::Space, Key::Left, Key::Right}), random_.upTo(2));
    else
        clickAButton();
    wait(random_.upTo(3));
}

void Monkey::workTheMenu() {
    // Straight into the items more often than not, or it would quit far more than it equips.
    if (driver_.play().pauseMenu.menu == PauseMenu::Page::main && !oneIn(8))
        return hold(driver_.play().menuFade.shown() && oneIn(2) ? Key::Shift : Key::Space, 1);
    for (int moves = random_.upTo(4); moves > 0; --moves) hold(random_.pick(arrows), oneIn(20) ? 60 : 0);
    if (driver_.play().shopScreen.shop == ShopScreen::Page::quantity) hold(Key::Up, 1);
    hold(oneIn(6) ? Key::Shift : Key::Space, 1);
}

void Monkey::roam() {
    if (oneIn(6)) return hold(Key::Enter, 1);
    if (oneIn(6)) return hold(random_.pick(arrows), random_.upTo(40));
    if (oneIn(2)) walkUpTo(somethingToTry(driver_.world(), random_));
    if (!free()) return;
    tryWhatIsAhead();
}

// Ends facing it, or in it if it is a way out. It gives up when held, and in the end when somebody is in the
// way.
void Monkey::walkUpTo(Point cell) {
    const World& world = driver_.world();
    // Measured from the goal outwards, so one map serves the whole walk and each step just goes to
    // a lower number.
    const Distances walk(world.walls, cell);
    const bool goesIn = world.warpAt(tileAt(cell * tileSize));
    std::optional<Key> held;
    for (int patience = 400; patience > 0 && free(); --patience) {
        const Player& player = *world.player;
        const Point here = cellOf(player.position);
        if (walk.to(here) == Distances::noWay || (!goesIn && player.tileAhead() == cell * tileSize)) break;
        const auto left = [&](Direction way) { return walk.to(here + unit(way)); };
        // Three steps away, with 4, 2, 2 and 4 around, it takes the first 2, by the order of
        // allDirections.
        const Key arrow = arrows[indexOf(std::ranges::min(allDirections, {}, left))];
        // Turns only when squarely on a tile. The old arrow goes up before the new one goes down,
        // so only one of them is held.
        if (onGrid(player.position) && held != arrow) {
            if (held) up(*held);
            down(*(held = arrow));
        }
        wait(1);
    }
    // Also reached by the break above; without it the arrow would stay down after the walk.
    if (held) up(*held);
}

void Monkey::tryWhatIsAhead() {
    oneIn(2) ? hold(Key::Space, 1) : useWhatIsInHand();
}

void Monkey::useWhatIsInHand() {
    hold(Key::Shift, oneIn(3) ? 20 : random_.upTo(2));
    const auto angling = [&] {
        const PlayScreen* play = driver_.game.play();
        return play && play->world.player && play->world.player->hands.busy() &&
               !play->world.player->hands.biting();
    };
    if (oneIn(4)) return;
    while (angling() && !oneIn(300)) wait(1);
    if (!free()) hold(Key::Shift, 1);
}

}  // namespace furrow
