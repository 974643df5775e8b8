/*
 * Checks the ini text format and the store of files on disk. Ini parses and changes text in memory
 * only, while DiskFiles reads, replaces and removes whole files in one folder. Writing and
 * removing return an error or nothing, so a false result there means success; from a read it means
 * that there was no content to give.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "driver/temporary_folder.h"
#include "runtime/disk_files.h"
#include "runtime/ini.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Ini, ReadsQuotedOrBareValuesAndOnlyWholeFiniteNumbers) {
    // The s suffix carries the text past the zero byte in the middle; as a plain literal it would
    // end there. Values such as 12x, nan and 1e999, which overflows a double, are not taken as
    // numbers.
    const Ini ini(
        "[a]\r\nbare = Fall\r\nquoted=\"2.05\"\r\njunk\0line\r\nhalf=12x\nnan=nan\nhuge=1e999\nlast=-3"s);
    EXPECT_EQ(ini.text("a", "bare"), "Fall");
    EXPECT_EQ(ini.number("a", "quoted"), 2.05);
    EXPECT_EQ(ini.number("a", "last"), -3);
    for (const char* key : {"bare", "half", "nan", "huge", "missing"})
        EXPECT_FALSE(ini.number("a", key)) << key;
}

TEST(Ini, WritesTextsQuotedAndNumbersPlainBesideWhatWasThere) {
    Ini ini("[a]\nkept=1\n");
    ini.setText("a", "text", "Fall");
    // Large numbers are written out in full, not as 5e+06.
    ini.setNumber("a", "large", 5000000);
    ini.setNumber("a", "stage", 4.3);
    EXPECT_THAT(ini.content(), testing::HasSubstr("[a]\nkept=1\ntext=\"Fall\"\nlarge=5000000\nstage=4.3\n"));
}

class DiskFilesTest : public testing::Test {
protected:
    // The order matters: the folder's path and the files are both built from this member.
    TemporaryFolder temporary;
    const fs::path folder = temporary.path();
    DiskFiles files{folder / "saves"};
};

TEST_F(DiskFilesTest, MakesItsFolderReplacesAndRemoves) {
    EXPECT_FALSE(files.read("a.ini"));
    EXPECT_FALSE(files.write("a.ini", "the longer one"));
    EXPECT_FALSE(files.write("a.ini", "short"));
    EXPECT_EQ(files.read("a.ini"), "short");
    EXPECT_FALSE(files.remove("a.ini"));
    EXPECT_TRUE(fs::is_empty(folder / "saves"));
}

TEST_F(DiskFilesTest, AWriteThatRunsOutOfRoomIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_FALSE(files.write("a.ini", "old"));
    // Runs in a child process, so neither the size limit nor the exit touches the other tests.
    // With SIGXFSZ ignored, the write past 4096 bytes fails with an error instead of killing the
    // process, and exit code 1 says that it was reported.
    const auto writeTooMuch = [&] {
        const rlimit fourKilobytes{4096, 4096};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fourKilobytes);
        _exit(files.write("a.ini", std::string(10000, 'x')).has_value());
    };
    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(1), "cannot write .*a.ini: File too large");
    EXPECT_EQ(files.read("a.ini"), "old");
    // A single entry shows that no half-written file was left beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "saves"), {}), 1);
}

TEST_F(DiskFilesTest, AFolderInAFilesPlaceFailsEveryOperation) {
    // The folder has something in it because an empty one could simply be removed.
    fs::create_directories(folder / "saves/a.ini/inside");
    EXPECT_FALSE(files.read("a.ini"));
    EXPECT_TRUE(files.write("a.ini", "new"));
    EXPECT_TRUE(files.remove("a.ini"));
}

}  // namespace
}  // namespace furrow
