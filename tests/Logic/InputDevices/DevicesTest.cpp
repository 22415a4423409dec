#include "Support/TestGame.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Korvane {
namespace {

int CountSettings(const Testing::TestGame& game, std::string_view prefix) {
    return std::ranges::count_if(game.Host.Settings.GetAll(),
                                 [&](const auto& pair) { return pair.first.starts_with(prefix); });
}

void Configure(Testing::TestGame& game, const std::string& profile, std::string_view instance) {
    ASSERT_TRUE(game.Game.GetInputEvents().RunComponent("InputDevices/" + profile));
    game.Game.GetInputEvents().ConfigureDevice(instance);
}

TEST(KeyMaps, EveryBoundKeyIsOneThatTheHostKnows) {
    Testing::TestGame game;
    Configure(game, "{C299046D-0000-0000-0000-504944564944}", "Wheel");
    for (const auto& [name, value] : game.Host.Settings.GetAll()) {
        if (value.starts_with("QVK_")) {
            EXPECT_NO_THROW(game.Host.Input.GetKeyCode(value)) << name;
        }
    }
    EXPECT_EQ(game.Setting("WiiRemote1_ForwardKey_0"), "QVK_WII1_2");
    EXPECT_EQ(CountSettings(game, "WiiRemote1_MenuKeys"), 0);
    EXPECT_EQ(CountSettings(game, "N3DS_MenuKeys[9]_0"), 1);
}

TEST(KeyMaps, AJoystickGetsTheProfileThatRanLast) {
    Testing::TestGame game;
    EXPECT_FALSE(game.Game.GetInputEvents().RunComponent("InputDevices/{00000000-0000-0000-0000-504944564944}"));
    Configure(game, "DefaultJoystick", "Unknown");
    Configure(game, "{028E045E-0000-0000-0000-504944564944}", "Blank");
    Configure(game, "{C242046D-0000-0000-0000-504944564944}", "Unwritten");
    Configure(game, "{C299046D-0000-0000-0000-504944564944}", "Wheel");

    EXPECT_EQ(CountSettings(game, "Unknown_"), 10);
    EXPECT_EQ(CountSettings(game, "Blank_"), 49);
    EXPECT_EQ(CountSettings(game, "Unwritten_"), 38);
    EXPECT_EQ(game.Setting("Blank_MenuKeys[0]_2"), "");
    EXPECT_EQ(game.Setting("Wheel_MenuKeys[0]_2"), "QVK_XBOX0_A");
    EXPECT_EQ(game.Setting("Wheel_ChangeCameraKey_0"), "QVK_JOY_BUTTON17");
}

TEST(TiltFilter, SteersAgainstTheTiltBeyondADeadZone) {
    const std::pair<float, float> steeringByDegrees[] = {{0, 0},         {2, 0},   {10, -0.1752f},
                                                         {-10, 0.1752f}, {27, -1}, {45, -1}};
    TiltFilter filter;
    for (const auto& [degrees, steering] : steeringByDegrees) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        EXPECT_NEAR(filter.GetAccelerometerValues(Vector{std::sin(angle), 0, std::cos(angle)} * 9.8f).X, steering,
                    1e-4);
    }
}

TEST(TiltFilter, PitchIsMeasuredFromTheFirstCapture) {
    TiltFilter filter;
    EXPECT_NEAR(filter.GetAccelerometerValues(VectorZ).Y, 1.5708, 1e-4);
    filter.UnsetAccelerometerOffset();
    filter.SetAccelerometerOffset();
    EXPECT_NEAR(filter.GetAccelerometerValues({0, 1, 1}).Y, -2, 1e-4);
    filter.SetAccelerometerOffset();
    EXPECT_NEAR(filter.GetAccelerometerValues(VectorZ).Y, 0, 1e-4);
}

} // namespace
} // namespace Korvane
