/*
 * Feeds key presses and pressures to RidingInput and checks the steering, throttle and brake that
 * come out, as well as the help and punch actions. Handlebars joins a test game, a vehicle and a
 * RidingInput. A test holds keys, calls Step and compares the result with Commands. The last test
 * checks JoystickPressures on its own.
 */
#include "Logic/InputDevices/RidingInput.h"

#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

class Handlebars : public TestGame {
public:
    explicit Handlebars(Platform target = Platform::Win32) : TestGame({.Target = target}) { Reset(); }

    // Cases share one game, so keys held by an earlier case must not reach the next. A new
    // RidingInput also drops the steering and brake that had built up.
    void Reset(bool tilt = true) {
        Host.Input.SetFocus(false);
        Host.Input.ClearEdges();
        Game.MenuSystem.ActiveMenu = nullptr;
        Riding.emplace(Engine).InitInput(tilt);
    }
    void Press(std::string_view key, float pressure = 1) { Host.Input.SetKey(Host.Input.GetKeyCode(key), pressure); }
    /// Gives the steering, the throttle and the brake of the last step.
    std::vector<float> Step(int count = 1) {
        while (count-- > 0) {
            Riding->UpdateInput(*Car, Runtime::StepSeconds, Actions);
            // A press is new only in the first step after it; later steps see the key as held.
            Host.Input.ClearEdges();
        }
        return {Riding->SteerValue, Riding->AccelSpeed, Riding->BrakeValue};
    }

    std::optional<RidingInput> Riding;
    int Helps = 0;
    // Captures this, so a copied Handlebars would count into the original.
    RidingInput::Actions Actions{.ShowHelpMenu = [this] { ++Helps; }};
    VehicleRef Car = Host.World.ScriptCar("KorvaneCar01", 0);
};

auto Commands(float steering, float throttle, float brake) {
    return testing::Pointwise(testing::FloatNear(1e-5f), std::vector{steering, throttle, brake});
}

TEST(RidingInput, KeysAndPressuresBecomeCommands) {
    // A steering key moves halfway to its end in each step: 0.5, 0.75, 0.875. Right is applied
    // before left, so both held give 0.5 and then -0.25. The brake goes halfway to 0.5: 0.25,
    // 0.375, 0.4375. Opposite tilts are subtracted, 0.5 - 0.3 = 0.2, and a held LEFT key overrides
    // the tilt.
    const struct {
        std::vector<std::pair<const char*, float>> Keys;
        int Steps;
        float Steering, Throttle, Brake;
        bool Tilt = true;
    } cases[] = {
        {{{"QVK_RIGHT", 1}}, 3, 0.875f, 1, 0},
        {{{"QVK_RIGHT", 1}, {"QVK_LEFT", 1}}, 1, -0.25f, 1, 0},
        {{{"QVK_RIGHT", 1}, {"QVK_XBOX0_LTHUMB_RIGHT", 1}}, 1, 0.75f, 1, 0},
        {{{"QVK_LEFT", 1}, {"QVK_ACCELEROMETER_RIGHT", 1}}, 1, -0.5f, 1, 0},
        {{{"QVK_ACCELEROMETER_RIGHT", 0.15f}}, 1, 0.075f, 1, 0},
        {{{"QVK_ACCELEROMETER_RIGHT", 0.5f}, {"QVK_ACCELEROMETER_LEFT", 0.3f}}, 1, 0.2f, 1, 0},
        {{{"QVK_SCREENBUTTON_4", 1}, {"QVK_ACCELEROMETER_RIGHT", 1}}, 1, -1, 1, 0, false},
        {{{"QVK_DOWN", 1}}, 3, 0, 0.6f, 0.4375f},
        {{{"QVK_SCREENBUTTON_1", 1}}, 1, 0, 0.6f, 0.25f},
        {{{"QVK_XBOX0_B", 1}}, 1, 0, 0.6f, 0.25f},
        {{{"QVK_DOWN", 1}, {"QVK_RIGHT", 1}}, 1, 0.5f, 0.24f, 0.25f},
        {{{"QVK_DOWN", 1}, {"QVK_ACCELEROMETER_LEFT", 0.5f}}, 1, -0.5f, 0.3f, 0.25f},
    };
    Handlebars game;
    for (const auto& test : cases) {
        game.Reset(test.Tilt);
        for (const auto& [key, pressure] : test.Keys)
            game.Press(key, pressure);
        EXPECT_THAT(game.Step(test.Steps), Commands(test.Steering, test.Throttle, test.Brake))
            << "case " << &test - cases;
    }
}

TEST(RidingInput, KeysReleasedInAPauseLetGoOfBrakeAndSteering) {
    Handlebars game;
    game.Run("hold QVK_DOWN\nhold QVK_RIGHT");
    game.Step();
    game.Run("release QVK_DOWN\nrelease QVK_RIGHT");
    // Drops the release events before any step sees them, as a pause would. The next step must
    // notice from the key state alone: steering returns to 0 and the brake halves from 0.25 to
    // 0.125.
    game.Host.Input.ClearEdges();
    EXPECT_THAT(game.Step(), Commands(0, 1, 0.125f));
}

TEST(RidingInput, HelpOpensOnceAndEachPunchKeyPunchesOnceWhenAllowed) {
    Handlebars game;
    game.Run("hold QVK_H\nhold QVK_XBOX0_BACK\nhold QVK_G");
    game.Step(2);
    EXPECT_EQ(game.Helps, 1);
    // Punch is not set yet, so no punch may happen.
    EXPECT_EQ(game.CountPrinted("HIT"), 0);

    int punches = 0;
    game.Actions.Punch = [&] { ++punches; };
    game.Run("hold QVK_XBOX0_X\nhold QVK_SCREENBUTTON_5\nhold QVK_XBOX0_RIGHT_SHOULDER");
    game.Step(2);
    // Three new keys give three punches in the first step and none in the second; QVK_G, held
    // since before, adds none.
    EXPECT_EQ(punches, 3);
}

TEST(RidingInput, OtherTargetsHaveNoKeysOfTheirOwn) {
    Handlebars game(Platform::PS3);
    game.Run("hold QVK_DOWN\nhold QVK_RIGHT");
    EXPECT_THAT(game.Step(), Commands(0, 1, 0));
    // QVK_RIGHT is still held, so naming it here is enough to make it steer.
    game.Riding->RightButtons = {"QVK_RIGHT", "QVK_ACCELEROMETER_RIGHT"};
    EXPECT_THAT(game.Step(), Commands(0.5f, 1, 0));
}

TEST(JoystickPressures, OnlyAClearRiseCountsAsAChange) {
    TestGame game;
    JoystickPressures& pressures = game.Game.Racing.Pressures;
    const KeyCode axis{200000};
    EXPECT_TRUE(pressures.PressureChanged(KeyCode{199999}));
    EXPECT_FALSE(pressures.PressureChanged(axis));
    pressures.CheckPressure();
    // A rise of 0.05 and a fall don't count. The last 0.15 counts again only because the fall to 0
    // was remembered, although it was not reported.
    for (const auto& [pressure, changed] : {std::pair{0.15f, true}, {0.2f, false}, {0.0f, false}, {0.15f, true}}) {
        game.Host.Input.SetKey(axis, pressure);
        EXPECT_EQ(pressures.PressureChanged(axis), changed) << pressure;
    }
}

} // namespace
} // namespace Korvane::Testing
