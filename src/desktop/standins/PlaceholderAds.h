#pragma once

#include "desktop/standins/AdCard.h"
#include "engine/Engine.h"
#include "platform/AdNetwork.h"

#include <optional>
#include <set>

namespace brackenfold {

enum class AdSupply { placeholders, none };

/// Stands in for an ad network, without touching one. What has been cached once can be shown any number of times.
class PlaceholderAds final : public AdNetwork {
public:
    PlaceholderAds(Engine& engine, AdSupply supply) : engine(engine), supply(supply) {}

    /// Hears every request to show a placement, served or not.
    std::function<void(const std::string& name)> onRequest;

    void initialise() override {}
    void cache(const std::string& name) override;
    void show(const std::string& name) override;
    void hide(const std::string& name) override;
    void setListener(AdListener& newListener) override;

    /// While there is one, it gets the frames and the input in place of the game.
    std::optional<AdCard> card;
    /// Closes the card once it is done.
    void advanceCard();
    void draw(Canvas& canvas) const;

private:
    void tell(std::function<void(AdListener&)> news);
    void announce(const std::string& name);

    Engine& engine;
    AdSupply supply;
    AdListener* listener = nullptr;
    std::set<std::string> loaded;
    bool bannerShown = false;
};

} // namespace brackenfold
