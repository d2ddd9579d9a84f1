/*
 * Turns an x along a bar into a fraction and back, keeping the value in the fill's revealed part,
 * while the pin merely shows it.
 */
#include "screens/VolumeSlider.h"

namespace brackenfold {
namespace {

constexpr double left = 410;
constexpr double right = 760;
/// A full slider opens with its pin a little inside the bar.
constexpr double pinWhenFull = 755;

} // namespace

VolumeSlider::VolumeSlider(GameLayer& layer, double y, double value)
    : bar(layer.addSprite("SS_BlackBG.png", {.at = {(left + right) / 2, y}, .scale = {1, layer.game.Scale_XY}})),
      fill(bar.add<Sprite>(layer.picture("SS_WhiteBg.png"))),
      pin(layer.addSprite("SS_Pin.png", {.at = {value < 1 ? std::lerp(left, right, value) : pinWhenFull, y}, .z = 1})) {
    fill.position = bar.size / 2;
    fill.reveal.fraction = value;
}

bool VolumeSlider::dragTo(double x) {
    // The left end is refused and the right one taken: x 585 gives 175 / 350 = 0.5 and 760 gives
    // 1, but 0 cannot be dragged to.
    if (x <= left || x > right) return false;
    pin.position.x = x;
    fill.reveal.fraction = (x - left) / (right - left);
    return true;
}

} // namespace brackenfold
