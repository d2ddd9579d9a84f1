/*
 * Builds a driver from the common options and feeds it standard input; states go to standard
 * output and error messages to standard error, so the two do not mix.
 */
#include "desktop/commandLine.h"
#include "driver/script.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace brackenfold;
    const auto* description =
        "Plays Brackenfold without a window, by the commands on standard input:\n"
        "  open NAME | step N | down X Y [F] | move X Y [F] | up X Y [F] | back | shot FILE | state";
    return runProgram(argc, argv, description, [](const CommonOptions& options) {
        Driver driver({.save = options.saveFolder}, options.ads);
        return runScript(driver, std::cin, std::cout, std::cerr);
    });
}
