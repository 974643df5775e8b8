// The text box, its answers and the payment button.
#include <gmock/gmock.h>

#include "support/drawing.h"
#include "support/quiet_day.h"

namespace furrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The hearts that the energy read-out draws in each picture. One more than this is the friendship
// meter on a name plate.
constexpr int hudHearts = 6;

struct TextBoxTest : testing::Test, QuietDay {
    // Opens a question at the given page and reads it to the end, since its answers cannot be
    // chosen before it is typed out.
    void ask(int sub, int page) {
        world().openBox(BoxRequest::branch(sub, page));
        read();
    }
    std::vector<int> buttonRows() {
        std::vector<int> rows;
        for (const Button& button : game.screen().buttons()) rows.push_back(button.centre.y);
        return rows;
    }
};

TEST_F(TextBoxTest, FadesInTypesACharacterAStepAndFadesOutWhileTheClockStands) {
    const int opened = state().time;
    world().openBox(BoxRequest::notice("Zoë got Honey!", "Honey"));
    click(blankSpot);  // too early to count
    step(11);
    EXPECT_FALSE(Drawing(*this).says("Z"));
    // The item's icon is there before the first letter is typed.
    EXPECT_THAT(Drawing(*this).framesOf("spr_icons"), ElementsAre(74));
    step(3);
    // Three steps type three characters. The last one takes two bytes in UTF-8, so typing by bytes
    // would show half of it here.
    EXPECT_TRUE(Drawing(*this).says("Zoë"));

    press(Key::X);
    // A key during typing shows the rest of the text at once and does not close the box; that
    // takes the second key.
    EXPECT_TRUE(Drawing(*this).says("Zoë got Honey!"));
    press(Key::Space);
    step(11);
    // Fading out lasts twelve steps, and the player is held through the eleventh.
    EXPECT_FALSE(world().playerFree());
    EXPECT_EQ(state().time, opened);
    step();
    EXPECT_TRUE(world().playerFree());
}

TEST_F(TextBoxTest, ABoxThatNobodyAnswersFreesThePlayer) {
    for (const BoxRequest& request : {BoxRequest::branch(404), BoxRequest::talk("Cow7", false)}) {
        world().openBox(request);
        // No page is found for either request, so the box must let go by itself, or the player
        // would be stuck with nothing to dismiss.
        EXPECT_THAT(read(), IsEmpty());
        EXPECT_TRUE(world().playerFree());
    }
}

TEST_F(TextBoxTest, ThePlateShowsAMeterOnlyForCandidatesAndTheFarmsAnimals) {
    state().FP[Kyle] = 80000;
    state().FP[Lenna] = 14999;
    state().FP_cow[2] = 15000;
    struct Case {
        const char *player, *speaker, *plate;
        std::optional<int> meter;
    };
    // Rows without a fourth value expect no meter. Cow9 loses its number on the plate like Cow2,
    // but has no meter. In the last three rows the player's name looks like a candidate or an
    // animal, and must not earn a meter by that.
    for (const auto& [player, speaker, plate, meter] :
         {Case{"", "Kyle", "Kyle", 8}, Case{"", "Lenna", "Lenna", 3}, Case{"", "Cow2", "Cow", 4},
          Case{"", "Bertha", "Bertha"}, Case{"", "Cow9", "Cow"}, Case{"", "Sheep", "Sheep"},
          Case{"Kyle", "{name}", "Kyle"}, Case{"Cowan", "{name}", "Cowan"},
          Case{"Cow2", "{name}'s Cow", "Cow2's Cow"}}) {
        SCOPED_TRACE(plate);
        state().name = player;
        openBox(sub::notice);
        // Puts the page straight into the open box, so any speaker can be tried without a
        // conversation written for them.
        say(speaker, "...").show(textbox()->box, world());
        const Drawing drawing(*this);
        const std::vector<int> hearts = drawing.framesOf("spr_heart");
        EXPECT_TRUE(drawing.says(plate));
        // The meter is drawn after the energy hearts, so when there are more than six, the last
        // frame is the meter's.
        EXPECT_EQ(hearts.size() > hudHearts ? std::optional(hearts.back()) : std::nullopt, meter);
        EXPECT_EQ(drawing.framesOf("spr_name_plate").size(), 1u);
    }
    say("", "Nobody says this.").show(textbox()->box, world());
    EXPECT_TRUE(Drawing(*this).framesOf("spr_name_plate").empty());
}

