/*
 * Drives whole frames and checks what the loop hands to the active mission, how its clocks and
 * threads run, and when scenes, loading pictures, debug lines and changed files take effect. A
 * counting mission replaces the game's own, and no menu is open, so frames and physics steps can
 * be compared with plain numbers.
 */
#include "Support/TestGame.h"

#include <gmock/gmock.h>

#include <set>

namespace Korvane {
namespace {

/// A mission that counts what it is handed.
class CountingMission final : public MissionProtocol {
public:
    explicit CountingMission(InputService& input) : Input(input) {}

    std::string_view GetClassName() const override { return "CountingMission"; }
    void Update(double) override { ++Frames; }
    void UpdatePhysics(double) override {
        ++Steps;
        // Adds one for each step that sees the key down, so a press seen by two steps would count
        // twice.
        Presses += Input.KeyDown(Input.GetKeyCode("QVK_Q"));
    }

    InputService& Input;
    int Frames = 0;
    int Steps = 0;
    int Presses = 0;
};

class FrameLoopTest : public testing::Test, public Testing::TestGame {
protected:
    using TestGame::Run;

    FrameLoopTest() {
        Game.MenuSystem.ActiveMenu = nullptr;
        Game.Racing.ActiveMission = Mission;
    }

    std::shared_ptr<CountingMission> Mission = std::make_shared<CountingMission>(Host.Input);
};

TEST_F(FrameLoopTest, StepsComeSixtyASecondAtAnyFrameRateAndOneSeesEachPress) {
    for (const int framesPerSecond : {20, 144}) {
        Mission->Steps = Mission->Presses = 0;
        // Pressed and released before a frame has run, yet one step must still see it. At 20
        // frames a second a frame covers three steps; at 144 some frames have none, and the press
        // must wait for the next step.
        Run("hold QVK_Q\nrelease QVK_Q");
        for (int frame = 0; frame < framesPerSecond; ++frame)
            Host.Advance(1.0 / framesPerSecond);
        EXPECT_EQ(Mission->Steps, 60);
        EXPECT_EQ(Mission->Presses, 1);
    }
}

TEST_F(FrameLoopTest, APauseStopsThePhysicsClocksOnlyAndDropsPresses) {
    const double physics = Engine.PhysicsThread.GetTime();
    const double input = Engine.InputThread.GetTime();
    // The second of pause takes 60 frames, and one more runs after it. The mission's frames and
    // the input clock thus advance by 61 but the physics clocks by 1, and the press made during
    // the pause is gone by then.
    Run("var IntPause 1\nhold QVK_Q\nwait 1\nvar IntPause 0");
    Frames(1);
    EXPECT_EQ(Engine.PhysicsThread.GetTime(), physics + 1);
    EXPECT_EQ(Engine.PostPhysicsThread.GetTime(), physics + 1);
    EXPECT_EQ(Engine.InputThread.GetTime(), input + 61);
    EXPECT_EQ(Mission->Frames, 61);
    EXPECT_EQ(Mission->Presses, 0);
}

TEST_F(FrameLoopTest, TheHandlerIsChosenAfterThePassAndAReplacedOneOutlivesIt) {
    const auto successor = std::make_shared<CountingMission>(Host.Input);
    // Hands over the test's own reference, so that the racing side holds the mission alone and its
    // end can be observed.
    const std::weak_ptr<CountingMission> replaced = std::exchange(Mission, nullptr);
    Engine.GameThread.Spawn(Engine.Lifetime, [&] {
        // Swapped in the middle of a frame: the old mission lives on until the frame is over, but
        // the new one gets this frame's update.
        Game.Racing.ActiveMission = successor;
        EXPECT_FALSE(replaced.expired());
    });
    Frames(1);
    EXPECT_EQ(successor->Frames, 1);
    EXPECT_TRUE(replaced.expired());
}

TEST_F(FrameLoopTest, ASceneChangesLaterAfterItsCleanUpsAndAReloadPreparesAgain) {
    std::string trace;
    Engine.ResetFuncs.push_back([&] {
        trace += "reset ";
        // Added while the clean-ups run. It is not called in that round, nor by the reload, which
        // prepares the scene again without cleaning up.
        Engine.ResetFuncs.push_back([&] { trace += "late "; });
    });
    Engine.LoadScene("empty", [&] { trace += "prepare "; });
    EXPECT_EQ(trace, "");
    Frames(1);
    Host.Scenes.ReloadScript();
    Frames(1);
    EXPECT_EQ(trace, "reset prepare prepare ");
}

TEST_F(FrameLoopTest, TheLoadingPictureIsAnyOfSevenAndStaysUntilItIsCleared) {
    const TextureRef picture = Game.GetFrameEvents().GeefMeHet();
    EXPECT_THAT(picture->Name, testing::MatchesRegex(R"(Loading\\LoadingScreen[1-7]\.QVT)"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Game.GetFrameEvents().GeefMeHet(), picture);

    std::set<std::string> drawn;
    // Clearing the picture before each call forces a new draw. With even chances, sixty draws miss
    // one of the seven less than once in a thousand runs.
    for (int i = 0; i < 60; ++i) {
        Engine.LoadingScreen = nullptr;
        drawn.insert(Game.GetFrameEvents().GeefMeHet()->Name);
    }
    std::set<std::string> pictures;
    for (int number = 1; number <= 7; ++number)
        pictures.insert("Loading\\LoadingScreen" + std::to_string(number) + ".QVT");
    EXPECT_EQ(drawn, pictures);
}

TEST_F(FrameLoopTest, ADebugLineIsDrawnOnce) {
    Engine.DebugLines.DrawLineASync(VectorZero, VectorY, {});
    Frames(1);
    EXPECT_EQ(Host.Video.GetLines().size(), 1);
    Frames(1);
    EXPECT_TRUE(Host.Video.GetLines().empty());
}

TEST_F(FrameLoopTest, AChangedFileReloadsItsComponentOrTheMenus) {
    Run("var FXVolume 1");
    // A thread that should outlive the reload of a component but not that of the menus.
    const SchedulerThread thread = Engine.PhysicsThread.Spawn(Engine.Lifetime, [] {});
    Saves->Write("Components/Gamesettings.component", "");
    Host.Files.PollMonitors();
    EXPECT_EQ(Setting("FXVolume"), "0.25");
    EXPECT_FALSE(thread.expired());

    Saves->Write("Menu/Elements/New.qvMenu", "<Layout/>");
    Host.Files.PollMonitors();
    // A second look finds nothing new, so the file is still reported once.
    Host.Files.PollMonitors();
    EXPECT_EQ(CountPrinted("Reloading Elements/New.qvMenu"), 1);
    EXPECT_TRUE(thread.expired());
}

} // namespace
} // namespace Korvane
