/*
 * Declares the grid screen, whose locks follow the progress read when it is built.
 */
#pragma once

#include "app/FeatherCounter.h"
#include "app/Screen.h"
#include "app/ScreenButton.h"
#include "engine/widgets/Button.h"

namespace brackenfold {

/// The level select: a scrolling grid, locked above the saved progress.
class LevelScreen final : public Screen {
public:
    explicit LevelScreen(Stage stage);

private:
    void onTouchesEnded(Vec2 point) override;
    void onBackKey() override { ReplaceBack(); }
    // A visit to the shop may have changed the feathers.
    void uncovered() override { counter.refresh(); }

    const Picture& boxPicture(int level) const;
    Button& addLevelButton(Node& grid, int level);
    void onButtonClick(ScreenButton& button, int level);
    void ReplaceLevel();
    void ReplaceBack();

    // Read once and constant, so progress saved later shows only on a newly built screen.
    const int highestOpen;
    Sprite& background = addCentred("LS_BG.png");
    ScreenButton back{addBackButton(narrow())};
    FeatherCounter counter{*this};
    ScreenButton plus{addSprite("LS_Plus.png", {.at = {1000, 710}, .scale = narrow()})};
};

} // namespace brackenfold
