// The director: every scene's steps, how it starts, and where it goes on after a room change.
#pragma once

#include <map>

#include "world/cues.h"

namespace furrow {

// A way into a scene, tested when a room is entered.
struct Opening {
    enum class Kind { trigger, resume };

    Kind kind;
    RoomId room;
    Condition condition;
    Cue setUp;
};

class Scene {
public:
    explicit Scene(int number) : number_(number) {}

    // A trigger and a resume point hold the player, send the villagers away (the farm's animals stay), and
    // then run their cues. The step follows when the room has faded in.
    void startsIn(RoomId room, const Condition& condition, Cues cues, int firstStep = 0);
    // A heart event goes on where its candidate has that continuation stage.
    void resumesIn(RoomId room, Stage stage, int step, Cues cues);
    void resumesIn(RoomId room, const Condition& condition, int step, Cues cues);
    // For an opening that must keep the room's people, or that does not always start the scene.
    void opens(Opening opening) { openings_.push_back(std::move(opening)); }
    // Holds the player and starts the scene at that step, and does nothing else.
    Cue begin(int step) const;

    // Each step starts one thing that leads to the next: a text, walks, a wait, a fade or the night.
    void step(int number, Cues cues);

    const std::vector<Opening>& openings() const { return openings_; }
    const std::map<int, Cue>& steps() const { return steps_; }

private:
    friend class SceneBook;

    int number_;
    std::optional<Villager> candidate_;
    Condition earned_;
    std::vector<Opening> openings_;
    std::map<int, Cue> steps_;
};

class SceneBook {
public:
    SceneBook();

    Scene& scene(int number) { return scenes_.at(static_cast<std::size_t>(number)); }
    const Scene& scene(int number) const { return scenes_.at(static_cast<std::size_t>(number)); }
    // Its trigger also asks for the stage, friendship and relationship that such an event needs, on an
    // ordinary day.
    Scene& heartEvent(Villager candidate, Heart event);

private:
    std::vector<Scene> scenes_;
};

const SceneBook& scenes();

// Runs the next step of the running scene.
void direct(World& world);

}  // namespace furrow
