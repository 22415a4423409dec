/*
 * The Wii start-up is played through here, from the strap reminder to the save memory check and on
 * to the main menu. The reminder is judged by the opacity of its pictures at given times. For the
 * memory check, the fixture forces the answers of the simulated NAND, opens the menu again and
 * reads the messages and the log. With nothing forced, the check works on the files that the test
 * has in Saves.
 */
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using enum FSError;
using Answers = Runtime::SaveMemory::Answers;

// The remote is held sideways.
const std::string Up = "tap QVK_WII0_RIGHT\n";
// Each of these strings ends its own line, so they can be joined, and a further command can follow
// directly.
const std::string Down = "tap QVK_WII0_LEFT\n";
const std::string Proceed = "tap QVK_WII0_2\n";

class Wii : public testing::Test {
protected:
    void Check(const Answers& answers) {
        Game.Host.NAND.Forced = answers;
        // Clearing the log lets CountPrinted count for this check alone, so one fixture can run
        // several in a row.
        Game.Log.clear();
        Game.Run("open WiiNANDMenu");
    }
    bool Says(std::string_view key) const {
        const std::string text = Game.Engine.Translate(key);
        // Translate returns the key itself when there is no text for it. The comparison keeps a
        // missing translation from counting as a message on screen.
        return text != key && Game.Shows(text);
    }
    Runtime::ItemView Look(std::string_view name) const {
        return Game.Host.Layouts.Inspect(Game.Host.Layouts.FindItem(name));
    }

    TestGame Game{{.Target = Platform::Wii}};
};

TEST_F(Wii, TheReminderAlternatesItsPicturesAndThenLoadsTheGame) {
    EXPECT_EQ(Look("Logo1").Image, "Menu\\Images\\Wii\\EU\\strapA_English.QVT");
    EXPECT_EQ(Game.Setting("VirtualRTx"), "832");
    const struct {
        double Time;
        float SecondPicture, Black;
    } moments[] = {{1, 0, 0}, {5.4, 0, 0}, {6.1, 1, 0}, {10.4, 1, 0}, {11.1, 0, 0}, {16.1, 1, 0}, {21.05, 1, 1}};
    for (const auto& moment : moments) {
        // The times are absolute, so the time already spent is subtracted and the waits do not add
        // up to a drift.
        Game.Run("wait " + ToText(moment.Time - Game.Host.GetTime()));
        EXPECT_EQ(Look("Logo2").Tint.A, moment.SecondPicture) << moment.Time;
        EXPECT_EQ(Look("FadeScreen").Tint.A, moment.Black) << moment.Time;
    }
    Game.Run("until WiiNANDMenu 0.2");
    EXPECT_EQ(Game.Setting("VirtualRTx"), "1366");
}

TEST_F(Wii, AnEarlyButtonIsKeptAndLoadsTheGameOnce) {
    Game.Run("tap QVK_WII3_PLUS\ntap QVK_SPACE\nwait 1.8");
    EXPECT_EQ(Game.Screen(), "StrapReminder");
    // The 25 seconds run past the 21 at which the reminder would have ended by itself, so a second
    // loading would show in the screen or the count.
    Game.Run("until WiiNANDMenu 0.2\nwait 25");
    EXPECT_EQ(Game.Screen(), "IntroMenu");
    EXPECT_EQ(Game.CountPrinted("ResetScript"), 2);
}

TEST(WiiReminder, EveryButtonOfEveryRemoteAndTheSpaceBarContinues) {
    // One button of each kind, spread over the four remotes.
    for (const char* key : {"QVK_WII0_LEFT", "QVK_WII1_RIGHT", "QVK_WII2_DOWN", "QVK_WII3_UP", "QVK_WII0_A",
                            "QVK_WII1_B", "QVK_WII2_PLUS", "QVK_WII3_MINUS", "QVK_WII0_1", "QVK_WII3_2", "QVK_SPACE"}) {
        TestGame game({.Target = Platform::Wii});
        game.Run("wait 1.6\ntap " + std::string(key) + "\nwait 0.3");
        // By itself the reminder is not yet black after 16 seconds, so black at 1.9 seconds can
        // only come from the button.
        const ItemRef fade = game.Host.Layouts.FindItem("FadeScreen");
        EXPECT_GT(game.Host.Layouts.Inspect(fade).Tint.A, 0.2f) << key << " begins no fade to black";
    }
}

