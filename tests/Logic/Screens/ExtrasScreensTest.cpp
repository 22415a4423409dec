/*
 * Drives the controls and credits pages with scripted taps and clicks, then reads back the open
 * screen, the steering choice and the position of the credits panel.
 */
#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Korvane::Testing {
namespace {

TEST(ExtrasScreens, ASteeringChoiceByKeyNeedsTheSwitchSelectedAndOutlastsTheGame) {
    TestGame game;
    // The switch is not selected yet, so this press must leave the choice at Tilt; the same key
    // counts after the taps below.
    game.Run("open ControlsMenu\ntap QVK_RIGHT");
    EXPECT_EQ(game.Data.ActiveControls, SteeringControls::Tilt);
    game.Run("tap QVK_UP\ntap QVK_RETURN\ntap QVK_RIGHT");
    EXPECT_EQ(game.Screen(), "ControlsMenu");
    // A second game built from the saves proves that the choice was stored, not just held in
    // memory.
    EXPECT_EQ(TestGame({.Saves = game.Saves}).Data.ActiveControls, SteeringControls::OnScreenButtons);

    game.Run("tap QVK_ESCAPE\ntap QVK_LEFT");
    EXPECT_EQ(game.Screen(), "MainMenu");
    EXPECT_EQ(game.Data.ActiveControls, SteeringControls::OnScreenButtons);
}

TEST(ExtrasScreens, BothPagesLeadBackAndTheCreditsRiseUntilTheyAreLeft) {
    TestGame game;
    game.Run("open ControlsMenu\ntap QVK_RETURN\nuntil GamepadInstructions 1\ntap QVK_RETURN\nuntil ControlsMenu 1");
    game.Click("Credits");
    const float start = game.View("CreditsTextPanel").Area.Top;
    game.Run("wait 5");
    EXPECT_LT(game.View("CreditsTextPanel").Area.Top, start - 100);
    EXPECT_TRUE(game.View("CreditsTextPanel").Visible);

    game.Run("tap QVK_ESCAPE");
    EXPECT_EQ(game.Screen(), "ControlsMenu");
    EXPECT_FALSE(game.View("CreditsTextPanel").Visible);
}

} // namespace
} // namespace Korvane::Testing
