/*
 * Checks that the settings file survives damage, a full disk and a killed process. Each test
 * writes a file in a temporary folder, loads it through a headless host and looks at the values
 * and the warnings. The last test forks a writer and loads the file again after each kill,
 * carrying the last value seen from round to round.
 */
#include "driver/HeadlessHost.h"
#include "engine/core/Random.h"
#include "support/common.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace brackenfold {
namespace {

class Settings : public Test {
protected:
    TemporaryFolder folder;
    const std::filesystem::path file = saveFileIn(folder.path);

    HeadlessHost load() { return HeadlessHost({.save = folder.path}); }
};

TEST_F(Settings, ADamagedFileIsKeptAsideAndWhatCanBeReadIsUsed) {
    // A last line without its newline counts as damaged, since it may have been cut short: b=12 is
    // not used. A number too large for an int, an empty value, an empty name and an empty file are
    // damage too.
    const struct {
        std::string contents;
        std::size_t readable;
    } cases[] = {
        {"a=7\nb=12", 1}, {"a=7\n\xff\x01junk\nb=true\n", 2}, {"a=7\nb=99999999999999\n", 1}, {"a=7\nb=\n=3\n", 1},
        {"", 0},
    };
    for (const auto& [contents, readable] : cases) {
        writeFile(file, contents);
        const HeadlessHost machine = load();
        EXPECT_EQ(machine.settings.all().size(), readable) << contents;
        EXPECT_EQ(machine.settings.integer("a"), readable > 0 ? 7 : 0);
        EXPECT_THAT(machine.warnings, ElementsAre(HasSubstr("damaged")));
    }
    // All rows damage the same file, and the copy kept is that of the first.
    EXPECT_EQ(readFile(file.string() + ".damaged"), cases[0].contents) << "later damage must not overwrite it";
}

TEST_F(Settings, AFailedWriteLeavesTheOldFileWholeAndPlayGoesOn) {
    writeFile(file, "a=1\n");
    HeadlessHost machine = load();
    machine.settings.set("a", 123'456);

    // A full disk, which even root cannot write to.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Three bytes are fewer than any save here needs. The hard limit stays as it was, because an
    // ordinary process could not raise it again.
    const rlimit full{.rlim_cur = 3, .rlim_max = usual.rlim_max};
    // By default this signal would end the test program; ignored, it leaves the write to fail with
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    machine.settings.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(readFile(file), "a=1\n");
    EXPECT_EQ(machine.settings.integer("a"), 123'456);
    EXPECT_THAT(machine.warnings, ElementsAre(HasSubstr("cannot save")));
}

TEST_F(Settings, AWriterKilledAtAnyMomentLeavesTheOldValuesOrTheNew) {
    writeFile(file, "a=0\nb=0\n");
    Random random(1);
    int last = 0;
    // Goes on past 60 rounds until at least one save has been seen, else the test could pass with
    // nothing written.
    for (int round = 0; round < 60 || last == 0; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            HeadlessHost machine = load();
            // The child must not return into the test framework, so it loops until it is killed.
            for (int value = last + 1;; ++value) {
                machine.settings.set("a", value);
                // Always the negative of a, so that a mixture of two saves would show.
                machine.settings.set("b", -value);
                machine.settings.flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, 15'000)));
        kill(writer, SIGKILL);
        // Waits until the writer is gone, so that nothing changes the file while it is loaded.
        waitpid(writer, nullptr, 0);

        const HeadlessHost machine = load();
        ASSERT_THAT(machine.warnings, IsEmpty());
        // Equal to last if the kill came before a new save was complete.
        ASSERT_GE(machine.settings.integer("a"), last);
        last = machine.settings.integer("a");
        ASSERT_EQ(machine.settings.integer("b"), -last);
    }
}

} // namespace
} // namespace brackenfold
