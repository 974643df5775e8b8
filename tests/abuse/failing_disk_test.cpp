// Real files on a real disk: whatever goes wrong while saving, the last good save stays whole.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "abuse/starts.h"
#include "driver/temporary_folder.h"
#include "game/saves.h"
#include "runtime/disk_files.h"
#include "support/pilot.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;
using testing::KilledBySignal;

const std::string slot = slotFile(1);

// Call it only in a child process: the limits hold for the whole process, and lowering the hard
// limit cannot be undone without privileges. Core dumps are off because SIGXFSZ would otherwise
// leave one.
void limitFilesTo(std::size_t bytes) {
    const rlimit size{bytes, bytes}, noCore{0, 0};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0 || setrlimit(RLIMIT_CORE, &noCore) != 0) std::abort();
}

class FailingDisk : public testing::Test {
protected:
    FailingDisk() {
        farm.Event.fill(1);
        EXPECT_FALSE(saveGame(files, farm));
        goodSave = files.read(slot).value();
    }
    // lockOut changes the real folder from within the child, so the parent must restore write
    // access before `temporary` is destroyed.
    ~FailingDisk() override { fs::permissions(folder, fs::perms::owner_all); }

    // For a child process: it exits with 0 if the player is told in the morning that the night was not saved.
    void sleepAfter(const std::function<void()>& mishap) {
        Driver driver({.files = &files});
        Pilot pilot(driver);
        pilot.load(1);
        // Comes after loading, so that only the night's save meets the trouble.
        mishap();
        pilot.sleep();
        driver.waitUntil([&] { return driver.textbox(); });
        // _Exit runs no destructors, so the child does not clean up the folder that the parent
        // still has to look at.
        std::_Exit(driver.read().at(0).starts_with("The game could not be saved") ? 0 : 1);
    }

    void expectOnlyTheGoodSave() {
        EXPECT_EQ(files.read(slot), goodSave);
        // A single entry means that no draft is left beside the slot.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    }

    // The order matters: `folder` is made from `temporary`, and `files` from `folder`.
    TemporaryFolder temporary;
    const fs::path folder = temporary.path();
    DiskFiles files{folder};
    GameState farm{.day = 17, .name = "Robin", .gender = "Girl"};
    std::string goodSave;
};

TEST_F(FailingDisk, FillsUpHalfWayThroughASave) {
    const auto fillUp = [&] {
        // With the signal ignored, a write past the limit fails with an error instead of killing
        // the process.
        std::signal(SIGXFSZ, SIG_IGN);
        limitFilesTo(goodSave.size() / 2);
    };
    EXPECT_EXIT(sleepAfter(fillUp), ExitedWithCode(0), "cannot write .*KJ1.ini");
    expectOnlyTheGoodSave();
}

TEST_F(FailingDisk, HasAFolderThatCannotBeWritten) {
    const auto lockOut = [&] {
        constexpr uid_t nobody = 65534;
        // Set before setuid(), as the new user could not change the folder. Others keep read
        // access so that this user can still open it.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
        if (geteuid() == 0 && setuid(nobody) != 0) std::abort();  // root may write anywhere
    };
    EXPECT_EXIT(sleepAfter(lockOut), ExitedWithCode(0), "cannot write .*KJ1.ini");
    expectOnlyTheGoodSave();
}

// Passing the limit on a file's size kills the process at that very byte.
TEST_F(FailingDisk, LosesTheProcessInTheMiddleOfAWrite) {
    // Dies at the first byte, half way, and one byte short of the good save's length. The last
    // needs a new save at least as long as the good one.
    for (const std::size_t written : {std::size_t{0}, goodSave.size() / 2, goodSave.size() - 1}) {
        EXPECT_EXIT(sleepAfter([&] { limitFilesTo(written); }), KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(files.read(slot), goodSave);
    }
    // The draft that was left behind does no harm.
    ASSERT_FALSE(saveGame(files, farm));
    expectOnlyTheGoodSave();
}

TEST_F(FailingDisk, LosesTheProcessAtAnyMoment) {
    Random random(firstSeed());
    ASSERT_FALSE(saveGame(files, randomFarm(random)));
    const std::string otherSave = files.read(slot).value();
    for (int kills = 0; kills < 50; ++kills) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this loop except through _Exit(1) on a failed write, which the
        // check for SIGKILL below then catches.
        while (saver == 0)
            if (files.write(slot, goodSave) || files.write(slot, otherSave)) std::_Exit(1);
        std::this_thread::sleep_for(std::chrono::microseconds(random.upTo(5000)));
        kill(saver, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes while the slot is read.
        waitpid(saver, &status, 0);
        ASSERT_TRUE(KilledBySignal(SIGKILL)(status));
        ASSERT_THAT(files.read(slot).value(), testing::AnyOf(goodSave, otherSave));
    }
}

}  // namespace
}  // namespace furrow
