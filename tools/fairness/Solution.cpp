/*
 * Reads and writes solutions as lines of text, with a level, a colon and then the frames, and
 * checks the gaps between frames.
 */
#include "fairness/Solution.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace brackenfold {

std::map<int, Solution> storedSolutions() {
    std::ifstream stream(SOLUTIONS_FILE);
    if (!stream) throw std::runtime_error("cannot read " SOLUTIONS_FILE);

    std::map<int, Solution> solutions;
    for (std::string line; std::getline(stream, line);) {
        std::istringstream words(line);
        int level = 0;
        char colon = 0;
        // A line that does not start with a number and a further character is skipped, and a
        // second line for the same level replaces the first.
        if (words >> level >> colon) solutions[level] = {std::istream_iterator<int>(words), {}};
    }
    return solutions;
}

std::string toLine(int level, const Solution& solution) {
    std::string line = std::to_string(level) + ":";
    for (const int frame : solution) line.append(" ").append(std::to_string(frame));
    return line;
}

bool isHumanlyQuick(const Solution& solution) {
    // A gap of exactly 6 passes. Frames out of order fail, as their difference is negative.
    const auto tooClose = [](int earlier, int later) { return later - earlier < shortestGap; };
    return std::adjacent_find(solution.begin(), solution.end(), tooClose) == solution.end();
}

} // namespace brackenfold
