#include "desktop/Session.h"

#include "desktop/drawing/SoftwareCanvas.h"

namespace brackenfold {

Session::Session(Host host, AdSupply adSupply, std::uint64_t seed)
    : engine(std::move(host), seed), ads(engine, adSupply) {
    application.launch();
}

void Session::send(const InputEvent& event) {
    if (!ads.card) return engine.send(event);
    ads.card->handle(event);
    // A finger that was down before the card came must not stay down for the game.
    if (event.kind == InputEvent::Kind::lift) engine.send({InputEvent::Kind::cancel, event.touch});
}

void Session::runFrame() {
    if (engine.isPaused()) return;
    if (ads.card) {
        ads.advanceCard();
    } else {
        engine.runFrame();
    }
}

void Session::draw(SoftwareCanvas& canvas) const {
    canvas.beginFrame();
    if (!ads.card) engine.draw(canvas);
    ads.draw(canvas);
    canvas.finishFrame();
}

} // namespace brackenfold
