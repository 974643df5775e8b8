/*
 * Turns scene numbers into running scenes. The book is built once, on first use: the stories fill
 * its scenes with openings and numbered steps, all stored as cues. An opening made by startsIn or
 * resumesIn puts the scene's number and a step into the world and arms the director's timer. Each
 * call of `direct` during a scene then runs the cue under the current step number and moves that
 * number on. Heart events get their entry test here too, from a table.
 */
#include "scenes/director.h"

#include <stdexcept>

#include "scenes/stories.h"
#include "world/world.h"

namespace furrow {
namespace {

struct Threshold {
    Stage stage;
    int friendship;
    // Empty where the relation does not matter.
    std::optional<Relation> relation;
};

// In the order of `Heart`.
constexpr std::array<Threshold, 8> thresholds{{
    {0_stage, 7500, {}},
    {1_stage, 15000, {}},
    {2_stage, 50000, Relation::acquainted},
    {2.05_stage, 30000, Relation::dating},
    {3_stage, 45000, Relation::dating},
    {4_stage, 80000, Relation::dating},
    {4.3_stage, 60000, Relation::married},
    {5_stage, 80000, Relation::married},
}};

bool hasEarned(const GameState& state, Villager candidate, Heart event) {
    const Threshold& needed = thresholds[static_cast<std::size_t>(event)];
    // A Silver Ring can begin the dating before any confession has played.
    const bool confessionSkipped = event == Heart::firstDate && state.EventStage[candidate] == 2_stage;
    // The stage must match exactly, so an event that has moved it on cannot come again. At stage 2
    // the relation decides: acquainted with 50000 friendship gives the confession, dating with
    // 30000 the first date.
    return (state.EventStage[candidate] == needed.stage || confessionSkipped) &&
           state.FP[candidate] >= needed.friendship &&
           (!needed.relation || state.Relation[candidate] == needed.relation) && !state.holiday;
}

void clearTheStage(World& world) {
    world.walkers.remove_if([](const Walker& walker) { return !walker.animal; });
}

}  // namespace

Cue Scene::begin(int step) const {
    return [number = number_, step](World& world) {
        world.state.activeEvent = number;
        world.control.eventpart = step;
        world.control.director.arm(fadeSteps);
        world.grid = world.walls;
        // An earlier opening of the same entry may have set up a scene without the player.
        if (!world.player)
            world.player.emplace(world, Point{world.state.px, world.state.py}, world.state.facing);
        world.player->keepHeld();
    };
}

void Scene::startsIn(RoomId room, const Condition& condition, Cues cues, int firstStep) {
    // `earned_` is copied into the condition here, so heartEvent must have set it first. The stage
    // is cleared before the cues run, or the villagers they spawn would go too.
    opens({Opening::Kind::trigger, room, earned_ && condition,
           all({begin(firstStep), clearTheStage, all(std::move(cues))})});
}

void Scene::resumesIn(RoomId room, Stage stage, int step, Cues cues) {
    // Throws std::bad_optional_access for a scene that did not come from heartEvent.
    resumesIn(room, stageIs(candidate_.value(), stage), step, std::move(cues));
}

void Scene::resumesIn(RoomId room, const Condition& condition, int step, Cues cues) {
    opens({Opening::Kind::resume, room, condition, all({begin(step), clearTheStage, all(std::move(cues))})});
}

void Scene::step(int number, Cues cues) {
    if (!steps_.emplace(number, all(std::move(cues))).second)
        throw std::logic_error("scene " + std::to_string(number_) + " has two steps " +
                               std::to_string(number));
}

SceneBook::SceneBook() {
    // All scenes exist before a story is added, so the references handed to the stories stay
    // valid.
    for (int number = 0; number < scene::count; ++number) scenes_.emplace_back(number);
    for (const auto add :
         {addOpeningScenes, addVillageScenes, addDebtScenes, addFestivalScenes, addHolidayScenes,
          addCourtshipScenes, addLennaScenes, addVanessaScenes, addKaitlynScenes, addIsabellaScenes,
          addRachelScenes, addJacobScenes, addMalcolmScenes, addKyleScenes, addDanielScenes, addRickScenes})
        add(*this);
}

Scene& SceneBook::heartEvent(Villager candidate, Heart event) {
    Scene& result = scene(scene::heartEvent(candidate, event));
    result.candidate_ = candidate;
    result.earned_ = stateIs([=](const GameState& state) { return hasEarned(state, candidate, event); });
    return result;
}

const SceneBook& scenes() {
    static const SceneBook book;
    return book;
}

void direct(World& world) {
    // Counted on before the step runs, so that a step which sets the number itself has the last
    // word.
    const int step = world.control.eventpart++;
    if (!world.state.sceneRunning()) return;
    const auto& steps = scenes().scene(world.state.activeEvent).steps();
    if (const auto found = steps.find(step); found != steps.end()) found->second(world);
}

}  // namespace furrow
