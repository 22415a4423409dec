/*
 * Starts and plays the game with one of its files damaged, twelve times for each file. An attempt
 * passes when the game gets through the key presses or throws a HostError with a message; another
 * kind of exception fails the test. The random source has a fixed seed and is shared by the
 * attempts, so they differ from each other but repeat from run to run.
 */
#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Korvane::Testing {
namespace {

/// Cuts the file short, changes some bytes, or puts absurd numbers in place of sound ones.
std::string Damage(std::string contents, RandomSource& random) {
    constexpr const char* Absurdities[] = {"0", "-1", "1e30", "-1e300", "1e-30", "2147483647", "nan", "99999"};
    // Kind 0 cuts, kind 1 changes bytes, and both 2 and 3 replace numbers.
    const int kind = random.Between(0, 3);
    if (kind == 0)
        return contents.substr(0, random.Index(contents.size()));
    for (int changes = 1 + random.Index(2 + contents.size() / 400); changes > 0; --changes) {
        const std::size_t place = random.Index(contents.size());
        // The search goes forward from the chosen place, and a byte is changed if no digit
        // follows. A number is replaced with its decimals but without its sign, so "-3.5" can
        // become "--1".
        const std::size_t number = contents.find_first_of("0123456789", place);
        if (kind == 1 || number == contents.npos)
            contents[place] = static_cast<char>(random.Between(0, 255));
        else
            contents.replace(number, contents.find_first_not_of("0123456789.", number) - number,
                             Absurdities[random.Index(std::size(Absurdities))]);
    }
    return contents;
}

class DamagedFile : public testing::TestWithParam<const char*> {};

TEST_P(DamagedFile, GivesAnErrorOrACleanRun) {
    const std::string sound = TestGame().Host.Files.All.Read(GetParam()).value();
    RandomSource random(1);
    for (int attempt = 0; attempt < 12; ++attempt) {
        const TestSetup setup;
        // The damaged file must be in place before the game is built, since start-up already reads
        // files such as the configuration.
        setup.Saves->Write(GetParam(), Damage(sound, random));
        try {
            TestGame game(setup);
            game.Run("until IntroMenu 1\ntap QVK_RETURN\nwait 1\nstate");
            game.Run(
                "tap QVK_RETURN\ntap QVK_RETURN\ntap QVK_RETURN\ntap QVK_RETURN\nwait 1.5\ntap QVK_RETURN\nwait 5");
            // A thread that fails on bad data and is dropped by the scheduler is an accepted
            // outcome, so its message is taken out of the log.
            std::erase_if(game.Log,
                          [](const std::string& line) { return line.starts_with("Scheduler returned error"); });
        } catch (const HostError& error) {
            EXPECT_STRNE(error.what(), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, DamagedFile,
                         testing::Values("Config.cfg", "Menu/GameModeSelect.qvMenu", "Menu/Elements/MenuRace.qvMenu",
                                         "Tracks/Race1-5.xml", "Vehicles/KorvaneCar01/pc.xml",
                                         "Replays/Race1-5_2.ghost1"));

} // namespace
} // namespace Korvane::Testing
