/*
 * Runs one attempt at a level: init() builds the scene, touches start and stop the wren, and
 * contacts decide the outcome. Both win() and loseAttempt() set gameOver, add particles and start
 * a timer that leaves a second before the result. The touch and contact handlers use the buttons,
 * goal and wren that init() creates, so it has to run before them.
 */
#include "level/Level.h"

#include "screens/LevelFailed.h"
#include "screens/Level_Complete.h"

namespace brackenfold {
namespace {

/// Time to see what happened before the result fades in.
constexpr Seconds outcomeDelay = 1s;

} // namespace

Level::Level(Stage stage, const LevelSetup& setup)
    : Screen(stage, "Level_" + std::to_string(setup.number)), setup(setup),
      world(scene.createPhysicsWorld({0, setup.gravity})) {
    world.showsOutlines = setup.showsBodyOutlines;
    // Takes the level's number, despite its name.
    game.isSelectedLevel = setup.number;
}

void Level::init() {
    addCentred("Common_BG.png");
    addGround();
    buildBeforeHud();
    hud.emplace(*this, setup.number);
    addGoal();
    build();
    addCharacter();
    backButton.emplace(addBackButton(setup.narrowBackButton ? narrow() : Vec2{1, 1}, setup.z.backButton));

    // Listening begins once the goal and the wren exist, since handling a contact can use both.
    world.listen([this](const Contact& contact) { return onContactBegin(contact); });
    startLockout(setup.touchDelay);
}

void Level::addGround() {
    Sprite& art = addCentred(std::string(setup.art) + ".png", setup.z.art);
    shapes.fit(setup.art, art);
    // The shapes may give the art no body; it is then a mere picture that holds nothing up.
    if (!art.body) return;
    art.body->feelsGravity = false;
    art.body->dynamic = false;
}

void Level::addGoal() {
    goal = &addSprite("MS_Featehre.png", {.at = setup.goal, .rotation = setup.goalRotation, .z = setup.z.goal});
    shapes.fit("MS_Featehre", *goal);
    makeKind(*goal, Kind::goal, setup.goalTurning);
}

void Level::addCharacter() {
    character.appear({.at = setup.start, .rotation = setup.startRotation, .z = setup.z.character}, setup.speedLimit);
    // Adds to the mass that the body already has, and leaves out a wren without a body.
    if (const auto& body = character.sprite().body) body->mass += setup.extraMass;
}

void Level::onTouchesBegan(Vec2 point) {
    // The buttons are tested first, so a touch on one of them does not start a run as well.
    if (backButton->isHit(point)) {
        Tap_Sound();
        backButton->press([this] { ReplaceBack(); });
    } else if (hud->isOnSkipButton(point)) {
        hud->pressSkipButton();
    } else if (isUndecided()) {
        if (setup.tapSoundOnRun) Tap_Sound();
        character.startRun();
    }
}

void Level::onTouchesEnded(Vec2 /*point*/) {
    // Between vanish() and appear() there is no sprite for stopRun() to change.
    if (!character.isInTransit()) character.stopRun();
}

void Level::uncovered() {
    hud->refresh();
    // The finger that held this run has lifted under the shop.
    if (character.isRunning()) character.stopRun();
}

bool Level::onContactBegin(const Contact& contact) {
    const Kind first = kindOf(*contact.first.body);
    const Kind second = kindOf(*contact.second.body);
    if (!isUndecided() || (first != Kind::character && second != Kind::character)) return true;

    // The wren may be either side of the contact: with a hazard first and the wren second, this
    // still gives the hazard.
    const Kind touched = first == Kind::character ? second : first;
    if (touched == Kind::hazard) dieByContact();
    if (touched == Kind::goal) win();
    if (touched == Kind::portal && portalRule) portalRule();
    return true;
}

void Level::dieByContact() {
    game.engine.host.audio.playEffect(setup.hazardSound);
    character.sprite().visible = false;
    loseAttempt();
}

void Level::loseAttempt() {
    gameOver = true;
    // Placed before throwAway() moves the sprite to farPoint, or the burst would appear there.
    addParticles("particle_texture (16).plist", character.sprite().position, 0.3);
    character.throwAway();
    failure.once(outcomeDelay);
}

void Level::win() {
    gameOver = true;
    game.engine.host.audio.playEffect(sounds::feather);
    addParticles("sunshineNew.plist", goal->position);
    // Hidden rather than removed, so the goal pointer stays valid.
    goal->visible = false;
    character.stopPushing();
    if (setup.uprightOnWin) character.sprite().rotation = 0;
    completion.once(outcomeDelay);
}

void Level::LevelFailed() {
    if (setup.emptiesShapeCacheOnFailure) shapes.forgetAll();
    // The qualified name means the screen; a plain LevelFailed would find this method instead.
    fadeTo(createScene<brackenfold::LevelFailed>(game));
}

void Level::LevelComplete() { fadeTo(createScene<Level_Complete>(game)); }

} // namespace brackenfold
