/*
 * Measures processor time: that of a separate program, as a cost per frame to compare a game with,
 * and that of the calling process. The program is started, given time to settle, and read twice
 * through Linux's /proc before it is stopped.
 */
#include "bench/bareProgram.h"

#include "engine/core/time.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace brackenfold {
namespace {

/// User and system time, in the kernel's clock ticks.
long ticksOf(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    const std::string line(std::istreambuf_iterator<char>(file), {});
    // The fields after the program's name, which is in brackets and may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    // The first field after the name is number 3, so this skips 3 to 13 and leaves user and system
    // time, 14 and 15, to be read next.
    for (int number = 3; number <= 13 && fields >> field; ++number) {
    }
    if (!(fields >> user >> system)) throw std::runtime_error("cannot read the processor time of the bare program");
    return user + system;
}

} // namespace

double bareProgramSecondsPerFrame(const std::filesystem::path& program) {
    constexpr auto settling = 500ms;
    constexpr int measuredSeconds = 2;
    std::string path = program;
    // Three seconds outlast the 0.5 of settling and the 2 of measuring, so the program still runs
    // at the second reading.
    std::string seconds = std::to_string(measuredSeconds + 1);
    const std::array<char*, 3> arguments{path.data(), seconds.data(), nullptr};
    pid_t process = 0;
    if (posix_spawn(&process, path.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + path);

    // Its start, which a game pays once, does not count.
    std::this_thread::sleep_for(settling);
    const long first = ticksOf(process);
    std::this_thread::sleep_for(std::chrono::seconds(measuredSeconds));
    const long last = ticksOf(process);
    kill(process, SIGTERM);
    // Collects the ended child, which would otherwise remain as a zombie.
    waitpid(process, nullptr, 0);
    // At 100 ticks a second, 30 ticks are 0.3 seconds, shared among the frames of two seconds.
    return static_cast<double>(last - first) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
           (measuredSeconds * framesPerSecond);
}

double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

} // namespace brackenfold
