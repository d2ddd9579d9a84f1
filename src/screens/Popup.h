#pragma once

#include "app/Screen.h"
#include "app/ScreenButton.h"

namespace brackenfold {

/// A screen on the dusk backdrop. Its buttons act when a finger lifts on them.
class Popup : public Screen {
protected:
    Popup(Stage stage, std::string name, const std::string& panelPicture, Vec2 panelAt)
        : Screen(stage, std::move(name)), panel(addBackdropAndPanel(panelPicture, panelAt)) {}

    Sprite& panel;

    /// Presses a button after which the popup accepts no other.
    void leaveBy(ScreenButton& button, std::function<void()> exit) {
        leaving = true;
        Tap_Sound();
        button.press(std::move(exit));
    }

    /// The same, and silences the Back key too. Switching input off would not do by itself: after a fade the opening
    /// lockout has yet to end, and switches it on again.
    void lockAndLeaveBy(ScreenButton& button, std::function<void()> exit) {
        Touch_Disable();
        leaveBy(button, std::move(exit));
    }

    void cancelLeaving() { leaving = false; }

    /// Not called once the popup is leaving.
    virtual void onTap(Vec2 point) = 0;

private:
    Sprite& addBackdropAndPanel(const std::string& panelPicture, Vec2 at) {
        addCentred("LF_BG.png");
        return addSprite(panelPicture, {.at = at});
    }

    void onTouchesEnded(Vec2 point) final {
        if (!leaving) onTap(point);
    }

    bool leaving = false;
};

} // namespace brackenfold
