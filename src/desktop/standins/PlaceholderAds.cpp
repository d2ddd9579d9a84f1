/*
 * Answers ad requests from a set of cached names, a banner flag and at most one card. A cached
 * name stays showable, as nothing leaves the set; showing it raises the flag or creates the card,
 * which advanceCard() then counts down. News reaches the listener through the engine's queue, so
 * it is never called from inside the request that caused it.
 */
#include "desktop/standins/PlaceholderAds.h"

#include "app/GameLayer.h"

#include <utility>

namespace brackenfold {

void PlaceholderAds::cache(const std::string& name) {
    if (supply == AdSupply::none) {
        tell([name](AdListener& to) { to.failedToReceive(name, "ads are switched off"); });
    } else {
        loaded.insert(name);
        announce(name);
    }
}

void PlaceholderAds::show(const std::string& name) {
    if (onRequest) onRequest(name);
    if (name == placement::banner) {
        bannerShown = loaded.contains(name);
    } else if (loaded.contains(name) && !card) {
        card.emplace(name);
        tell([name](AdListener& to) { to.willPresent(name); });
    } else {
        tell([name](AdListener& to) { to.failedToPresent(name, "no ad is ready"); });
    }
}

void PlaceholderAds::hide(const std::string& name) {
    if (name == placement::banner) bannerShown = false;
}

void PlaceholderAds::setListener(AdListener& newListener) {
    // The banner loads at start-up, when nobody is there to hear of it.
    const bool isFirst = std::exchange(listener, &newListener) == nullptr;
    if (isFirst && loaded.contains(placement::banner)) announce(placement::banner);
}

void PlaceholderAds::advanceCard() {
    if (!card || !card->advance()) return;
    const std::string name = card->placementName;
    if (card->isVideo()) tell([name](AdListener& to) { to.reward(name, "feathers", 1); });
    // The queue keeps its order, so a video's reward arrives before both dismissals. The card is
    // gone by the time they are delivered, and a listener may show the next one from there.
    tell([name](AdListener& to) { to.willDismiss(name); });
    tell([name](AdListener& to) { to.didDismiss(name); });
    card.reset();
}

void PlaceholderAds::draw(Canvas& canvas) const {
    constexpr std::uint8_t quiet = 130;
    const Transform inTheStrip{.origin = {designSize.x / 2, 25}};
    if (bannerShown) canvas.drawText("placeholder for a banner ad", gameText(16), inTheStrip, quiet);
    if (card) card->draw(canvas, engine.host.assets);
}

// Without a listener the news is dropped, not kept. The callback holds this, so the object must
// outlive whatever waits in the engine.
void PlaceholderAds::tell(std::function<void(AdListener&)> news) {
    // The listener is looked up on delivery, as it may have been replaced by then.
    if (listener) engine.post([this, news = std::move(news)] { news(*listener); });
}

void PlaceholderAds::announce(const std::string& name) {
    tell([name](AdListener& to) { to.adReceived(name); });
}

} // namespace brackenfold
