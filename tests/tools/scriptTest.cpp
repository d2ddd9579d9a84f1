/*
 * Feeds text scripts to the driver and checks the status, the JSON output and the error text that
 * come back. A good script must give identical results when repeated, and a bad line must end the
 * run.
 */
#include "driver/script.h"

#include "support/common.h"

#include <nlohmann/json.hpp>

namespace brackenfold {
namespace {

struct Ran {
    int status = 0;
    std::string output;
    std::string errors;
};

// Builds a new driver for each call, so nothing carries over from the run before.
Ran run(const std::string& text) {
    Driver driver;
    std::istringstream script(text);
    std::ostringstream output;
    std::ostringstream errors;
    const int status = runScript(driver, script, output, errors);
    return {status, output.str(), errors.str()};
}

TEST(Script, PlaysTheSameGameEveryTimeAndReportsItAsJson) {
    const TemporaryFolder folder;
    const std::string shot = folder.path / "a shot.png";
    const std::string script =
        "open Level_17\n\nstep 60\ndown 512 384 1\nmove 1.5 2 1\nstep 10\nshot " + shot + "\nstate\n";
    const Ran first = run(script);
    // Read before the second run, which writes its picture to the same path.
    const std::string picture = readFile(shot);
    EXPECT_EQ(run(script).output, first.output);
    EXPECT_EQ(readFile(shot), picture);
    EXPECT_THAT(picture, StartsWith("\x89PNG"));

    const auto state = nlohmann::json::parse(first.output);
    EXPECT_EQ(state["screen"], "Level_17");
    // 60 + 10 steps; the touches take no frame of their own.
    EXPECT_EQ(state["frame"], 70);
    EXPECT_EQ(state["saved"]["FirstTimeLaunchWG"], true);
    const auto& nodes = state["nodes"];
    const auto wren = std::find_if(nodes.begin(), nodes.end(),
                                   [](auto& node) { return node.value("picture", "") == "Cher_Ani_3.png"; });
    ASSERT_NE(wren, nodes.end());
    EXPECT_EQ((*wren)["kind"], 2);
    EXPECT_GT((*wren)["velocity"][0], 400);
}

TEST(Script, StopsAtABadLineAndNamesIt) {
    for (const char* bad : {"jump", "open Level_51", "step", "step -1", "step 1.5", "down 1", "up 1 2 x", "back now",
                            "shot /dev/null/a"}) {
        const Ran ran = run(std::string("step 1\n") + bad + "\nstate\n");
        EXPECT_THAT(ran, FieldsAre(2, "", StartsWith("line 2: "))) << bad;
    }
}

} // namespace
} // namespace brackenfold
