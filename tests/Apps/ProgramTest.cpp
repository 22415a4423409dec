/*
 * Runs the whole program with a save folder, arguments and a script, and judges it by exit status,
 * output and error lines. The last test types commands into a game within this process instead, so
 * that it can read settings between two runs.
 */
#include "Support/Program.h"

#include "Support/Targets.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace Korvane::Testing {
namespace {

using testing::HasSubstr;

TEST(Program, EveryTargetReachesItsFirstScene) {
    for (const Target& target : Targets) {
        const auto result = RunProgram(TempFolder().Path, std::string("--platform ") + target.Option, "state");
        ASSERT_EQ(result.Status, 0) << result.Errors;
        EXPECT_EQ(nlohmann::json::parse(result.Output)["scene"],
                  target.Kind == Platform::Wii ? "StrapReminder" : "Empty");
    }
}

TEST(Program, AMistakeGivesOneLineAndItsStatus) {
    const struct {
        const char* Arguments;
        const char* Script;
        int Status;
        const char* Message;
    } cases[] = {
        {"--fast", "", 2, "--fast"},
        {"--platform toaster", "", 2, "toaster"},
        {"Empty", "", 2, "unknown track 'Empty'; the tracks are Race1-1 Race1-2"},
        {"", "autopilot maybe", 1, "usage: autopilot on|off"},
        {"", "# comment\n\njump", 1, "line 3: unknown command 'jump'"},
        {"", "tap QVK_ANY", 1, "line 1: unknown key 'QVK_ANY'"},
        {"", "wait -1", 1, "usage: wait SECONDS"},
        {"", "wait 0\nuntil Nothing 0.5", 1, "line 2: Nothing did not come"},
        {"", "screenshot x.png", 1, "headless"},
    };
    for (const auto& test : cases) {
        const auto result = RunProgram(TempFolder().Path, test.Arguments, test.Script);
        EXPECT_EQ(result.Status, test.Status) << test.Message;
        EXPECT_THAT(result.Errors, HasSubstr(test.Message));
        EXPECT_EQ(std::ranges::count(result.Errors, '\n'), 1) << result.Errors;
    }
}

TEST(Program, RunsWithOneWarningWhereItCannotSave) {
    // No folder can be made under /dev/null, which is a device. `var name` finds what `var Name`
    // set, and `quit` ends the script before `state` can print.
    const auto result = RunProgram("/dev/null/saves", "", "var Name two words\nvar name\nquit\nstate");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Output, "two words\n");
    EXPECT_EQ(result.Errors, "korvane: cannot write to /dev/null/saves, so nothing will be saved\n");
}

TEST(Program, SaysOnceThatAProgressFileThatCannotBeReadIsLeftAsItIs) {
    const TempFolder saves;
    // Opening a FIFO to read waits for a writer, so the program has to look at the kind of file
    // first, or this test would hang.
    mkfifo((saves.Path / "Progress.DAT").c_str(), 0600);
    const auto result = RunProgram(saves.Path, "", "quit");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Errors, "korvane: Progress.DAT cannot be read (it is not a plain file) and is left as it is, so "
                             "the progress of this run will not be kept\n");
}

TEST(TypedCommands, FollowEachOtherAndSurviveMistakes) {
    TestGame game;
    for (const char* line : {"nonsense", "Reset now", "wait 0.5", "var Late 1"})
        game.Host.Console.ExecuteCommand(line);
    // These 0.4 seconds are less than the 0.5 for which the typed `wait` holds back `var Late 1`;
    // the later 0.3 make it 0.7.
    game.Run("wait 0.4");
    EXPECT_EQ(game.CountPrinted("unknown command 'nonsense'"), 1);
    EXPECT_EQ(game.CountPrinted("usage: Reset"), 1);
    EXPECT_EQ(game.Setting("Late"), "");
    game.Run("wait 0.3");
    EXPECT_EQ(game.Setting("Late"), "1");
}

} // namespace
} // namespace Korvane::Testing
