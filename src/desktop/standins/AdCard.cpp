/*
 * Shows a placeholder card where an ad would be, in a video form and a form that a tap closes.
 * Both forms share framesLeft: the constructor sets it by placement, a tap may zero it, and draw()
 * turns it into a countdown and a shrinking bar.
 */
#include "desktop/standins/AdCard.h"

#include "app/GameLayer.h"

namespace brackenfold {
namespace {

constexpr int interstitialFrames = 2 * framesPerSecond;
constexpr int videoFrames = 3 * framesPerSecond;

constexpr Colour cream{255, 246, 224};
constexpr Colour gold{247, 189, 59};
constexpr Rect progressBar{{362, 300}, {662, 306}};

} // namespace

// isVideo() reads the member placementName, so the class must declare it before framesLeft.
AdCard::AdCard(std::string placementName)
    : placementName(std::move(placementName)), framesLeft(isVideo() ? videoFrames : interstitialFrames) {}

bool AdCard::isVideo() const { return placementName == placement::rewardedVideo; }

void AdCard::handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::press) fingersDown.insert(event.touch.finger);
    // A finger already down when the card appeared does not close it by lifting, as its press was
    // never seen here.
    const bool tapped = event.kind == InputEvent::Kind::lift && fingersDown.contains(event.touch.finger);
    if (tapped && !isVideo()) framesLeft = 0;
}

void AdCard::draw(Canvas& canvas, Assets& assets) const {
    const auto write = [&](const std::string& text, double y, const TextStyle& style) {
        canvas.drawText(text, style, {.origin = {designSize.x / 2, y}}, opaque);
    };
    canvas.drawPicture(assets.picture("LF_BG.png"), {}, opaque, {});
    canvas.fill({{}, designSize}, black, 120);

    write(isVideo() ? "Video placeholder" : "Ad placeholder", 470, gameText(52, cream));
    write("No real ad is shown, and nothing goes online.", 410, gameText(22, cream));
    // Rounds up, so a video starts at 3 and still shows 1 on its last frame.
    const int secondsLeft = (framesLeft + framesPerSecond - 1) / framesPerSecond;
    write(isVideo() ? "Your reward in " + std::to_string(secondsLeft) : "Tap to close", 340, gameText(30, gold));

    const double share = static_cast<double>(framesLeft) / (isVideo() ? videoFrames : interstitialFrames);
    canvas.fill(progressBar, cream, 50);
    // The right edge moves from 662 towards 362; with half the frames left it stands at 512.
    canvas.fill({progressBar.min, {std::lerp(progressBar.min.x, progressBar.max.x, share), progressBar.max.y}}, gold,
                opaque);
}

} // namespace brackenfold
