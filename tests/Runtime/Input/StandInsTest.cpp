/*
 * Checks the keys that stand in for the Wii's own, and when a click counts as going on. The
 * fixture is itself a running game, so tests press keys on its host directly.
 */
#include "Runtime/Input/KeyNames.h"
#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Korvane::Testing {
namespace {

// Both bases have a Run, and the one in testing::Test is private; the using declaration selects
// the game's.
class WiiStandIns : public testing::Test, public TestGame {
protected:
    using TestGame::Run;

    WiiStandIns() : TestGame({.Target = Platform::Wii}) {}

    void Press(std::string_view key, float pressure) { Host.Input.SetKey(Runtime::KeyNamed(key), pressure); }
    bool IsHeld(std::string_view key) const { return Host.Input.KeyPressed(Runtime::KeyNamed(key)); }
};

TEST_F(WiiStandIns, HoldTheConsolesKeyWhileAnyOfItsStandInsOrItselfIsHeld) {
    Press("QVK_ESCAPE", 1);
    Press("QVK_XBOX0_B", 1);
    Press("QVK_ESCAPE", 0);
    EXPECT_TRUE(IsHeld("QVK_WII0_1"));
    Press("QVK_XBOX0_B", 0);
    EXPECT_FALSE(IsHeld("QVK_WII0_1"));

    Press("QVK_WII0_2", 1);
    Press("QVK_RETURN", 1);
    Press("QVK_RETURN", 0);
    EXPECT_TRUE(IsHeld("QVK_WII0_2"));
}

TEST_F(WiiStandIns, AClickProceedsOnlyWhereThereIsNothingToClick) {
    Run("tap QVK_RETURN\nuntil IntroMenu 10\nwait 1");
    ClickAt({683, 500});
    Run("until MainMenu 3\nwait 2");
    // The main menu has things to click, so a click beside them must not act as the proceed key.
    ClickAt({1000, 600});
    Run("wait 1");
    EXPECT_EQ(Screen(), "MainMenu");
}

} // namespace
} // namespace Korvane::Testing
