// The room that the player is in, and everything that lives only as long as it does.
#pragma once

#include <list>

#include "world/control.h"
#include "world/field.h"
#include "world/player.h"
#include "world/produce.h"
#include "world/scenery.h"
#include "world/walker.h"

namespace furrow {

// What a page of text leaves of the view for the room to be seen in, in view pixels.
struct OpenView {
    int height = viewSize.y;    // from the top
    std::vector<Rect> covered;  // within that, by the read-outs and the answers to a question
};

struct Warp {
    Point at;
    RoomId rm;
    Point arrival;
    bool quicktravel;  // lands the player facing south
};

// Whether any of the tiles overlaps the tile-sized place.
bool anyAt(const std::vector<Point>& tiles, Point place);

class World {
public:
    // Lays out the room. Its people are the room entry's business.
    World(Context& shared, Host& interface, RoomId id);
    World(const World&) = delete;

    // The phases of a step, in order. The first may ask for another room, which ends the step.
    void runTimers();
    void handleKeys(const InputFrame& input);
    void step(const InputFrame& input);
    // Keeps the speaker, if one of the room's walkers speaks, in sight. Returns where the room's figures
    // stand in the view, in room pixels from its corner, for the read-outs that lie over them.
    std::vector<Rect> draw(Canvas& canvas, std::string_view speaker = {}) const;

    bool playerFree() const { return state.freeze == Gate::free; }
    void holdPlayer() { state.freeze = Gate::held; }
    // Does nothing while anything else still has the player: a box, a menu, a scene, a tool or a way out.
    void freePlayer();
    // On the way to another room or into the night.
    bool leaving() const;

    void openBox(const BoxRequest& request);
    void talkTo(Walker& walker, bool gift);
    bool canEndDay() const;
    // Tells the player why the day is over. Closing that notice starts the night.
    void endDay(const std::string& reason);
    void passOut();

    Walker& addWalker(std::string name, Point at, Direction facing, Hold hold);
    Walker* walkerAt(Rect area);
    const Warp* warpAt(Rect area) const;
    void takeWarpAt(Rect area, Direction facing);
    void removeWarps();
    void decorateForWedding();

    // A scene's walk. The director goes on when the last of those under way has ended.
    void startWalk(Figure& figure, Point goal, int speed, int delay);
    void walkEnded();

    Point viewCorner() const { return view_; }
    void followWalker(std::string name);
    void fixView(Point corner);
    void updateView();
    // Moves the view as little as it must for the figures to be seen whole in the open part of it: all of
    // them where it can, or else the first. It stays there until whoever it follows moves or the player is
    // free again; a view that follows nobody stays until then.
    void bringIntoSight(const std::vector<const Figure*>& figures, const OpenView& open);

    Context& context;
    GameState& state;
    Host& host;
    const RoomId room;
    StepCounter steps;
    Control control;

    Grid walls;
    Grid grid;  // what scene walks go around
    Scenery scenery;
    Stores stores;
    std::optional<Field> field;
    std::vector<Warp> warps;
    std::vector<Point> counters, fishingWater, sleepSpots;
    std::optional<Player> player;
    std::list<Walker> walkers;

private:
    void place(const Placement& thing);
    void placeBed(const Placement& bed);
    void addSleepSpot(Point at);
    const Figure* followed() const;
    // What the view is asked to show: a part of the room clear of the interface, in a part of it that is
    // only to be in the view.
    struct Sight {
        Rect clear, within;

        bool seenFrom(Point corner, const OpenView& open) const;
    };
    Point cornerShowing(const Sight& sight, const OpenView& open) const;
    // How far a view with that corner reaches past where the room's view may go, across and down.
    int offTheRoom(Point corner) const;

    Timer exit_;  // from touching a warp to the start of the fade
    Point view_;
    enum class Camera { player, walker, fixed } camera_ = Camera::player;
    std::string followedName_;
    std::optional<Point> framedWhile_;  // where the followed figure stood when a page moved the view
};

}  // namespace furrow
