/*
 * Starts the game seven times as a child process and times each run until the middle pixel of the
 * X display takes one of the given colours. One display connection serves every run, while each
 * run has its own save folder and its own process, which is stopped and reaped before the next one
 * starts. A run without a result ends the whole measurement with an exception.
 */
#include "bench/firstPicture.h"

#include "driver/TemporaryFolder.h"
#include "engine/core/owned.h"
#include "engine/core/time.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>
#include <thread>

namespace brackenfold {
namespace {

Pixel middlePixel(Display* display) {
    const int screen = XDefaultScreen(display);
    // An image of the root window includes the windows visible on it, so the game's window need
    // not be found first.
    XImage* const image = XGetImage(display, XRootWindow(display, screen), XDisplayWidth(display, screen) / 2,
                                    XDisplayHeight(display, screen) / 2, 1, 1, XAllPlanes(), ZPixmap);
    const auto pixel = static_cast<Pixel>(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    // The wanted colours are compared as whole values, so the bits that even black has in a Pixel
    // are set here too.
    return pixel | toPixel(black);
}

std::optional<Seconds> timeOneRun(Display* display, const std::filesystem::path& game,
                                  const std::vector<Pixel>& colours) {

    const TemporaryFolder saveFolder;
    std::string program = game;
    std::string option = "--save-dir=" + saveFolder.path.string();
    const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return Seconds(std::chrono::steady_clock::now() - start); };
    pid_t process = 0;
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return std::nullopt;

    std::optional<Seconds> time;
    // Asks about once a millisecond, which limits how fine the result can be, and gives up after
    // three seconds with an empty time.
    while (!time && elapsed() < 3s) {
        std::this_thread::sleep_for(1ms);
        if (std::ranges::count(colours, middlePixel(display)) > 0) time = elapsed();
    }
    kill(process, SIGTERM);
    // Waits for the end of the process, as the save folder is removed on return.
    waitpid(process, nullptr, 0);
    return time;
}

} // namespace

std::vector<double> timesToFirstPicture(const std::filesystem::path& game, const std::vector<Pixel>& colours) {
    // One connection for all runs: a virtual display restarts whenever its last client leaves.
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        const auto time = display ? timeOneRun(display.get(), game, colours) : std::nullopt;
        if (!time) throw std::runtime_error("needs a bare X display: run it under xvfb-run");
        times.push_back(1000 * time->count());
    }
    return times;
}

} // namespace brackenfold