// A speaker out of sight is brought into it; the view follows the player again once the talk is over.
// A scene's page and a chat over the fence alike.
TEST_F(TextBoxTest, APageBringsItsSpeakerIntoSightUntilTheTalkIsOver) {
    constexpr Point outside{256, 576}, aside{tileSize, 0};
    for (const bool chat : {false, true}) {
        SCOPED_TRACE(chat ? "talk" : "event text");
        visit(rm_farm);
        player().position = outside;
        step();
        const Point followed = world().viewCorner();
        // Ten tiles below the player, which is out of the view, so the view has to move to show
        // her.
        Walker& lenna = world().addWalker("Lenna", outside + Point{0, 10 * tileSize}, North, Hold::crowd);
        if (chat)
            world().talkTo(lenna, false);
        else
            world().openBox(BoxRequest::branch(23, 0));
        waitUntil([&] { return pageTyped(); });
        const Point corner = world().viewCorner();
        const Rect view{corner.x, corner.y, viewSize.x, viewSize.y}, body = lenna.body();
        // Checks the top and the bottom row of her body. The - 1 is needed because y + h is
        // already the first row below it.
        EXPECT_TRUE(view.contains({body.x, body.y}) && view.contains({body.x, body.y + body.h - 1}));

        read();
        waitUntil([&] { return world().playerFree(); });
        step();
        EXPECT_EQ(world().viewCorner(), followed);
        // Being back in the right place is not enough: after a move of one tile the view must move
        // by exactly one tile too. That holds only where the room's edge does not stop the view.
        player().position = outside + aside;
        step();
        EXPECT_EQ(world().viewCorner(), (followed + aside));
    }
}

// Past the room's edge, under the box, if it must; there it stays while the speakers can be seen, and it
// comes back into the room once the player is free.
TEST_F(TextBoxTest, TheViewStaysWhileEachPageShowsItsSpeakerAndComesBackIntoTheRoomAfter) {
    constexpr Point byTheDoor{256, 352};
    visit(rm_restaurant);
    player().position = byTheDoor - Point{tileSize, 3 * tileSize};
    step();
    const Point followed = world().viewCorner();
    world().addWalker("Lenna", byTheDoor, West, Hold::held);
    world().openBox(BoxRequest::branch(23, 0));
    waitUntil([&] { return pageTyped(); });
    const Point corner = world().viewCorner();
    // A larger y is further down: the view has left the place it keeps while following the player.
    EXPECT_GT(corner.y, followed.y);
    for (int page = 1; page < 6; ++page) {
        click(blankSpot);
        waitUntil([&] { return textbox()->box.textnum == page && pageTyped(); });
        // Pages 1 to 5 each show their speaker from here already, so the view must not jump
        // between them.
        EXPECT_EQ(world().viewCorner(), corner) << "page " << page;
    }
    read();
    waitUntil([&] { return world().playerFree(); });
    step();
    EXPECT_EQ(world().viewCorner(), followed);
}

// The answers stand over the middle of the view, where the player is. Whoever asks the question is moved
// clear of them, with the player still in the view; a question that nobody asks aloud clears the player.
TEST_F(TextBoxTest, AQuestionShowsWhoAsksItBesideTheAnswers) {
    constexpr Point middleOfTheField{832, 576};
    // Turns a body from room pixels into the layer on which the answers are drawn. It multiplies
    // before dividing, because in whole numbers the scale alone would be rounded down.
    const auto onScreen = [&](const Figure& figure) {
        const Rect body = figure.body();
        const Point corner = world().viewCorner();
        return Rect{(body.x - corner.x) * guiSize.x / viewSize.x,
                    (body.y - corner.y) * guiSize.y / viewSize.y, body.w * guiSize.x / viewSize.x,
                    body.h * guiSize.y / viewSize.y};
    };
    const auto inView = [](Rect seen) {
        return seen.x >= 0 && seen.y >= 0 && seen.x + seen.w <= guiSize.x && seen.y + seen.h <= guiSize.y;
    };
    // Uses the boxes that take clicks, which are wider than the plates drawn, so it asks for more
    // room than the eye needs.
    const auto clearOfTheAnswers = [&](Rect seen) {
        return std::ranges::none_of(textbox()->buttons(),
                                    [&](const Button& answer) { return answer.box().overlaps(seen); });
    };
    for (const bool askedAloud : {true, false}) {
        SCOPED_TRACE(askedAloud ? "Lenna asks" : "nobody asks");
        visit(rm_farm);
        player().position = middleOfTheField;
        step();
        // Lenna is there in both rounds, but in the second she is not the one asking, and the
        // player is checked instead.
        const Walker& lenna =
            world().addWalker("Lenna", middleOfTheField + Point{tileSize, 0}, West, Hold::held);
        world().openBox(askedAloud ? BoxRequest::branch(28, 4) : BoxRequest::branch(6, 10));
        waitUntil([&] { return pageTyped(); });
        // Must stop the test if it fails: with no answers on screen, everything would count as
        // clear of them.
        ASSERT_EQ(textbox()->buttons().size(), 2u);
        // The cast gives both branches of the choice one type, the Figure that the walker and the
        // player share.
        const Rect asker = onScreen(askedAloud ? static_cast<const Figure&>(lenna) : player());
        EXPECT_TRUE(inView(asker) && clearOfTheAnswers(asker));
        EXPECT_TRUE(inView(onScreen(player())));
    }
}

