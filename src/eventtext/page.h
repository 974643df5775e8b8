// The pages of the text box, and the vocabulary in which they are written.
//
// A page's text is wrapped at 40 characters; one with line breaks of its own keeps them. Braces splice:
// {name} the player's name, {him|her} by the player's gender, {year+20}, {gold}, {debt}, and {place1} to
// {place3} and {score1} to {score3} (whole points) from the day's podium.
#pragma once

#include "world/cues.h"
#include "world/host.h"

namespace furrow {

class Answer;
class Page;

// The open text box, as pages see it.
struct Box : BoxRequest {
    enum class Ending { none, fadeOut, vanish };

    Ending ending = Ending::none;
    bool plainName = false;   // the speaker is the player, or theirs: never a villager or a farm animal
    bool checkStore = false;  // the shop opens when the box has closed
    int paydebt = -1;         // the amount on the payment button, while there is one
    std::vector<const Answer*> answers;
    const Page* page = nullptr;  // the one last shown
};

using Effect = std::function<void(Box&, World&)>;

struct Jump {
    Condition condition;
    std::optional<int> sub;  // none stays in the branch
    int page;
};

// What pages and answers can both do: act, and then say which page comes next.
template <class Self>
class Steering {
public:
    Self& does(Cue cue) {
        return does([cue = std::move(cue)](Box&, World& world) { cue(world); });
    }
    Self& does(Effect effect) {
        effects.push_back(std::move(effect));
        return static_cast<Self&>(*this);
    }
    // Of several jumps, the first whose condition holds is taken.
    Self& thenIf(Condition condition, std::optional<int> sub, int page) {
        jumps.push_back({std::move(condition), sub, page});
        return static_cast<Self&>(*this);
    }
    Self& thenPage(int page) { return thenIf({}, std::nullopt, page); }
    Self& thenBranch(int sub, int page = 0) { return thenIf({}, sub, page); }

    std::vector<Effect> effects;
    std::vector<Jump> jumps;

protected:
    void steer(Box& box, World& world) const {
        for (const Effect& effect : effects) effect(box, world);
        for (const Jump& jump : jumps) {
            if (!jump.condition(world)) continue;
            box.sub = jump.sub.value_or(box.sub);
            box.textnum = jump.page - 1;
            return;
        }
    }
};

class Answer : public Steering<Answer> {
public:
    explicit Answer(std::string text, int friendship = 0);

    std::string labelIn(const Box& box) const;
    void choose(Box& box, World& world) const;

    std::string label;  // empty on the payment button
    int points;
    std::optional<Villager> asker;  // of a scene's question
};

// Unless it jumps, the answer to `ask` goes on at page 0 of the next branch; `thenPage` is in that branch.
Answer answer(std::string label, int friendship = 0);
// The one button whose amount the arrow keys change.
Answer paymentButton();

struct Speaker {
    Speaker(Villager villager) : name(villagerNames[villager]) {}
    Speaker(const char* label) : name(label) {}

    std::string name;
};

class Page : public Steering<Page> {
public:
    // A page of whoever spoke last.
    Page(const char* words);
    Page(const Page&);
    Page& operator=(const Page&);
    ~Page();

    // Other words for when the condition holds.
    Page& when(Condition condition, const char* words);
    Page& showing(std::string item);
    // A scene's question. Each answer's friendship goes to the asker.
    Page& ask(Villager asker, std::vector<Answer> choices);
    // A question whose answers stay in this branch, or lead out of it by their own jumps.
    Page& offer(std::vector<Answer> choices);
    // The last page of a track that is not the last of its branch.
    Page& thenEnd();

    void show(Box& box, World& world) const;

    std::optional<std::string> speaker;
    std::optional<std::string> text;  // none leaves what the box was opened with
    std::vector<std::pair<Condition, std::string>> variants;
    std::vector<Answer> answers;
    bool endsTrack = false;
    std::optional<int> mark;
};

Page say(const Speaker& speaker, const char* words);
Page narrate(const char* words);
// The player never has words, only a look.
Page player(const char* reaction = "...");
// Not a page: says that the next one has this number. Whatever is jumped to is marked, and a test checks
// the marks, so adding a line cannot quietly send a jump astray.
Page onPage(int number);

// A run of pages, and the other runs that replace it under some condition.
class Branch {
public:
    struct Version {
        Condition condition;
        std::vector<Page> pages;
    };

    Branch(std::initializer_list<Page> pages);
    Branch(const char* words);

    // The first of these that holds is shown.
    Branch& when(Condition condition, const Branch& instead);

    // Shows the box's page, or ends the box when there is none.
    void show(Box& box, World& world, int firstPage) const;
    const std::vector<Page>& pagesIn(const World& world) const;

    std::vector<Version> versions;  // the plain one last
};

// The words with their splices filled in, wrapped, and with CR LF between lines.
std::string layOut(std::string_view words, const GameState& state);

}  // namespace furrow
