// The game in a window.
#include <iostream>
#include <thread>

#include "app/game.h"
#include "desktop/events.h"
#include "desktop/folders.h"
#include "desktop/pacer.h"
#include "desktop/sdl_audio.h"
#include "desktop/sdl_canvas.h"
#include "runtime/disk_files.h"

namespace furrow {
namespace {

// 33.3 milliseconds at thirty steps to the second, by which each step moves the music's ramp on.
constexpr std::chrono::duration<double, std::milli> stepTime = Pacer::Steps{1};

void run() {
    const std::filesystem::path data = dataFolder();
    const Layouts layouts(data);
    DiskFiles files(saveFolder());
    SdlWindow window(data);
    // The canvas holds textures of the window's renderer, so it is declared after the window and
    // destroyed before it.
    SdlCanvas canvas(window.renderer(), data);
    SdlAudio audio(data);
    const auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Game game(layouts, {audio, window, files}, seed, FURROW_FLAVOUR);

    const auto draw = [&] {
        canvas.beginFrame(window.pictureArea());
        game.draw(canvas);
        canvas.endFrame();
    };
    window.show();
    draw();
    audio.open();

    // Waking 2.5 steps after the start with one step counted, takeDue() gives 2. Both run before a
    // single draw, so a slow frame costs pictures before it costs game time.
    for (Pacer pacer(Pacer::Clock::now());; std::this_thread::sleep_until(pacer.nextStep())) {
        for (int due = pacer.takeDue(Pacer::Clock::now()); due > 0; --due) {
            if (!pollEvents(window, game.input())) return;
            game.step();
            if (game.quit()) return;
            acceptText(game.wantsText());
            audio.advance(stepTime.count());
        }
        // A minimised window skips the drawing alone, and the game and its music go on.
        if (!window.minimised()) draw();
    }
}

}  // namespace
}  // namespace furrow

int main() {
    try {
        furrow::run();
    } catch (const std::exception& error) {
        std::cerr << "furrow: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
