#include "conversations/talk.h"

#include "conversations/choice.h"
#include "conversations/talks.h"
#include "eventtext/courtship.h"
#include "eventtext/event_text.h"
#include "scenes/director.h"
#include "world/world.h"

namespace furrow {
namespace {

// The date's own scene knows where it takes place.
RoomId dateRoom(Villager partner) {
    return scenes().scene(scene::couplesDate(partner)).openings().front().room;
}

// An accepted Gold Ring joins the candidate's own proposal scene where a "Yes" would have left it.
void handOverToWedding(Box& box, World& world, Villager candidate) {
    box.event = true;
    box.sub = proposalReplies[candidate];
    box.textnum = static_cast<int>(eventText().branches().at(box.sub).pagesIn(world).size()) - 1;
    world.state.activeEvent = scene::heartEvent(candidate, Heart::proposal);
    world.state.EventStage[candidate] = weddingPending;
    world.control.eventpart = scene::weddingStep;
}

void talkToVillager(Box& box, World& world, Villager villager) {
    if (box.textnum == 0) {
        box.textnum = 1;
        box.sub = chooseConversation(world.state, world.context.random, villager, box.gift);
    }
    const auto& conversations = talksOf(villager).conversations();
    const auto found = conversations.find(box.sub);
    if (found == conversations.end()) {
        box.ending = Box::Ending::fadeOut;
        return;
    }
    found->second.show(box, world, 1);

    const bool over = box.ending != Box::Ending::none;
    if (box.sub == topic::goldAccepted && box.textnum == std::ssize(found->second.pagesIn(world)))
        handOverToWedding(box, world, villager);
    else if (box.sub == topic::couplesDay && over)
        takePart(world, takingPart, dateRoom(villager));
    else if (box.sub == topic::newYearsEve && over)
        takePart(world, takingPart, rm_festival);
}

}  // namespace

void talk(Box& box, World& world) {
    if (const auto villager = villagerNamed(box.name))
        talkToVillager(box, world, *villager);
    else if (const auto id = AnimalId::named(box.name); id && box.textnum == 0)
        talkToAnimal(box, world, *id);
    else
        box.ending = Box::Ending::fadeOut;
}

// The clock waits, so that what was promised is still on when the player gets there. The scene places the
// player; the room's entrance serves if another scene plays instead.
void takePart(World& world, int part, RoomId room) {
    world.state.festival_occur = part;
    if (room != world.room) world.state.arriveAt(world.context.layouts.entrance(room));
    world.control.rm = room;
    world.control.clockHeld = true;
    world.control.fadeToRoom();
}

Cue enterContest() {
    return [](World& world) { takePart(world, takingPart, world.room); };
}

}  // namespace furrow
