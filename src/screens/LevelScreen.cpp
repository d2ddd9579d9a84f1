/*
 * Builds a scrolling grid of level buttons, six to a row, and starts the level that is tapped. The
 * constructor walks one position through the grid while addLevelButton creates each button and its
 * number. A tap on an open level goes through onButtonClick, which stores the choice in
 * game.isSelectedLevel before startCurrentLevel runs. Back and the shop button are handled apart
 * from the grid, in onTouchesEnded.
 */
#include "screens/LevelScreen.h"

#include "app/savedProgress.h"
#include "engine/widgets/ScrollView.h"
#include "level/registry.h"
#include "screens/MainScreen.h"
#include "screens/ShopScreen.h"

namespace brackenfold {
namespace {

constexpr int columns = 6;
/// The short last row, and one row of room to spare.
constexpr int rowsOfRoom = levelCount / columns + 2;
constexpr Vec2 gap{55, 70};
constexpr std::uint8_t lockedOpacity = 254;

} // namespace

LevelScreen::LevelScreen(Stage stage) : Screen(stage, "LevelScreen"), highestOpen(highestOpenLevel(game)) {
    const Vec2 zoom = layout().scale();
    const Vec2 box = boxPicture(1).size;
    const double gridHeight = rowsOfRoom * (box.y + 60);

    auto& view = add<ScrollView>(Vec2{1000, 550}, Vec2{820, gridHeight});
    view.position = layout().point({100, 150});
    // One factor for both axes keeps the view's proportions: a zoom of {1, 1.5} scales each by
    // 1.25.
    view.scale = view.scale * ((zoom.x + zoom.y) / 2);

    // Whole points, so that the boxes are drawn sharp.
    const double firstColumn = std::trunc(box.x / 2);
    Vec2 at{firstColumn, std::trunc(gridHeight - 100)};
    for (int level = 1; level <= levelCount; ++level) {
        Button& button = addLevelButton(view.content(), level);
        button.position = layout().point(at);
        // Level 6 ends its row, as 6 % 6 is 0, so level 7 returns to the first column at a lower
        // y. Within a row only x moves on.
        at = level % columns == 0 ? Vec2{firstColumn, std::trunc(at.y - gap.y * zoom.y - box.y)}
                                  : Vec2{std::trunc(at.x + gap.x * zoom.x + button.size.x), at.y};
    }
}

const Picture& LevelScreen::boxPicture(int level) const {
    return picture(level <= highestOpen ? "LS_Box.png" : "LS_Lock.png");
}

Button& LevelScreen::addLevelButton(Node& grid, int level) {
    auto& button = grid.add<Button>(boxPicture(level));
    button.scale = layout().scale() * narrow();
    button.opacity = level <= highestOpen ? opaque : lockedOpacity;
    // The lambda is mutable because onButtonClick takes the captured ScreenButton by non-const
    // reference.
    button.onTap = [this, level, pressable = ScreenButton(button)]() mutable { onButtonClick(pressable, level); };

    auto& number = button.add<Label>(std::to_string(level), gameText(40));
    number.style.bold = true;
    number.position = button.size / 2;
    number.scale = layout().scale();
    number.visible = level <= highestOpen;
    return button;
}

void LevelScreen::onButtonClick(ScreenButton& button, int level) {
    game.engine.host.log.debug("levels", "Button clicked ENDED");
    // Locked boxes have the same tap handler, so this test is what keeps their levels shut.
    if (level > highestOpen) return;
    game.isSelectedLevel = level;
    Tap_Sound();
    button.press([this] { ReplaceLevel(); });
}

void LevelScreen::onTouchesEnded(Vec2 point) {
    if (back.isHit(point)) {
        Touch_Disable();
        Tap_Sound();
        back.press([this] { ReplaceBack(); });
    }
    if (plus.isHit(point)) {
        Tap_Sound();
        plus.press([this] { openShop(game); });
    }
}

void LevelScreen::ReplaceLevel() { startCurrentLevel(game); }

void LevelScreen::ReplaceBack() { fadeTo(createScene<MainScreen>(game)); }

} // namespace brackenfold
