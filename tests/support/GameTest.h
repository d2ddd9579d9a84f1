#pragma once

#include "fairness/Attempt.h"
#include "support/common.h"

#include <optional>
#include <utility>

namespace brackenfold {

/// The real assets, linked into a folder in which a test may break some of them.
class BreakableAssets {
public:
    BreakableAssets() {
        for (const auto& file : std::filesystem::directory_iterator(findAssetsFolder())) {
            std::filesystem::create_symlink(file.path(), folder.path / file.path().filename());
        }
    }

    TemporaryFolder folder;
};

/// The real game, freshly installed and launched.
class GameTest : public Test {
protected:
    static constexpr Vec2 anywhere = Attempt::finger;
    static constexpr int lockout = 60;
    static constexpr int pressTime = 12;

    TemporaryFolder saveFolder;
    std::filesystem::path assetsFolder = findAssetsFolder();
    std::optional<Driver> driver{HeadlessHost::Folders{.save = saveFolder.path}};

    void relaunch(AdSupply ads = AdSupply::placeholders) {
        driver.emplace(HeadlessHost::Folders{saveFolder.path, assetsFolder}, ads);
    }

    void relaunchWith(int feathers, int level, AdSupply ads = AdSupply::placeholders) {
        writeFile(saveFileIn(saveFolder.path), "FirstTimeLaunchWG=true\nFeatherCNT=" + std::to_string(feathers) +
                                                   "\nisSelectedLevel=" + std::to_string(level) + "\n");
        relaunch(ads);
    }

    Game& game() { return driver->game; }
    std::string screen() { return driver->screen().name; }
    Level& level() { return dynamic_cast<Level&>(driver->screen()); }
    Sprite& wrenSprite() { return level().character.sprite(); }
    int saved(const std::string& key) { return driver->machine.settings.integer(key); }
    std::vector<std::string> takeEvents() { return std::exchange(driver->machine.events, {}); }

    /// Called after each frame that step() runs.
    std::function<void()> afterEachFrame;

    void step(int frames = 1) {
        if (!afterEachFrame) return driver->step(frames);
        for (; frames > 0; --frames) {
            driver->step();
            afterEachFrame();
        }
    }
    void stepTo(int frame) { step(frame - driver->engine.frame()); }

    /// Opens the screen and waits out its lockout.
    void openReady(const std::string& name) {
        driver->open(name);
        step(lockout);
        takeEvents();
    }

    /// Runs until that screen is on top, and gives the frames that it took.
    int waitFor(const std::string& name) {
        int frames = 0;
        for (; screen() != name; ++frames) {
            if (frames > 1000) throw std::runtime_error("waited in vain for " + name + " on " + screen());
            step();
        }
        return frames;
    }

    void waitUntilReady(const std::string& name) {
        waitFor(name);
        step(lockout);
    }

    /// In drawing order; the name may be only the start of one.
    std::vector<Sprite*> sprites(const std::string& name) {
        std::vector<Sprite*> found;
        for (Node* node : driver->engine.scenes.top().nodesInDrawingOrder()) {
            auto* candidate = dynamic_cast<Sprite*>(node);
            if (candidate && candidate->picture().name.starts_with(name)) found.push_back(candidate);
        }
        return found;
    }

    Sprite& sprite(const std::string& name, std::size_t index = 0) { return *sprites(name).at(index); }
    Vec2 middleOf(const Node& node) { return node.toCanvas().point(node.size / 2); }

    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        driver->screen().forEach([&](const Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            if (label && label->isShown()) texts.push_back(label->text);
        });
        return texts;
    }

    /// Takes one frame.
    void tap(Vec2 point) {
        driver->down(point);
        driver->up(point);
        step();
    }

    void tap(const std::string& picture, std::size_t index = 0) { tap(middleOf(sprite(picture, index))); }

    void drag(Vec2 from, Vec2 to) {
        constexpr int frames = 10;
        driver->down(from);
        for (int frame = 1; frame <= frames; ++frame) {
            driver->move(lerp(from, to, 1.0 * frame / frames));
            step();
        }
        driver->up(to);
        step();
    }

    /// Plays the stored solution of the level that has just started, up to the first frame of its result.
    void winLevel() {
        const int start = driver->engine.frame();
        bool holding = false;
        const auto solutions = storedSolutions();
        for (const int frame : solutions.at(level().setup.number)) {
            stepTo(start + frame);
            holding = !holding;
            holding ? driver->down(anywhere) : driver->up(anywhere);
        }
        waitFor("Level_Complete");
        driver->up(anywhere);
    }

    /// Holds the wren still at a place, whatever the ground and gravity say.
    void pinWrenAt(Vec2 place) {
        wrenSprite().position = place;
        wrenSprite().body->feelsGravity = false;
        wrenSprite().body->setVelocity({});
    }

    bool isWrenDead() { return wrenSprite().position.x > farPoint.x / 2; }
};

} // namespace brackenfold
