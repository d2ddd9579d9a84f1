#pragma once

#include "screens/Popup.h"

namespace brackenfold {

/// Sells the completion of the current level for feathers.
class SkipLevel_Popup final : public Popup {
public:
    explicit SkipLevel_Popup(Stage stage) : Popup(stage, "SkipLevel_Popup", "Skip_Level_Popup.png", {515, 429}) {}

private:
    void onTap(Vec2 point) override;
    void ReplaceLevel();

    Sprite& illustration = addSprite("Skip_SkipBtn.png", {.at = {515, 428}});
    ScreenButton confirm{addSprite("Skip_SkipBtn2.png", {.at = {515, 280}})};
};

} // namespace brackenfold
