/*
 * Damages the save file, pictures, property lists, a font and sounds, then plays on to prove that
 * the game neither crashes nor hangs. withEachDamage() writes a broken copy, relaunches so that
 * the game loads it, and runs the given use, round after round. The assets are links in a
 * temporary folder, and writeFile() replaces a link, so the real files stay whole. The fixed seed
 * repeats the same damage in each run.
 */
#include "app/sounds.h"
#include "desktop/Mixer.h"
#include "support/GameTest.h"

namespace brackenfold {
namespace {

class DamagedFiles : public GameTest {
protected:
    Random random{1};
    BreakableAssets assets;

    // The driver made by the base class still uses the normal folder; the linked one counts from
    // the next relaunch().
    void SetUp() override { assetsFolder = assets.folder.path; }

    // A random index into the text, which must not be empty.
    std::size_t placeIn(const std::string& text) {
        return static_cast<std::size_t>(random.integer(0, static_cast<int>(text.size()) - 1));
    }

    /// Cut short, or with bytes or numbers changed. Wild numbers keep a text file readable, and so get furthest.
    std::string damaged(std::string contents, int round) {
        // Rounds take turns: 0 cuts, 1 changes bytes, 2 changes numbers.
        if (round % 3 == 0) return contents.substr(0, placeIn(contents));
        constexpr std::array wildNumbers{"0", "-1", "1e37", "-1e37", "1e-40", "nan", "99999999999", "1e5"};
        // Three bytes, or for a text of 3000 bytes 1 + 20 = 21 numbers.
        const std::size_t changes = round % 3 == 1 ? 3 : 1 + contents.size() / 150;
        for (std::size_t change = 0; change < changes; ++change) {
            const std::size_t digit = contents.find_first_of("0123456789", placeIn(contents));
            if (round % 3 == 1 || digit == std::string::npos) {
                // The first change falls within the first 32 bytes, where a file's header would
                // be. This branch also serves when no digit follows the chosen place.
                contents[placeIn(contents.substr(0, change == 0 ? 32 : std::string::npos))] =
                    static_cast<char>(random.integer(0, 255));
            } else {
                // At the end of the text the search gives npos, and replace() then stops at the
                // end by itself. The eight characters below stand for the eight wild numbers.
                const std::size_t length = contents.find_first_not_of("0123456789.", digit) - digit;
                contents.replace(digit, length, wildNumbers.at(placeIn("12345678")));
            }
        }
        return contents;
    }

    void withEachDamage(const std::filesystem::path& file, int rounds, const std::function<void()>& use) {
        const std::string whole = readFile(file);
        ASSERT_THAT(whole, Not(IsEmpty())) << file;
        for (int round = 0; round < rounds; ++round) {
            // Damage starts from the whole file, so it does not pile up over the rounds.
            writeFile(file, damaged(whole, round));
            relaunch();
            use();
        }
        writeFile(file, whole);
    }

    void play(int number) {
        Attempt attempt(*driver, number);
        attempt.play(storedSolutions().at(number));
        // Damage may leave the level neither won nor lost. The waitFor() below throws after 1000
        // frames, which is how a hang is noticed.
        if (attempt.level.isUndecided()) attempt.level.loseAttempt();
        step(10);
        driver->draw();
        driver->back();
        waitFor("LevelScreen");
    }
};

TEST_F(DamagedFiles, NeverCrashOrHangALevel) {
    withEachDamage(saveFileIn(saveFolder.path), 12, [this] { play(1); });
    withEachDamage(assetsFolder / "Marrowkip.plist", 45, [this] {
        play(std::array{8, 15, 21, 29}.at(placeIn("1234")));
    });
    for (const char* name :
         {"sunshineNew.plist", "Level_1_Hardles.png", "Level_1to4BG.png", "Cher_Ani_1.png", "SEGUIHIS.TTF"}) {
        withEachDamage(assetsFolder / name, 12, [this] { play(1); });
    }
}

TEST_F(DamagedFiles, NeverCrashOrHangTheMixer) {
    // SDL's dummy driver needs no sound hardware; it has to be chosen before a Mixer opens the
    // device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* name : {sounds::music, sounds::tap}) {
        withEachDamage(assetsFolder / name, 9, [this] {
            Mixer mixer(driver->machine.assets, driver->engine.host.log);
            mixer.loopMusic(sounds::music);
            mixer.playEffect(sounds::tap);
            // Gives SDL's audio thread time to work on the sounds before the Mixer is destroyed.
            SDL_Delay(50);
        });
    }
}

TEST_F(DamagedFiles, GetOneWarningThatNamesThem) {
    writeFile(assetsFolder / "Common_BG.png", readFile(assetsFolder / "Common_BG.png").substr(0, 500));
    std::filesystem::remove(assetsFolder / "sunshineNew.plist");
    relaunch();
    play(1);
    // A second level uses the same files again, yet must add no warning.
    play(2);
    EXPECT_THAT(driver->machine.warnings, ElementsAre(HasSubstr("sunshineNew.plist"), HasSubstr("Common_BG.png")));
}

} // namespace
} // namespace brackenfold