TEST(WiiQuickStart, TheReminderGivesWayToTheTestRace) {
    TestGame game({.Target = Platform::Wii, .QuickStart = "Race1-1"});
    game.Run("tap QVK_SPACE\nwait 2.5");
    EXPECT_EQ(game.Host.Scenes.GetScriptName(), "test");
    EXPECT_EQ(game.Screen(), "");
    EXPECT_EQ(game.Host.Layouts.StackDepth(), 0);
}

TEST_F(Wii, TheContainerIsCreatedOnceAndAnewWhenCorrupt) {
    Check({});
    Game.Run("wait 1.9");
    EXPECT_TRUE(Says("WII_NAND_09"));
    Game.Run("until MainMenu 0.2");
    EXPECT_FALSE(Says("WII_NAND_09"));
    const std::string container = Game.Saves->Read("FS.dat");
    EXPECT_EQ(container.size(), 65536);

    Check({});
    Game.Frames(1);
    EXPECT_EQ(Game.Screen(), "MainMenu");

    // Cutting the container to 1000 of its 65536 bytes makes it count as corrupt. The progress
    // file beside it must survive the new creation.
    Game.Saves->Write("FS.dat", container.substr(0, 1000));
    Game.Saves->Write("Progress.DAT", "untouched");
    Check({});
    EXPECT_TRUE(Says("WII_NAND_07"));
    Game.Run(Down + Proceed + Proceed);
    EXPECT_TRUE(Says("WII_NAND_09") && !Says("WII_NAND_07_M2"));
    Game.Run("until MainMenu 2");
    EXPECT_TRUE(Game.Saves->Read("FS.dat") == container);
    EXPECT_EQ(Game.Saves->Read("Progress.DAT"), "untouched");
}

TEST_F(Wii, SomeProblemsLeaveThePlayerAChoice) {
    const struct {
        Answers Given;
        std::string Key;
        int ExitsToDatamanager;
    } problems[] = {
        {{.Measure = INSUFFICIENT_SPACE}, "WII_NAND_02", 1},
        {{.Measure = INSUFFICIENT_INODES}, "WII_NAND_03", 1},
        {{.Create = FILE_CORRUPT}, "WII_NAND_07", 0},
    };
    for (const auto& [given, key, exits] : problems) {
        SCOPED_TRACE(key);
        Check(given);
        Game.Run(Up + Proceed);
        EXPECT_TRUE(Says(key) && Says(key + "_M1") && Says(key + "_M2"));
        EXPECT_EQ(Game.CountPrinted("Exit to datamanager"), exits);

        Check(given);
        // Up alone and Down followed by Up end on different choices. The first exits to the
        // datamanager when space or inodes are short; the second goes on to the main menu with
        // saving disabled.
        Game.Run(Down + Up + Proceed);
        EXPECT_EQ(Game.CountPrinted("Save memory disabled"), 1);
        EXPECT_EQ(Game.Screen(), "MainMenu");
    }
}

TEST_F(Wii, TheOthersLockTheSystem) {
    // A row that forces Open must also force Check to AVAILABLE: no container exists yet, and the
    // menu would otherwise go on to create one and not open it.
    const std::pair<Answers, std::string_view> problems[] = {
        {{.Check = AVAILABLE, .Open = NAND_DAMAGE}, "WII_NAND_08"},
        {{.Create = NAND_DAMAGE}, "WII_NAND_08"},
        {{.Check = AVAILABLE, .Open = NO_ACCESS}, "WII_NAND_11"},
        {{.Check = AVAILABLE, .Open = UNKNOWN}, "WII_NAND_12"},
        {{.Check = BUSY}, "WII_NAND_12"},
        {{.Measure = NO_ACCESS}, "WII_NAND_12"},
        {{.Create = MEMORY_CORRUPT}, "WII_NAND_12"},
    };
    for (const auto& [given, key] : problems) {
        Check(given);
        Game.Run(Down + Proceed + "wait 3");
        EXPECT_TRUE(Says(key)) << key;
        EXPECT_EQ(Game.CountPrinted("Locking system"), 1);
        EXPECT_EQ(Game.Screen(), "WiiNANDMenu");
    }
}

TEST(SaveMemoryCheck, PassesOnAHostWithoutOne) {
    TestGame game;
    game.Run("open WiiNANDMenu\nuntil MainMenu 0.02");
    EXPECT_EQ(game.Saves->Read("FS.dat"), "");
}

} // namespace
} // namespace Korvane::Testing
