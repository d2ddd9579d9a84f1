/*
 * Turns a level number into a new scene and makes it the running one. A table holds one creating
 * function per level, and a function's place in that table is all that ties a number to its class.
 * Both start functions take the number from the game's selected level.
 */
#include "level/registry.h"

#include "levels/Level_1.h"
#include "levels/Level_10.h"
#include "levels/Level_11.h"
#include "levels/Level_12.h"
#include "levels/Level_13.h"
#include "levels/Level_14.h"
#include "levels/Level_15.h"
#include "levels/Level_16.h"
#include "levels/Level_17.h"
#include "levels/Level_18.h"
#include "levels/Level_19.h"
#include "levels/Level_2.h"
#include "levels/Level_20.h"
#include "levels/Level_21.h"
#include "levels/Level_22.h"
#include "levels/Level_23.h"
#include "levels/Level_24.h"
#include "levels/Level_25.h"
#include "levels/Level_26.h"
#include "levels/Level_27.h"
#include "levels/Level_28.h"
#include "levels/Level_29.h"
#include "levels/Level_3.h"
#include "levels/Level_30.h"
#include "levels/Level_31.h"
#include "levels/Level_32.h"
#include "levels/Level_33.h"
#include "levels/Level_34.h"
#include "levels/Level_35.h"
#include "levels/Level_36.h"
#include "levels/Level_37.h"
#include "levels/Level_38.h"
#include "levels/Level_39.h"
#include "levels/Level_4.h"
#include "levels/Level_40.h"
#include "levels/Level_41.h"
#include "levels/Level_42.h"
#include "levels/Level_43.h"
#include "levels/Level_44.h"
#include "levels/Level_45.h"
#include "levels/Level_46.h"
#include "levels/Level_47.h"
#include "levels/Level_48.h"
#include "levels/Level_49.h"
#include "levels/Level_5.h"
#include "levels/Level_50.h"
#include "levels/Level_6.h"
#include "levels/Level_7.h"
#include "levels/Level_8.h"
#include "levels/Level_9.h"
#include "screens/LevelScreen.h"

#include <array>

namespace brackenfold {
namespace {

// The array's size is deduced from the number of classes named, which lets the assertion below
// count them.
template <class... Levels> constexpr std::array factoriesOf{&createScene<Levels>...};

// Order matters: level 1 sits at index 0 and level 50 at index 49. Two classes in swapped places
// would still compile, and each would start under the other's number.
constexpr auto factories =
    factoriesOf<Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7, Level_8, Level_9, Level_10, Level_11,
                Level_12, Level_13, Level_14, Level_15, Level_16, Level_17, Level_18, Level_19, Level_20, Level_21,
                Level_22, Level_23, Level_24, Level_25, Level_26, Level_27, Level_28, Level_29, Level_30, Level_31,
                Level_32, Level_33, Level_34, Level_35, Level_36, Level_37, Level_38, Level_39, Level_40, Level_41,
                Level_42, Level_43, Level_44, Level_45, Level_46, Level_47, Level_48, Level_49, Level_50>;
static_assert(factories.size() == levelCount);

} // namespace

std::unique_ptr<Scene> CreateLevelScene(Game& game, int level) {
    // Tested before the subtraction, since level 0 would give -1, which becomes a huge index and
    // makes at() throw.
    if (level < 1 || level > levelCount) return nullptr;
    return factories.at(static_cast<std::size_t>(level - 1))(game);
}

void startCurrentLevel(Game& game) {
    // A null scene leaves the running one in place.
    if (auto level = CreateLevelScene(game, game.isSelectedLevel)) game.engine.scenes.replace(std::move(level));
}

void startCurrentLevelOrFinish(Game& game) {
    // Only 51 leads to the level select. Other numbers outside 1 to 50, such as 0 or 52, take the
    // other branch and change nothing.
    if (game.isSelectedLevel == levelCount + 1) {
        game.engine.scenes.replace(createScene<LevelScreen>(game));
    } else {
        startCurrentLevel(game);
    }
}

} // namespace brackenfold
