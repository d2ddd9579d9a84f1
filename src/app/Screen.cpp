/*
 * Puts the banner overlay on top when asked, and converts touches from canvas points to the
 * layer's own space before passing them to the screen's handlers.
 */
#include "app/Screen.h"

#include "app/BannerScaleView.h"

namespace brackenfold {

Screen::Screen(Stage stage, std::string name, Overlay overlay) : GameLayer(stage), name(std::move(name)) {
    if (overlay == Overlay::banner) addAtZ<BannerScaleView>(BannerScaleView::z, stage);
}

// Relies on the screen being the root's first child; a first child of another type throws
// std::bad_cast.
Screen& Screen::of(Scene& scene) { return dynamic_cast<Screen&>(scene.root().firstChild()); }

Sprite& Screen::addBackButton(Vec2 extraScale, int z) {
    return addSprite("PA_Back.png", {.at = {40, 737}, .scale = extraScale, .z = z});
}

Claim Screen::touchBegan(const Touch& touch) {
    onTouchesBegan(fromCanvas(touch.onCanvas));
    return Claim::shared;
}

Claim Screen::touchMoved(const Touch& touch) {
    onTouchesMoved(fromCanvas(touch.onCanvas));
    return Claim::shared;
}

void Screen::touchEnded(const Touch& touch) { onTouchesEnded(fromCanvas(touch.onCanvas)); }

} // namespace brackenfold
