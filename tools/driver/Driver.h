#pragma once

#include "app/Screen.h"
#include "desktop/Session.h"
#include "driver/HeadlessHost.h"

namespace brackenfold {

class Bitmap;
struct PixelBox;

/// The real game, played by code instead of a person.
class Driver {
public:
    explicit Driver(const HeadlessHost::Folders& folders = {}, AdSupply ads = AdSupply::placeholders);
    ~Driver();

    HeadlessHost machine;
    Session session;
    Engine& engine = session.engine;
    Game& game = session.application.game;

    /// The class names that open() knows.
    static std::vector<std::string> screenNames();

    /// Makes that screen the only scene, at once. Throws std::invalid_argument for an unknown name.
    void open(const std::string& screenName);
    void step(int frames = 1);

    // Delivered at the start of the next frame.
    void down(Vec2 point, int finger = 0) { session.send({InputEvent::Kind::press, {finger, point}}); }
    void move(Vec2 point, int finger = 0) { session.send({InputEvent::Kind::move, {finger, point}}); }
    void up(Vec2 point, int finger = 0) { session.send({InputEvent::Kind::lift, {finger, point}}); }
    void back() { session.send({.kind = InputEvent::Kind::backKey}); }

    /// Paints only what has changed since the last picture.
    const Bitmap& draw();
    /// What the last picture painted; nothing before the first.
    const std::vector<PixelBox>& changes() const;
    void shot(const std::filesystem::path& file);

    /// The one on top; during a fade, the new one.
    Screen& screen() const { return Screen::of(engine.scenes.top()); }

private:
    /// Made for the first picture: most runs need none.
    std::unique_ptr<SoftwareCanvas> canvas;
};

} // namespace brackenfold
