/*
 * Either searches for better solutions and prints them, or reports on the stored ones. run reads
 * the options and the stored solutions, then takes the levels one after another with a single
 * Driver, and hands them to report if --report is above zero. Exceptions end in main, which prints
 * the message and returns 1.
 */
#include "fairness/Survey.h"
#include "fairness/measures.h"
#include "fairness/search.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace brackenfold;

void report(Driver& driver, int level, const Solution& solution, int plays, std::uint64_t seed) {
    const Survey found = survey(driver, level, solution, plays, seed);
    std::cout << "level " << level << ": slack " << slackOf(driver, level, solution) << ", an unbroken hold wins "
              << std::lround(100 * unbrokenHoldShare(driver, level)) << "%, " << found.faults.size() << " faults\n";
    for (const std::string& hazard : found.hazards) {
        // The kind was seen in the level, but no loss in these plays was put down to it; more
        // plays may change that.
        if (!found.killers.contains(hazard)) std::cout << "  never killed: " << hazard << '\n';
    }
    for (const std::string& fault : found.faults) std::cout << "  " << fault << '\n';
}

int run(int argc, char** argv) {
    CLI::App parser("Prints a line for tests/solutions.txt for each level, as forgiving as it can find.");
    std::vector<int> levels;
    int rounds = 20;
    int plays = 0;
    std::uint64_t seed = 1;
    parser.add_option("levels", levels, "Which levels")->required();
    parser.add_option("--rounds", rounds, "How long to search");
    parser.add_option("--report", plays, "Do not search: say how fair the level is, after so many random plays");
    parser.add_option("--seed", seed);
    CLI11_PARSE(parser, argc, argv);

    auto solutions = storedSolutions();
    Driver driver;
    for (const int level : levels) {
        if (plays > 0) {
            report(driver, level, solutions[level], plays, seed);
            continue;
        }
        // A level without a stored line gets an empty solution from the map, so its search has no
        // known way to start from.
        const Solution found = search(driver, level, solutions[level], rounds, seed);
        std::cout << toLine(level, found) << '\n';
        // Goes to the error stream, so that a search leaves only solution lines on standard
        // output.
        std::cerr << "level " << level << ": slack " << slackOf(driver, level, found) << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
