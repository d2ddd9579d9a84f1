/*
 * Runs the game's session on a headless host and lets code choose the screen, pass frames and take
 * pictures. A table of factories, built once, turns a screen's name into its scene. The canvas is
 * made at the first draw, and both changes() and shot() depend on it.
 */
#include "driver/Driver.h"

#include "app/LoadingScreen.h"
#include "app/Splace_Screen.h"
#include "desktop/drawing/SoftwareCanvas.h"
#include "level/registry.h"
#include "screens/Claim_Popup.h"
#include "screens/LevelFailed.h"
#include "screens/LevelScreen.h"
#include "screens/Level_Complete.h"
#include "screens/MainScreen.h"
#include "screens/Rateus_Popup.h"
#include "screens/SettingScreen.h"
#include "screens/ShopScreen.h"
#include "screens/SkipLevel_Popup.h"
#include "screens/WatchVideo_Popup.h"

#include <map>

namespace brackenfold {
namespace {

/// Fixed, so that a script gives the same game every time.
constexpr std::uint64_t seed = 1;

using Factories = std::map<std::string, std::function<std::unique_ptr<Scene>(Game&)>>;

// The map sorts names as text, so Level_10 comes before Level_2, and screenNames() gives them in
// that order.
Factories listScreens() {
    Factories screens{
        {"Splace_Screen", createScene<Splace_Screen>},     {"LoadingScreen", createScene<LoadingScreen>},
        {"MainScreen", createScene<MainScreen>},           {"LevelScreen", createScene<LevelScreen>},
        {"SettingScreen", createScene<SettingScreen>},     {"WatchVideo_Popup", createScene<WatchVideo_Popup>},
        {"Rateus_Popup", createScene<Rateus_Popup>},       {"Level_Complete", createScene<Level_Complete>},
        {"LevelFailed", createScene<LevelFailed>},         {"Claim_Popup", createScene<Claim_Popup>},
        {"SkipLevel_Popup", createScene<SkipLevel_Popup>}, {"ShopScreen", createScene<ShopScreen>},
    };
    for (int level = 1; level <= levelCount; ++level) {
        // The number is captured by value, as the factory is called long after the loop has ended.
        screens["Level_" + std::to_string(level)] = [level](Game& game) { return CreateLevelScene(game, level); };
    }
    return screens;
}

const Factories& factories() {
    static const Factories screens = listScreens();
    return screens;
}

} // namespace

// The session is built on the machine's host, so the machine must be declared before it.
Driver::Driver(const HeadlessHost::Folders& folders, AdSupply ads)
    : machine(folders), session(machine.host(), ads, seed) {
    // Requests for ads join the sounds and links in one list, which keeps their order. The
    // callback holds this driver's address.
    session.ads.onRequest = [this](const std::string& name) { machine.events.push_back("ad " + name); };
}

Driver::~Driver() = default;

std::vector<std::string> Driver::screenNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories()) names.push_back(name);
    return names;
}

void Driver::open(const std::string& screenName) {
    // Looked up before anything is changed, so an unknown name leaves the current game as it was.
    const auto factory = factories().find(screenName);
    if (factory == factories().end()) throw std::invalid_argument("there is no screen " + screenName);

    // An ad card or blocked input left by the screen before would otherwise carry over into the
    // new one.
    session.ads.card.reset();
    ObjClass::ShowBannerAds(game);
    engine.inputEnabled = true;
    engine.start(factory->second(game));
    // Starting has dropped the news of the banner with all other waiting callbacks.
    if (!game.isBannerShow) session.ads.cache(placement::banner);
}

void Driver::step(int frames) {
    // Zero or a negative number runs no frame.
    for (; frames > 0; --frames) session.runFrame();
}

const Bitmap& Driver::draw() {
    if (!canvas) canvas = std::make_unique<SoftwareCanvas>(machine.assets, engine.canvasSize());
    session.draw(*canvas);
    return canvas->pixels();
}

const std::vector<PixelBox>& Driver::changes() const {
    static const std::vector<PixelBox> none;
    return canvas ? canvas->changed() : none;
}

void Driver::shot(const std::filesystem::path& file) {
    // Brings the picture up to date, and makes sure that there is a canvas to save.
    draw();
    canvas->savePng(file);
}

} // namespace brackenfold
