/*
 * Runs the game against its real asset files and takes an empty list of warnings as proof that
 * nothing was missing. Screens, levels and effects are stepped and also drawn, so that what is
 * fetched only for drawing is asked for too. Sounds go through a real Mixer, whose state is then
 * read back from SDL_mixer.
 */
#include "app/sounds.h"
#include "desktop/Mixer.h"
#include "engine/widgets/ParticleEmitter.h"
#include "support/GameTest.h"

namespace brackenfold {
namespace {

using AssetsOnDisk = GameTest;

TEST_F(AssetsOnDisk, EveryScreenAndLevelFindsAllThatItAsksFor) {
    for (const std::string& name : Driver::screenNames()) {
        // Set anew for each screen, so that none depends on the level that an earlier one left
        // selected.
        game().isSelectedLevel = 1;
        driver->open(name);
        // Past the slowest laser's first firing, and often enough for every picture of an animation.
        for (int frame = 0; frame < 270; frame += 10) {
            driver->draw();
            step(10);
        }
    }
    // The rest shows only in play: running legs, a spring in motion, the skip button of an empty purse.
    game().FeatherCNT = 0;
    for (const int number : {1, 35}) {
        Attempt attempt(*driver, number);
        // The attempt steps the frames itself, so drawing during play has to hang on its watcher.
        attempt.watcher = [&] { driver->draw(); };
        attempt.play(storedSolutions().at(number));
    }
    driver->machine.assets.picture("Icon.png");
    EXPECT_THAT(driver->machine.warnings, IsEmpty());
}

TEST_F(AssetsOnDisk, TheParticleEffectsShowAndEndByThemselves) {
    driver->open("Rateus_Popup");
    for (const char* file : {"particle_texture (16).plist", "sunshineNew.plist", "CoinFollower.plist"}) {
        const auto* emitter = dynamic_cast<ParticleEmitter*>(driver->screen().addParticles(file, anywhere));
        // An assertion, not an expectation, because the lines below use the pointer.
        ASSERT_TRUE(emitter) << file;
        step(10);
        driver->draw();
        EXPECT_FALSE(emitter->hasEnded()) << file;
        step(170);
        // Each effect must still run after 10 frames and be over after 180.
        EXPECT_TRUE(emitter->hasEnded()) << file;
    }
    EXPECT_THAT(driver->machine.warnings, IsEmpty());
}

TEST_F(AssetsOnDisk, EverySoundPlaysAtTheVolumeSet) {
    // SDL's dummy driver needs no sound device. It has to be chosen before the Mixer opens the
    // audio.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer(driver->machine.assets, driver->engine.host.log);
    mixer.setVolumes({.music = 0.25, .effects = 0.5});
    mixer.loopMusic(sounds::music);
    for (const char* effect : {sounds::tap, sounds::blast, sounds::hit, sounds::feather}) mixer.playEffect(effect);

    EXPECT_THAT(driver->machine.warnings, IsEmpty());
    // A volume of -1 asks without setting. Of the maximum of 128, a quarter is 32 and a half is
    // 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    mixer.setPaused(true);
    // Paused music still counts as playing, so the two together tell a pause from a stop.
    EXPECT_TRUE(Mix_PlayingMusic() && Mix_PausedMusic());
}

} // namespace
} // namespace brackenfold
