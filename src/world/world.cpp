#include "world/world.h"

#include <algorithm>
#include <array>

#include "game/night.h"
#include "world/clock.h"

namespace furrow {
namespace {

constexpr int warpPause = 10, pauseAfterWalk = 10;
// The frame round an indoor room is drawn this far into the dark about it.
constexpr int frameReach = tileSize / 2;
// A speaker brought into sight is not left on the very edge of it.
constexpr int sightMargin = tileSize / 2;  // from the edges of the view and the top of the text box
constexpr int coverMargin = 2;             // from the read-outs and the answers
// How much further off the room the view may go to keep the player in sight beside whoever asks them.
constexpr int offRoomForOthers = 2 * tileSize;

// The starts along one axis that the view may take, in a room `size` long whose own tiles run `length`
// from `from`. Those are centred when they are fewer than the view shows; otherwise the view keeps to
// them and their frame.
struct Limits {
    int low, high;
};

Limits startsWithin(int from, int length, int size, int view) {
    if (length <= view) {
        const int centred = from - (view - length) / 2;
        return {centred, centred};
    }
    return {std::max(from - frameReach, 0), std::min(from + length + frameReach, size) - view};
}

// An indoor room is shown with as little of the dark about it as the view allows.
std::pair<Limits, Limits> viewLimits(const World& world) {
    const Point size = world.walls.size() * tileSize;
    Rect inside = world.context.layouts[world.room].inside;
    if (inside.w <= 0 || inside.h <= 0) inside = {0, 0, size.x, size.y};
    return {startsWithin(inside.x, inside.w, size.x, viewSize.x),
            startsWithin(inside.y, inside.h, size.y, viewSize.y)};
}

// The nearest to `now` within `needed`, and within `room` as well where the two meet.
int nearestStart(int now, Limits needed, Limits room) {
    const int low = std::max(needed.low, std::min(room.low, needed.high));
    const int high = std::min(needed.high, std::max(room.high, needed.low));
    return std::clamp(now, low, high);
}

int distance(Point a, Point b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// The smallest rectangle about both.
Rect around(Rect a, Rect b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

Rect grown(Rect body, int margin) {
    return {body.x - margin, body.y - margin, body.w + 2 * margin, body.h + 2 * margin};
}

// Whether a view with that corner shows the whole body in its open part, and nothing covers it there.
bool shows(Point corner, Rect body, const OpenView& open, Rect clear) {
    const Rect seen{body.x - corner.x, body.y - corner.y, body.w, body.h};
    const Rect uncovered{clear.x - corner.x, clear.y - corner.y, clear.w, clear.h};
    return seen.x >= 0 && seen.y >= 0 && seen.x + seen.w <= viewSize.x && seen.y + seen.h <= open.height &&
           std::ranges::none_of(open.covered, [&](Rect cover) { return cover.overlaps(uncovered); });
}

// The starts along one axis that keep a body `from` long `length` on one side or the other of a covered
// stretch, within `across`, the starts that show it at all.
std::array<Limits, 2> clearOf(int from, int length, int coverFrom, int coverLength, Limits across) {
    return {Limits{across.low, from - coverFrom - coverLength},
            Limits{from + length - coverFrom, across.high}};
}

}  // namespace

bool anyAt(const std::vector<Point>& tiles, Point place) {
    return std::ranges::any_of(tiles, [&](Point tile) { return tileAt(tile).overlaps(tileAt(place)); });
}

World::World(Context& shared, Host& interface, RoomId id)
    : context(shared),
      state(shared.state),
      host(interface),
      room(id),
      control(steps, id, state.time),
      walls(shared.layouts[id].walls),
      scenery(steps, state.season),
      exit_(steps) {
    for (const Placement& thing : context.layouts[room].things)
        if (isPresent(thing, state)) place(thing);
    state.pathwait = 0;
}

void World::place(const Placement& thing) {
    const std::string& kind = thing.kind;
    if (kind == "bed") return placeBed(thing);
    scenery.add(thing);
    const auto store = [&](const char* index) {
        return Store{thing.at, static_cast<std::size_t>(thing.number(index))};
    };
    if (kind == "wall" || kind == "rock" || kind == "beehive") walls.set(cellOf(thing.at), true);
    if (kind == "rock") stores.rocks.push_back(store("rock"));
    if (kind == "beehive") stores.beehives.push_back(store("hive"));
    if (kind == "nest") stores.nests.push_back(store("egg"));
    if (kind == "shop") counters.push_back(thing.at);
    if (kind == "fish") fishingWater.push_back(thing.at);
    if (kind == "sleep") addSleepSpot(thing.at);
    if (kind == "field") field.emplace(*this, thing.at);
    if (isExit(thing))
        warps.push_back({thing.at,
                         *roomNamed(thing.text("rm")),
                         {thing.number("px"), thing.number("py")},
                         kind == "quicktravel"});
}

// A spouse who moves in brings the other half of the bed.
void World::placeBed(const Placement& bed) {
    const bool shared = state.spouseAtTheFarm().has_value();
    scenery.add(bed, shared);
    std::vector<Point> tiles{{1, 0}, {1, 1}};
    if (shared) tiles.push_back({0, 1});
    for (const Point tile : tiles) {
        walls.set(cellOf(bed.at) + tile, true);
        addSleepSpot(bed.at + tile * tileSize);
    }
}

void World::addSleepSpot(Point at) {
    if ((room == rm_mansion2) == state.marriedTo(Kaitlyn)) sleepSpots.push_back(at);
}

void World::decorateForWedding() {
    for (const Placement& thing : context.layouts[room].things)
        if (thing.text("when") == "wedding") scenery.add(thing);
}

void World::runTimers() {
    ++steps.now;
    if (control.night.fires()) return passNight(context, control.thour);
    if (control.roomChange.fires()) {
        context.nextRoom = control.rm;
        return;
    }
    if (exit_.fires()) control.fadeToRoom();
    if (player) player->runTimers();
    for (Walker& walker : walkers) walker.runTimers();
}

void World::handleKeys(const InputFrame& input) {
    if (player) player->handleKeys(input);
}

void World::step(const InputFrame& input) {
    stepClock(*this);
    control.stepFade(context.audio);
    for (Walker& walker : walkers) walker.step();
    if (player) player->step(input);
    updateView();
}

void World::freePlayer() {
    if (host.boxOpen() || state.sceneRunning()) return;
    // A page may have moved the view to show its speaker; once the talk is over it follows the player again.
    framedWhile_.reset();
    if (host.menuOpen() || leaving()) return;
    if (!player || !player->hands.busy()) state.freeze = Gate::free;
}

bool World::leaving() const {
    return exit_.armed() || control.blackout == Blackout::fadingOut;
}

void World::openBox(const BoxRequest& request) {
    holdPlayer();
    host.openBox(request);
}

void World::talkTo(Walker& walker, bool gift) {
    walker.notice();
    openBox(BoxRequest::talk(walker.name, gift));
}

bool World::canEndDay() const {
    return !host.boxOpen() && control.blackout == Blackout::none && !state.sceneRunning();
}

void World::endDay(const std::string& reason) {
    if (player) player->hands.interrupt();
    host.closeMenus();
    removeWarps();
    openBox({.event = true, .sub = sub::dayEnd, .text = reason});
}

void World::passOut() {
    state.sickness = worstSickness;
    endDay("You feel dizzy... You slowly walk back\r\nto your house and pass out on the\r\nbed.");
}

Walker& World::addWalker(std::string name, Point at, Direction facing, Hold hold) {
    return walkers.emplace_back(*this, std::move(name), at, facing, hold);
}

Walker* World::walkerAt(Rect area) {
    const auto found =
        std::ranges::find_if(walkers, [&](const Walker& walker) { return walker.box().overlaps(area); });
    return found == walkers.end() ? nullptr : &*found;
}

const Warp* World::warpAt(Rect area) const {
    const auto found =
        std::ranges::find_if(warps, [&](const Warp& warp) { return tileAt(warp.at).overlaps(area); });
    return found == warps.end() ? nullptr : &*found;
}

void World::takeWarpAt(Rect area, Direction facing) {
    const Warp* warp = warpAt(area);
    if (!warp || state.sceneRunning() || leaving()) return;
    holdPlayer();
    state.facing = warp->quicktravel ? South : facing;
    state.arriveAt(warp->arrival);
    control.rm = warp->rm;
    exit_.arm(warpPause);
}

void World::removeWarps() {
    warps.clear();
    exit_.cancel();
}

void World::startWalk(Figure& figure, Point goal, int speed, int delay) {
    if (!figure.walkTo(grid, goal, speed, delay)) ++context.pathFailures;
    const auto underWay = std::ranges::count_if(walkers, &Walker::onPath) + (player && player->onPath());
    state.pathwait = 1 - static_cast<int>(underWay);
}

void World::walkEnded() {
    if (state.pathwait < 0)
        ++state.pathwait;
    else
        control.director.arm(pauseAfterWalk);
}

void World::followWalker(std::string name) {
    camera_ = Camera::walker;
    followedName_ = std::move(name);
    framedWhile_.reset();
}

void World::fixView(Point corner) {
    camera_ = Camera::fixed;
    view_ = corner;
    framedWhile_.reset();
}

const Figure* World::followed() const {
    if (camera_ == Camera::player && player) return &*player;
    if (camera_ != Camera::walker) return nullptr;
    const auto found = std::ranges::find(walkers, followedName_, &Walker::name);
    return found == walkers.end() ? nullptr : &*found;
}

void World::updateView() {
    const Figure* figure = followed();
    if (framedWhile_ && (!figure || figure->position == *framedWhile_)) return;
    framedWhile_.reset();
    if (figure) view_ = figure->position + halfTile - Point{viewSize.x / 2, viewSize.y / 2};
    const auto [x, y] = viewLimits(*this);
    view_ = {std::clamp(view_.x, x.low, x.high), std::clamp(view_.y, y.low, y.high)};
}

int World::offTheRoom(Point corner) const {
    const auto [roomX, roomY] = viewLimits(*this);
    const auto beyond = [](int at, Limits limits) {
        return std::max({limits.low - at, at - limits.high, 0});
    };
    return beyond(corner.x, roomX) + beyond(corner.y, roomY);
}

// Of the corners that show what is asked for, the nearest to the present one,
// keeping to the room where that is enough. What lies below the open part is under the text box.
Point World::cornerShowing(const Sight& sight, const OpenView& open) const {
    const auto [roomX, roomY] = viewLimits(*this);
    const Sight margined{grown(sight.clear, coverMargin), grown(sight.within, sightMargin)};
    const Rect body = margined.clear, within = margined.within;
    const Limits acrossX{within.x + within.w - viewSize.x, within.x};
    const Limits acrossY{within.y + within.h - open.height, within.y};
    if (acrossX.low > acrossX.high || acrossY.low > acrossY.high) return view_;  // more than the view holds
    const Point corner{nearestStart(view_.x, acrossX, roomX), nearestStart(view_.y, acrossY, roomY)};
    const auto fits = [&](Point at) { return margined.seenFrom(at, open); };
    if (fits(corner)) return corner;

    // Beside or above or below each covered area: the smallest move that clears them all.
    std::vector<int> xs{corner.x}, ys{corner.y};
    for (const Rect cover : open.covered) {
        for (const Limits side : clearOf(body.x, body.w, cover.x, cover.w, acrossX))
            if (side.low <= side.high) xs.push_back(nearestStart(view_.x, side, roomX));
        for (const Limits side : clearOf(body.y, body.h, cover.y, cover.h, acrossY))
            if (side.low <= side.high) ys.push_back(nearestStart(view_.y, side, roomY));
    }
    std::optional<Point> best;
    for (const int x : xs)
        for (const int y : ys)
            if (fits({x, y}) && (!best || distance({x, y}, view_) < distance(*best, view_)))
                best = Point{x, y};
    return best.value_or(corner);
}

bool World::Sight::seenFrom(Point corner, const OpenView& open) const {
    return shows(corner, within, open, clear);
}

void World::bringIntoSight(const std::vector<const Figure*>& figures, const OpenView& open) {
    if (figures.empty()) return;
    const Rect first = figures.front()->body();
    Rect all = first;
    for (const Figure* figure : figures) all = around(all, figure->body());
    // All of them clear of the interface; or the first clear and the others in the view; or else the first
    // alone. Showing the others takes the view at most a little further off the room than that would.
    const std::array<Sight, 3> wishes{{{all, all}, {first, all}, {first, first}}};
    std::array<Point, 3> corners;
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        if (wishes[i].seenFrom(view_, open)) return;
        corners[i] = cornerShowing(wishes[i], open);
    }
    const int offRoom = offTheRoom(corners.back());
    std::size_t chosen = 0;
    while (chosen + 1 < wishes.size() && !(wishes[chosen].seenFrom(corners[chosen], open) &&
                                           offTheRoom(corners[chosen]) <= offRoom + offRoomForOthers))
        ++chosen;
    const Point corner = corners[chosen];
    if (corner == view_) return;
    view_ = corner;
    const Figure* followedFigure = followed();
    framedWhile_ = followedFigure ? followedFigure->position : Point{};
}

std::vector<Rect> World::draw(Canvas& canvas, std::string_view speaker) const {
    std::string ground = roomNames[room];
    if (context.layouts[room].seasonal) ground.append("_").append(seasonKey(state.season));
    canvas.beginRoom(ground, view_);

    Sketch sketch(view_, context.layouts.sprites());
    scenery.sketch(sketch, lampsAreLit(state));
    if (field) field->sketch(sketch);
    stores.sketch(sketch, state);
    for (const Walker& walker : walkers) walker.sketch(sketch, !speaker.empty() && walker.name == speaker);
    if (player) player->sketch(sketch);
    sketch.draw(canvas, darkensAtNight(room) ? nightAlpha(state) : 0);
    return sketch.figuresInView();
}

}  // namespace furrow
