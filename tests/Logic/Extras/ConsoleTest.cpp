/*
 * Types into the console of a running game, key by key or whole lines, and checks the input line,
 * the log and the texts on the screen. The fixture opens the console over the main menu; the last
 * test shows that Android has none. Closing the console must give the keyboard back to the menu
 * and leave no listener or thread behind.
 */
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

/// A game at its main menu, with the console open.
class OpenConsole : public testing::Test {
protected:
    OpenConsole() { Game.Run("open MainMenu\ntap QVK_GRAVE"); }

    /// Types the text, in which "<LEFT>" and the like are keys.
    void Type(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '<') {
                Game.Host.Input.TypeCharacter(text[i]);
                continue;
            }
            const std::size_t start = i + 1;
            // Jumps to the closing bracket, which must be there. "<LEFT>" leaves "LEFT" and so
            // presses QVK_LEFT, down and up with no frame between.
            i = text.find('>', i);
            const KeyCode key = Game.Host.Input.GetKeyCode("QVK_" + std::string(text.substr(start, i - start)));
            Game.Host.Input.SetKey(key, 1);
            Game.Host.Input.SetKey(key, 0);
        }
    }
    // The return submits the line, and the two frames let the command run and answer.
    void Enter(const std::string& line) {
        Type(line + '\r');
        Game.Frames(2);
    }
    std::string InputText() const { return Layouts.Inspect(Layouts.FindItem("ConsoleInput")).Text; }

    TestGame Game;
    Runtime::LayoutRuntime& Layouts = Game.Host.Layouts;
};

TEST_F(OpenConsole, EditsItsLineAndWalksItsHistory) {
    // Each step goes on from the state the last one left, and the underscore marks the caret. In
    // the second, two moves to the left put the caret after the "a", where the "b" goes in:
    // "ab_cd".
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"<UP><DOWN><LEFT><RIGHT><DELETE>\b", "_"},
        {"acd<LEFT><LEFT>b", "ab_cd"},
        {"<DELETE>\b\t", "a_d"},
        {"<HOME>\b<RIGHT><RIGHT><RIGHT>", "ad_"},
        {"\rb\rb\rad\rhalf<UP>", "ad_"},
        {"<UP>", "b_"},
        {"<UP><HOME><UP>", "_ad"},             // The repeated "b" went in once.
        {"<DOWN><DOWN><DOWN><DOWN>", "half_"}, // The edit line has waited.
        {"<UP><UP>x<UP><UP>", "b_"},           // Typing changes a copy,
        {"<DOWN><DOWN>", "bx_"},
        {"<UP><HOME><DELETE><DOWN><UP>", "d_"}, // but deleting changes the entry.
        {"<UP>\t<DOWN><HOME><END>", "b_"},
        {"\r<UP>\r<UP><UP>", "d_"},
    };
    for (const auto& [typed, shown] : steps) {
        Type(typed);
        EXPECT_EQ(InputText(), shown) << "after " << typed;
    }
    Game.Run("wait 0.6");
    EXPECT_EQ(InputText(), "d ") << "the caret blinks";
}

TEST_F(OpenConsole, RunsCommandsAndAnswersABadOneInOneLine) {
    Enter("var Greeting hello");
    Enter("var Greeting");
    EXPECT_TRUE(Game.Shows("var Greeting") && Game.Shows("hello"));

    for (const std::string bad : {"ls; rm x", "wait soon", "tap QVK_NONE", "open Nowhere", "cls now", "StartStunt"}) {
        Game.Log.clear();
        Enter(bad);
        // Exactly the echo of the line and one error. Stopping here on a mismatch also keeps
        // back() below from being called on an empty log.
        ASSERT_THAT(Game.Log, testing::ElementsAre(bad, testing::StartsWith("^1")));
        EXPECT_TRUE(Game.Shows(Game.Log.back()));
    }
}

TEST_F(OpenConsole, OwnsTheKeyboardUntilItIsClosed) {
    Type("<RETURN>");
    EXPECT_EQ(Game.Screen(), "MainMenu");
    Enter("open MainMenu");
    Type("<RETURN>");
    EXPECT_EQ(Game.Screen(), "MainMenu") << "a screen that a command has opened is no exception";

    Type("kept<GRAVE>lost");
    // Counted while the console is closed, so that opening and closing it once more must lead back
    // to the same numbers.
    const std::size_t listeners = Game.Host.Input.ListenerCount();
    const std::size_t threads = Game.Engine.ThreadCount();
    Type("<GRAVE>!");
    EXPECT_EQ(InputText(), "kept!_");
    Type("<GRAVE>");
    EXPECT_EQ(Game.Host.Input.ListenerCount(), listeners);
    EXPECT_EQ(Game.Engine.ThreadCount(), threads);
    Game.Run("tap QVK_RETURN\nuntil GameModeSelect 1");
}

TEST_F(OpenConsole, KeepsEveryLineWithinReachUntilCls) {
    const std::size_t items = Layouts.ItemCount();
    for (int line = 1; line <= 100; ++line)
        Game.Engine.Print("line " + std::to_string(line));
    // A hundred lines add no layout items, so the console has to reuse the ones it has.
    EXPECT_EQ(Layouts.ItemCount(), items);

    const auto topOf = [&](std::string_view text) { return Layouts.FindText(text).value().Area.Top; };
    const float newest = topOf("line 100");
    Type("<PAGEDOWN>");
    EXPECT_EQ(topOf("line 100"), newest);
    Type("<PAGEUP><PAGEUP>");
    EXPECT_EQ(topOf("line 88"), newest);
    Game.Run("point 400 200");
    Game.Host.Input.ScrollPointer(120);
    EXPECT_EQ(topOf("line 94"), newest);

    Game.Engine.LoadScene("Empty", [&] { Layouts.ClearMenuStack(); });
    Game.Frames(1);
    EXPECT_TRUE(Game.Shows("line 90"));

    Enter("cls");
    // The first row holds 160 characters, of which the "é" takes two bytes, so the wrap counts
    // characters and not bytes. The colour code is left out of the count and repeated on each new
    // row.
    Game.Engine.Print("^2" + std::string(159, '-') + "éb\nc");
    Type("<UP>");
    EXPECT_THAT(Layouts.VisibleTexts(), testing::ElementsAre("^2" + std::string(159, '-') + "é", "^2b", "^2c", "cls_"));
    EXPECT_EQ(topOf("^2c"), newest);
}

TEST(Console, ExistsOnlyOnWindows) {
    TestGame game({.Target = Platform::Android});
    // Return gets the game to its menu only if no console has taken the keyboard.
    game.Run("tap QVK_GRAVE\ncls\ntap QVK_RETURN\nuntil MainMenu 1");
}

} // namespace
} // namespace Korvane::Testing