// A page that nobody speaks tells of the player, who is not left under the box: here just inside the door.
TEST_F(TextBoxTest, ANoticeShowsThePlayerAboveTheBox) {
    constexpr int textBoxTop = 273;  // on the 600 x 400 layer
    visit(rm_farmhouse);
    player().position = {384, 320};
    step();
    world().openBox(BoxRequest::notice("It is getting pretty late. You decide to\r\ngo to bed."));
    waitUntil([&] { return pageTyped(); });
    const Rect body = player().body();
    // The lower edge is one past the last row of the body, so it may equal the top of the box
    // without being covered.
    const int bottomOnScreen = (body.y + body.h - world().viewCorner().y) * guiSize.y / viewSize.y;
    EXPECT_LE(bottomOnScreen, textBoxTop);
}

TEST_F(TextBoxTest, AQuestionWaitsToBeTypedOutAndThenTakesNothingButAnAnswer) {
    state().FP[Lenna] = 400;
    world().openBox(BoxRequest::branch(28, 4));
    // Enough steps to start typing but not to finish, so the answer must be ignored, without even
    // a sound.
    step(15);
    choose("You really did act like her.");
    ASSERT_EQ(heard(), "");
    read();
    click(blankSpot);
    press(Key::Space);
    // Once the question is typed out, a click beside the answers or a Space with none chosen must
    // not turn the page.
    EXPECT_EQ(std::tie(textbox()->box.sub, textbox()->box.textnum), std::tuple(28, 4));

    choose("You really did act like her.");
    EXPECT_EQ(heard(), "snd_cursor");
    EXPECT_EQ(std::tie(textbox()->box.sub, textbox()->box.textnum), std::tuple(29, 1));
    // The answer costs her friendship: 400 goes down to 0.
    EXPECT_EQ(state().FP[Lenna], 0);
    EXPECT_THAT(buttonLabels(), IsEmpty());
}

TEST_F(TextBoxTest, AnAnswerKeepsItsPlaceWhenTheOneAboveIsGone) {
    ask(106, 0);
    EXPECT_THAT(buttonRows(), ElementsAre(100, 200));
    ask(442, 3);
    EXPECT_THAT(buttonRows(), ElementsAre(162));
    state().debt = 0;
    ask(106, 0);
    // Without debt the upper answer is left out, and the lower one stays at 200 instead of moving
    // up to fill the gap.
    EXPECT_THAT(buttonRows(), ElementsAre(200));
}

