// For proof-reading the story.
//   script pages FROM TO     prints those branches of the event text as the box shows them
//   script talk NAME         prints a villager's conversations
//   script shots SCENE DIR   plays a scene down every answer, with a picture of each page
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>

#include "conversations/talks.h"
#include "desktop/snapshot.h"
#include "driver/rehearsal.h"
#include "eventtext/event_text.h"

namespace {

using namespace furrow;

// Lays the words out against a made-up player, so the proof-reader needs no saved game.
std::string onOneLine(const std::string& words) {
    const GameState reader{
        .name = "WWWWWW", .gender = "Girl", .festival_place = {"First", "Second", "Third"}};
    std::string text = layOut(words, reader);
    // Every pass removes one line break and puts none back, so the loop ends: "a\r\nb\r\nc"
    // becomes "a / b / c".
    for (auto at = text.find("\r\n"); at != text.npos; at = text.find("\r\n")) text.replace(at, 2, " / ");
    return text;
}

// A page with no speaker or no text still gets its numbered line, with that part left blank.
void printPage(const Page& page, int number) {
    std::cout << "  " << number << ' ' << page.speaker.value_or("") << ": "
              << onOneLine(page.text.value_or("")) << '\n';
    for (const auto& variant : page.variants) std::cout << "      or: " << onOneLine(variant.second) << '\n';
    for (const Answer& choice : page.answers)
        std::cout << "      [" << choice.label << "] " << choice.points << '\n';
    if (page.endsTrack) std::cout << "      (end)\n";
    // A jump with sub 12 and page 3 prints "(to 12.3)"; without a sub it prints "(to 3)".
    for (const Jump& jump : page.jumps)
        std::cout << "      (to " << (jump.sub ? std::to_string(*jump.sub) + '.' : "") << jump.page << ")\n";
}

// Both ends of the range are included, and the map's order gives ascending subs. firstPage only
// sets the printed numbering, which starts again for each version.
void printBranches(const std::map<int, Branch>& branches, int from, int to, int firstPage) {
    for (const auto& [sub, branch] : branches) {
        if (sub < from || sub > to) continue;
        for (const Branch::Version& version : branch.versions) {
            // The last version is told apart by its address, so the loop variable must stay a
            // reference; a copy would never match.
            std::cout << sub << (&version == &branch.versions.back() ? "\n" : ", at times\n");
            int number = firstPage;
            for (const Page& page : version.pages) printPage(page, number++);
        }
    }
}

void takeShots(int number, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Snapshot camera(bakedData(), {960, 640});
    // Pages are known by address, not wording, so one reached again through another answer is shot
    // once.
    std::set<const Page*> seen;
    const auto shoot = [&](Driver& driver, bool) {
        const Box& box = driver.textbox()->box;
        if (!seen.insert(box.page).second) return;
        camera.take([&](Canvas& canvas) { driver.game.draw(canvas); });
        std::ostringstream name;
        // setw lasts for one value and so is repeated, while setfill stays. Scene 7's second new
        // page starts "007002-".
        name << std::setfill('0') << std::setw(3) << number << std::setw(3) << seen.size() << '-' << box.sub
             << '-' << box.textnum << ".png";
        camera.savePng(folder / name.str());
    };
    rehearse(number, {.onPage = shoot});
}

}  // namespace

// The try covers the whole body, so a number std::stoi can't read ends up in the handler below, as
// the usage error does.
int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "pages")
        printBranches(eventText().branches(), std::stoi(args[1]), std::stoi(args[2]), 0);
    else if (args.size() == 2 && args[0] == "talk" && villagerNamed(args[1]))
        printBranches(talksOf(*villagerNamed(args[1])).conversations(), 0, topic::newYearsEve, 1);
    else if (args.size() == 3 && args[0] == "shots")
        takeShots(std::stoi(args[1]), args[2]);
    else
        throw std::runtime_error("usage: script pages FROM TO | talk NAME | shots SCENE DIR");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
