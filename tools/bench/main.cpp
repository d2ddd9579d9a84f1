// Each benchmark runs once over many levels or screens, and reports its figures as counters.

#include "bench/bareProgram.h"
#include "bench/firstPicture.h"
#include "desktop/Window.h"
#include "desktop/drawing/Bitmap.h"
#include "fairness/Attempt.h"
#include "level/registry.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <set>

namespace brackenfold {
namespace {

constexpr int minute = 60 * framesPerSecond;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. An even number of values gives the upper of the middle two: of four, the one
// at index 2. With no values, at() throws.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

std::string levelName(int level) { return "Level_" + std::to_string(level); }

/// Milliseconds for a frame, on average over so many.
double frameCost(Driver& driver, int frames, bool drawing) {
    const auto run = [&] {
        for (int frame = 0; frame < frames; ++frame) {
            driver.step();
            if (drawing) driver.draw();
        }
    };
    // The clock runs over the whole batch, since a single frame may be too short to time well.
    return millisecondsOf(run) / frames;
}

/// Comes first, as it reads the peak of the whole process.
void memoryAfterAllLevels(benchmark::UserCounters& figures) {
    // One driver goes through all the levels, so whatever it keeps from one to the next counts in
    // the peak.
    Driver driver;
    for (const auto& [level, solution] : storedSolutions()) {
        Attempt attempt(driver, level);
        attempt.watcher = [&] {
            // Some frames of the attempt are drawn, those whose number divides by ten, so that the
            // memory of pictures counts without the time of drawing each one.
            if (attempt.frame() % 10 == 0) driver.draw();
        };
        attempt.play(solution);
        // Run for its effect on memory alone; the time it gives is dropped.
        frameCost(driver, 120, true);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes, so 204800 becomes 200.
    figures["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void frameWithoutDrawing(benchmark::UserCounters& figures) {
    Driver driver;
    std::vector<double> costs;
    for (int level = 1; level <= levelCount; ++level) {
        driver.open(levelName(level));
        // A level's cost is that of its worst five seconds, because some fill up.
        double worst = 0;
        // Six spells of five seconds cover the first half minute of the level. Each spell
        // continues where the last one stopped, and the dearest average is kept, in milliseconds
        // until the next line makes it microseconds.
        for (int spell = 0; spell < 6; ++spell) worst = std::max(worst, frameCost(driver, 5 * framesPerSecond, false));
        costs.push_back(1000 * worst);
    }
    figures["median_level_us"] = median(costs);
    figures["busiest_level_us"] = std::ranges::max(costs);
}

void frameWithDrawing(benchmark::UserCounters& figures) {
    Driver driver;
    for (const std::string& name : Driver::screenNames()) {
        driver.open(name);
        const bool isLevel = dynamic_cast<Level*>(&driver.screen()) != nullptr;
        // Two drawn frames go by untimed, so that setting the screen up stays out of its average.
        frameCost(driver, 2, true);
        // A counter that is not there yet is created at zero, so the first screen of each kind
        // sets it and later ones can only raise it.
        auto& worst = figures[isLevel ? "worst_level_ms" : "worst_other_screen_ms"];
        worst = std::max(worst.value, frameCost(driver, isLevel ? 180 : 55, true));
    }
}

/// Each screen's processor time for a frame shown in a window, against that of a bare program that only shows whole
/// frames the same way, measured by turns, since the machine's speed drifts. Without a renderer's name, frames go into
/// the window's own pixels, as on a machine without a graphics card.
void frameInAWindow(benchmark::UserCounters& figures, const char* rendererName) {
    constexpr int frames = 120;
    const auto bareProgram = findAssetsFolder().parent_path() / "brackenfold-present-only";
    // The bare program takes it over too.
    if (rendererName) {
        ::setenv("SDL_RENDER_DRIVER", rendererName, 1);
    } else {
        ::unsetenv("SDL_RENDER_DRIVER");
    }
    Driver driver;
    Window window;
    window.open("Brackenfold", {});
    const std::string wanted = rendererName ? rendererName : "window pixels";
    // A window that took another way would give believable figures under the wrong name, so the
    // benchmark stops with an error instead.
    if (window.way() != wanted)
        throw std::runtime_error("frames reach the window through " + window.way() + ", not " + wanted);

    // Plays a batch of frames with no pacing between them. It counts processor time, so time spent
    // asleep adds nothing. The events are pumped but not read, and the window gets the list of
    // changed boxes along with the frame.
    const auto playing = [&] {
        const double start = processorSeconds();
        for (int count = 0; count < frames; ++count) {
            SDL_PumpEvents();
            driver.step();
            const Bitmap& frame = driver.draw();
            window.show(frame, driver.changes());
        }
        return (processorSeconds() - start) / frames;
    };

    std::vector<double> bareTimes;
    for (const std::string& name : Driver::screenNames()) {
        // Level_Complete shares the prefix of the levels but is not one of them.
        const bool isLevel = name.starts_with("Level_") && name != "Level_Complete";
        // Five levels stand for all of them, while every other screen is measured.
        if (isLevel && !std::set<std::string>{"Level_1", "Level_17", "Level_30", "Level_43", "Level_50"}.contains(name))
            continue;
        driver.open(name);
        // Past the lockout and the opening animations.
        playing();
        std::vector<double> playingTimes;
        std::vector<double> bareTimesHere;
        // The two programs alternate within each round, so a slow spell of the machine tends to
        // hit both sides of the ratio. With playing times of 0.30, 0.33 and 0.36 ms against 0.10,
        // 0.11 and 0.12 ms, the medians give 0.33 / 0.11 = 3.
        for (int round = 0; round < 3; ++round) {
            playingTimes.push_back(playing());
            bareTimesHere.push_back(bareProgramSecondsPerFrame(bareProgram));
        }
        const double ratio = median(playingTimes) / median(bareTimesHere);
        figures[name] = ratio;
        auto& worst = figures[isLevel ? "worst_level" : "worst_other_screen"];
        worst = std::max(worst.value, ratio);
        bareTimes.insert(bareTimes.end(), bareTimesHere.begin(), bareTimesHere.end());
    }
    // Taken over the rounds of all the screens together, and turned from seconds into
    // microseconds.
    figures["bare_program_us"] = 1e6 * median(bareTimes);
}

void frameInTheWindowsPixels(benchmark::UserCounters& figures) { frameInAWindow(figures, nullptr); }
void frameThroughSoftwareRenderer(benchmark::UserCounters& figures) { frameInAWindow(figures, "software"); }
void frameThroughOpenGl(benchmark::UserCounters& figures) { frameInAWindow(figures, "opengl"); }

void startingALevel(benchmark::UserCounters& figures) {
    Driver driver;
    // Where a player comes from.
    driver.open("LevelScreen");
    frameCost(driver, 1, true);
    for (int level = 1; level <= levelCount; ++level) {
        // The time of a start includes the first drawn frame, as the player sees nothing of the
        // level before it.
        const auto start = [&] {
            driver.open(levelName(level));
            frameCost(driver, 1, true);
        };
        figures["worst_first_ms"] = std::max(figures["worst_first_ms"].value, millisecondsOf(start));
        // Opens the same level a second time, so this figure gains from whatever the first start
        // left loaded. It has to follow the line above.
        figures["worst_again_ms"] = std::max(figures["worst_again_ms"].value, millisecondsOf(start));
    }
}

void costAfterTenMinutes(benchmark::UserCounters& figures) {
    Driver driver;
    // Each run compares the eleventh minute with the first: one minute is timed, nine pass
    // untimed, and one more is timed. A ratio of 1.2 means that a frame has become a fifth dearer.
    // The median of five runs keeps one disturbed run from deciding.
    for (const int level : {32, 40, 43}) {
        std::vector<double> ratios;
        for (int run = 0; run < 5; ++run) {
            driver.open(levelName(level));
            const double first = frameCost(driver, minute, false);
            driver.step(9 * minute);
            ratios.push_back(frameCost(driver, minute, false) / first);
        }
        figures["ratio_in_" + std::to_string(level)] = median(ratios);
    }
}

void firstPictureInAWindow(benchmark::UserCounters& figures) {
    Driver driver;
    // The expected colours come from a picture drawn in this process, without a window.
    const Bitmap& splash = driver.draw();
    const Pixel* const middle = splash.row(splash.height() / 2) + splash.width() / 2;
    const auto game = findAssetsFolder().parent_path() / "brackenfold";
    // Two pointers build the vector from a range, end excluded: the four pixels from two left of
    // the middle to one right of it. In a picture 1024 wide these are columns 510 to 513, so a
    // small sideways shift of the window still finds a match.
    figures["median_ms"] = median(timesToFirstPicture(game, {middle - 2, middle + 2}));
}

// Makes a measuring function into one that the benchmark library can register. A
// std::runtime_error marks this benchmark as failed with its message and lets the others run;
// SkipWithError also makes KeepRunning end the loop. Exceptions of other kinds pass through.
template <void (*measure)(benchmark::UserCounters&)> void once(benchmark::State& state) {
    while (state.KeepRunning()) {
        try {
            measure(state.counters);
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
        }
    }
}

// One iteration is fixed because the functions do their own repeating and report through counters;
// otherwise the library would pick a number of iterations by itself.
#define MEASURE_AS(name, function) BENCHMARK(once<function>)->Name(name)->Iterations(1)->Unit(benchmark::kSecond)
#define MEASURE(name) MEASURE_AS(#name, name)
MEASURE(memoryAfterAllLevels);
MEASURE(frameWithoutDrawing);
MEASURE(frameWithDrawing);
// The three ways a frame reaches the screen, each against the bare program on the same way.
MEASURE_AS("frameInAWindow/windowPixels", frameInTheWindowsPixels);
MEASURE_AS("frameInAWindow/softwareRenderer", frameThroughSoftwareRenderer);
MEASURE_AS("frameInAWindow/openGl", frameThroughOpenGl);
MEASURE(startingALevel);
MEASURE(costAfterTenMinutes);
MEASURE(firstPictureInAWindow);

} // namespace
} // namespace brackenfold

BENCHMARK_MAIN();