TEST_F(TextBoxTest, AnswerPlatesAreAsWideAsTheLongestLabelButTheButtonsTakeClicksAsBefore) {
    // The widths of the plates drawn for a question, checked against the buttons that take its clicks.
    const auto platesOf = [&](int sub, int page) {
        ask(sub, page);
        const std::vector<Button> shown = game.screen().buttons();
        std::vector<double> plates;
        for (const Drawing::Sprite& each : Drawing(*this).sprites)
            if (each.name == "spr_choice") plates.push_back(each.style.scaleX);
        EXPECT_EQ(plates.size(), shown.size());
        // The size check above does not stop the test, so the loop keeps to the shorter list and
        // cannot read past either end.
        for (std::size_t i = 0; i < std::min(plates.size(), shown.size()); ++i)
            EXPECT_LT(plates[i], shown[i].scaleX) << sub << ": the plate leaves room beside it";
        return plates;
    };
    const std::vector<double> meals = platesOf(35, 2), bed = platesOf(sub::bedPrompt, 0);
    ASSERT_EQ(meals.size(), 3U);
    EXPECT_THAT(meals, testing::Each(meals[0])) << "one width for all the answers of a question";
    ASSERT_EQ(bed.size(), 2U);
    EXPECT_GT(meals[0], bed[0]) << "a longer answer, a wider plate";
    // The bed question has replaced the meals, so they are asked again before the click.
    ask(35, 2);
    const Rect salad = game.screen().buttons().back().box();
    // Two pixels inside the left edge of the button's box, where the narrower plate does not
    // reach.
    click({salad.x + 2, salad.y + salad.h / 2});
    EXPECT_EQ(textbox()->box.sub, 44) << "a click beside the plate still answers";
}

TEST_F(TextBoxTest, TheBedWarnsOfTheNightThatIsNotSavedAndOnlyYesEndsTheDay) {
    // On day 30 with debt still owed, the night is not saved. The same day without debt gets the
    // other text further down.
    state().day = 30;
    openBox(sub::bedPrompt);
    EXPECT_THAT(read(), ElementsAre(HasSubstr("NOT save")));
    choose("No");
    step(12);
    EXPECT_TRUE(world().playerFree());

    state().debt = 0;
    openBox(sub::bedPrompt);
    EXPECT_THAT(read(), ElementsAre(HasSubstr("automatically be saved")));
    choose("Yes");
    // After 58 steps the night is still going on, and the day turns on the 59th. The player is
    // held all that time.
    step(58);
    EXPECT_EQ(std::tie(state().day, state().freeze), std::tuple(30, Gate::held));
    step();
    EXPECT_EQ(state().day, 31);
}

TEST_F(TextBoxTest, ThePaymentMovesByThousandsBetweenTheMinimumAndWhatIsHeldOrOwed) {
    struct Case {
        DebtPhase phase;
        double debt;
        int gold;
        std::string keys;
        std::vector<int> amounts;  // at first, and after each key
        double debtLeft;
    };
    // Where help applies, a payment counts for more than its gold. A friend makes it one and a
    // half times as much: 31000 / 1.5 rounds up to 20667 and clears the debt, and 20001 takes off
    // 30001.5. A partner doubles it: 21000 takes off 42000. Left from 11500 goes to 11000, back
    // onto whole thousands, not to 10500. A debt of 7000 is below the minimum and is simply paid
    // in full.
    const Case cases[]{
        {DebtPhase::beforeFirstPayment,
         500000,
         11500,
         "<>>><<",
         {10000, 10000, 11000, 11500, 11500, 11000, 10000},
         490000},
        {DebtPhase::normal, 7000, 90000, "><", {7000, 7000, 7000}, 0},
        {DebtPhase::friendReduction, 31000, 90000, "><>", {20000, 20667, 20000, 20667}, 0},
        {DebtPhase::friendReduction, 90000, 20001, ">", {20000, 20001}, 59998.5},
        {DebtPhase::partnerReduction, 90000, 90000, "<>", {20000, 20000, 21000}, 48000},
    };
    for (const auto& [phase, debt, gold, keys, amounts, debtLeft] : cases) {
        SCOPED_TRACE(keys);
        state().setDebtPhase(phase);
        state().debt = debt;
        state().gold = gold;
        // The first payment has a question of its own; the later phases share the other one.
        phase == DebtPhase::beforeFirstPayment ? ask(442, 3) : ask(446, 21);
        EXPECT_EQ(textbox()->box.paydebt, amounts[0]);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            heard();
            press(keys[i] == '<' ? Key::Left : Key::Right);
            EXPECT_EQ(textbox()->box.paydebt, amounts[i + 1]);
            // A key makes a sound exactly when it changes the amount, so it is silent at either
            // limit.
            EXPECT_EQ(heard().empty(), amounts[i] == amounts[i + 1]);
        }
        choose("Pay " + std::to_string(amounts.back()) + " gold.");
        // Gold falls by the amount shown on the answer, while the debt falls by what that amount
        // is worth in this phase.
        EXPECT_EQ(state().gold, gold - amounts.back());
        EXPECT_EQ(state().debt, debtLeft);
    }
}

}  // namespace
}  // namespace furrow
