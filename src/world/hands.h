// What Shift does with the equipped item: swinging, charging, casting, tending, eating and giving.
#pragma once

#include <vector>

#include "game/items.h"
#include "runtime/figure.h"
#include "world/fishing.h"

namespace furrow {

class World;

class Hands {
public:
    // The end of a sprite's name, such as "hoe2_s", and its frame.
    struct Pose {
        std::string sprite;
        int frame = 0;
    };

    Hands(World& world, const Figure& body);

    void press();
    void release();
    void runTimers();
    void animate();
    // Drops whatever they were doing. A hoe or a can already on its way down still lands.
    void interrupt();

    bool busy() const { return action_.has_value(); }
    bool biting() const { return line_ && line_->biting(); }
    bool charged() const;
    int tug() const { return line_ ? line_->tug() : 0; }
    std::optional<Pose> pose() const;

private:
    struct Action {
        std::string sprite;
        int pace;  // tenths of a frame a step; 0 holds the frame
        int tenths = 0;
    };

    void useItem();
    void useTool(Tool tool);
    void useOnWalker();
    void eat();
    void cast(Tool rod);
    void takeUp(std::string sprite, int pace);
    void strike(Tool tool, bool charged);
    void aim(std::vector<Point> tiles, bool atRocks);
    void land();
    void checkPassOut();

    World& world_;
    GameState& state_;
    const Figure& body_;
    std::optional<Action> action_;
    std::optional<int> charge_;  // the steps for which Shift has been held
    std::optional<FishingLine> line_;
    Timer hit_;
    std::vector<Point> hitTiles_;
    bool hitRocks_ = false;
};

}  // namespace furrow
