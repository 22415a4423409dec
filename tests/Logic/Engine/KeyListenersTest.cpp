/*
 * Checks when key listeners are called, mostly by counting calls while script lines hold, tap and
 * release keys. The listeners are tied to the fixture's Lifetime scope and end with it. The tests
 * cover repeats, changes made during an event, disabling, modifiers and a button on the screen
 * that acts as a key.
 */
#include "Logic/Engine/ScreenButton.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane {
namespace {

using testing::ElementsAre;

// Both bases have a Run, and without the using declaration the name would be ambiguous.
class KeyListenersTest : public testing::Test, public Testing::TestGame {
protected:
    using TestGame::Run;

    // The listener keeps a reference to the counter, which must therefore live for as long as keys
    // are sent.
    KeyListenerGroup Count(const KeyList& keys, ListenerType type, int& calls) {
        return Engine.Keys.AddKeyListeners(Lifetime, keys, type, [&calls] { ++calls; });
    }

    Scope Lifetime;
};

TEST_F(KeyListenersTest, AHeldKeyRepeatsAfterFifteenReportsAndThenEveryThree) {
    int reports = 0;
    std::vector<int> calledAt;
    Count({"QVK_Q"}, ListenerType::Pressed, reports);
    Engine.Keys.AddKeyListeners(Lifetime, {"QVK_Q"}, ListenerType::TimedDown, [&] { calledAt.push_back(reports); });
    Run("hold QVK_Q");
    Frames(22);
    Run("release QVK_Q\nwait 1");
    // The first call comes with the press itself, before any report is counted, and the release
    // comes before the next repeat at 24.
    EXPECT_THAT(calledAt, ElementsAre(0, 15, 18, 21));
}

TEST_F(KeyListenersTest, OnlyTheGroupPressedLastRepeatsAndAnyReleaseStopsIt) {
    int first = 0;
    int second = 0;
    Count({"QVK_Q", "QVK_W"}, ListenerType::TimedDown, first);
    Count({"QVK_E"}, ListenerType::TimedDown, second);
    // Q stays down to the end, but E takes the repeating over and its release stops it, so the
    // wait adds no call to either group.
    Run("hold QVK_Q\ntap QVK_E\nwait 1");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    Run("tap QVK_W\nwait 1");
    EXPECT_EQ(first, 2);
}

TEST_F(KeyListenersTest, AListenerAddedOrRemovedDuringAnEventMissesIt) {
    int added = 0;
    int removed = 0;
    KeyListenerGroup doomed;
    // Added before the doomed listener, so that it can remove that one before its turn. The group
    // is captured by reference because it is assigned only afterwards.
    Engine.Keys.ClickedEvent(Lifetime, {"QVK_Q"}, [&] {
        Count({"QVK_Q"}, ListenerType::Down, added);
        Engine.Keys.DelKeyListeners(doomed);
    });
    doomed = Count({"QVK_Q"}, ListenerType::Down, removed);
    Run("tap QVK_Q\ntap QVK_Q");
    // The listener added by the first tap hears the second; the one added during the second tap
    // hears neither.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 0);
}

TEST_F(KeyListenersTest, GroupsEndWithTheirScope) {
    Frames(2);
    const auto before = Host.Input.ListenerCount();
    int calls = 0;
    Count({"QVK_Q", "QVK_W"}, ListenerType::TimedDown, calls);
    Lifetime.End();
    // The scope has ended, so this must add nothing.
    Count({"QVK_Q"}, ListenerType::Down, calls);
    EXPECT_EQ(Host.Input.ListenerCount(), before);
}

TEST_F(KeyListenersTest, DisablingSilencesOnlyTheListenersThatExist) {
    int earlier = 0;
    int later = 0;
    Count({"QVK_Q"}, ListenerType::Up, earlier);
    Host.Input.DisableKeyListeners();
    Count({"QVK_Q"}, ListenerType::Up, later);
    Run("tap QVK_Q");
    Host.Input.EnableKeyListeners();
    Run("tap QVK_Q");
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(later, 2);
}

TEST_F(KeyListenersTest, ASmartBindNeedsOneOfItsModifiers) {
    int calls = 0;
    Engine.Keys.SmartBind(Lifetime, "QVK_Q", KeyEvent::Down, {"QVK_LALT", "QVK_RALT"}, [&] { ++calls; });
    Run("tap QVK_Q\nhold QVK_LALT\nhold QVK_RALT\ntap QVK_Q");
    EXPECT_EQ(calls, 1);
}

TEST_F(KeyListenersTest, AScreenButtonIsAKeyWhileThePointerPressesItsArea) {
    Saves->Write("Menu/Mark.qvMenu", R"(<Layout><Text name="ItemName" font="Button"/></Layout>)");
    const ItemRef panel = Host.Layouts.PushMenu("Mark");
    SetScreenButtonMenu(Engine.Host, *panel,
                        {.KeyName = "QVK_SCREENBUTTON_8",
                         .Place = {0, 0, {1, 1}, {1, 1}},
                         .Extent = {200, 100},
                         .ShowScreenButton = true,
                         .Template = "Mark.qvMenu",
                         .Name = "Horn"});
    EXPECT_TRUE(Shows("Horn"));

    const KeyCode key = Host.Input.GetKeyCode("QVK_SCREENBUTTON_8");
    // The area is the last 200 by 100 pixels of a screen of 1366 by 768, so it starts at 1166,
    // 668. Moving to 1165 leaves it and lifts the key with the mouse button still down.
    Run("point 1365 767\nhold QVK_MOUSE0");
    EXPECT_TRUE(Host.Input.KeyPressed(key));
    Run("point 1165 767");
    EXPECT_FALSE(Host.Input.KeyPressed(key));
    Host.Input.SetTouch(2, Point{1166, 668});
    EXPECT_TRUE(Host.Input.KeyPressed(key));
}

} // namespace
} // namespace Korvane
