/*
 * Reads the shared options, passes them to a callback and turns help requests, bad usage and
 * exceptions into exit statuses.
 */
#include "desktop/commandLine.h"

#include "buildSettings.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace brackenfold {

int runProgram(int argc, char** argv, const std::string& description,
               const std::function<int(const CommonOptions&)>& program) {
    constexpr int usageError = 2;
    CLI::App parser(description);
    std::string saveFolder;
    std::string ads;
    parser.set_version_flag("--version", std::string("Brackenfold ") + buildSettings::version);
    parser.add_option("--save-dir", saveFolder, "Keep the progress in this folder")->type_name("DIR");
    parser.add_option("--ads", ads, "With 'none', no placeholder ad ever loads")->check(CLI::IsMember({"none"}));

    try {
        parser.parse(argc, argv);
        CommonOptions options{.ads = ads == "none" ? AdSupply::none : AdSupply::placeholders};
        // Stays unset without the option, so the program can tell that no folder was chosen.
        if (!saveFolder.empty()) options.saveFolder = saveFolder;
        return program(options);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as a ParseError: exit() prints their text and
        // returns 0, while CLI11's various codes for real mistakes all become 2.
        return parser.exit(error) == 0 ? 0 : usageError;
    } catch (const std::exception& error) {
        std::cerr << "brackenfold: " << error.what() << '\n';
        return 1;
    }
}

} // namespace brackenfold
