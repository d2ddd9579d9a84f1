#pragma once

#include "app/FeatherCounter.h"
#include "screens/Popup.h"

namespace brackenfold {

/// Pays the reward of a first win's video, and goes on to the next level.
class Claim_Popup final : public Popup {
public:
    explicit Claim_Popup(Stage stage);

private:
    void onTap(Vec2 point) override;
    Label& addAmount();
    void CallReplay();

    Sprite& rays = addSprite("Claim_Ray.png", {.at = {441, 438}});
    Sprite& feather = addSprite("Claim_Feather.png", {.at = {441, 438}});
    ScreenButton claim{addSprite("Claim_Btn.png", {.at = {520, 260}})};
    Label& amount = addAmount();
    FeatherCounter counter{*this};
};

} // namespace brackenfold
