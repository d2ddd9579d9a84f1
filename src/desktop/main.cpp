/*
 * Hands the command line to runProgram() with a callback that runs the game.
 */
#include "desktop/DesktopGame.h"
#include "desktop/commandLine.h"
#include "desktop/folders.h"

int main(int argc, char** argv) {
    using namespace brackenfold;
    const auto* description = "Brackenfold: hold to run, lift to stop, reach the feather. Escape goes back.";
    return runProgram(argc, argv, description, [](const CommonOptions& options) {
        // The default folder is looked up only when none was given, so its exception cannot stop a
        // run that names one.
        DesktopGame(options.saveFolder ? *options.saveFolder : defaultSaveFolder(), options.ads).run();
        return 0;
    });
}
