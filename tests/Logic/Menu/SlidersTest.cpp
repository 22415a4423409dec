/*
 * Checks the entries that hold a value: bars bound to a setting, sliders over a list of options,
 * spinners and the two-way switch. A value is changed by key, wheel, click, drag or direct call,
 * then read back from the setting or the game data, while widths and tints show whether the
 * picture follows. Variables are created on the console before the widget that binds to them is
 * built. Moves are animated, so tests wait before reading a place, and some act in the middle of a
 * move on purpose.
 */
#include "Logic/Menu/Elements/MenuSlider.h"
#include "Logic/Menu/Elements/MenuSliderItem.h"
#include "Logic/Menu/Elements/Switch.h"
#include "Logic/Menu/Support/MenuImage.h"
#include "Logic/Menu/Support/MenuSpinner.h"
#include "Logic/Menu/Support/SettingSlider.h"
#include "Support/Stage.h"

namespace Korvane {
namespace {

class SlidersTest : public Testing::StageTest {
protected:
    // Done in the constructor, so it is in force before a test adds its first slider.
    SlidersTest() { OnStage().PassSidewaysKeysToSelection(); }
};

TEST_F(SlidersTest, AValueBarGlidesToItsSnappedValueAndFadesWhenTooShortToDraw) {
    auto& bar = Add<MenuElements::MenuSlider>(Templates::StatBar, "", "", SliderRange{.Max = 5});
    const struct {
        double Value;
        float Width, Opacity;
    } cases[] = {{3.5, 140, 1}, {6, 200, 1}, {1.75, 80, 1}, {0.5, 33, 20.0f / 33}, {0, 33, 0}};
    // The full width is 200 for a value of 5, so 3.5 gives 140 and 6 is held at 200. The 1.75
    // snaps to 2 and gives 80. A value of 0.5 would need 20, less than the shortest bar of 33, so
    // the bar stays at 33 and fades to 20/33. At 0 it is gone altogether.
    for (const auto& shown : cases) {
        // Starts each case from the same value, and with its glide hardly begun, so that the new
        // value also has to take over from a move under way.
        bar.SetValue(2);
        Frames(3);
        bar.SetValue(shown.Value);
        Run("wait 0.7");
        EXPECT_NEAR(View(bar.SliderPanel).Area.Width, shown.Width, 0.01) << shown.Value;
        EXPECT_NEAR(View(bar.SliderPanel).Tint.A, shown.Opacity, 0.001) << shown.Value;
    }
}

TEST_F(SlidersTest, ABoundBarWritesItsSettingByKeyWheelAndDrag) {
    Run("var Level 0.33\nvar Free 0.33\nvar Broken loud");
    auto& bar = Add<MenuElements::MenuSlider>(Templates::Slider, "", "Level", SliderRange{.Precision = 0.05});
    // Without a grid a step is one twentieth, and nothing is snapped.
    auto& free = Add<MenuElements::MenuSlider>(Templates::Slider, "", "Free", SliderRange{.Precision = 0});
    Add<MenuElements::MenuSlider>(Templates::Slider, "", "Broken", SliderRange{});
    // The setting holds no number, and building a bar on it must not overwrite the text.
    EXPECT_EQ(Setting("Broken"), "loud");
    const struct {
        MenuElements::MenuSlider& Bar;
        std::string_view Name, Built, Stepped, Scrolled;
    } bars[] = {{free, "Free", "0.33", "0.38", "0.28"}, {bar, "Level", "0.35", "0.4", "0.3"}};
    // Building the gridded bar already writes 0.35 for 0.33, while the free one keeps 0.33. One
    // key press adds 0.05, and a wheel turn of 240 takes off two steps: 0.4 becomes 0.3 and 0.38
    // becomes 0.28.
    for (const auto& [slider, name, built, stepped, scrolled] : bars) {
        EXPECT_EQ(Setting(name), built);
        // Pointing at the bar makes it the one that the key and the wheel reach.
        PointAt(Along(slider.Item, 0.1f));
        Run("tap QVK_RIGHT");
        EXPECT_EQ(Setting(name), stepped);
        Host.Layouts.ScrollPointer(240);
        EXPECT_EQ(Setting(name), scrolled);
    }

    // The wheel's glide is still under way when the drag begins.
    Drag(Along(bar.ClickableArea, 0.1f), Along(bar.ClickableArea, 0.75f));
    // The drag ended at 0.75, so moving the pointer afterwards must not pull the value along.
    PointAt(Along(bar.ClickableArea, 0.2f));
    Run("wait 1");
    EXPECT_EQ(Setting("Level"), "0.75");
    EXPECT_FLOAT_EQ(View(bar.SliderPanel).Area.Width, bar.SliderMaxWidth * 0.75f);
}

TEST_F(SlidersTest, TheOptionSliderKeepsItsSelectionAmongTheOptions) {
    ModeOption& opponents = Game.Data.SingleRace.Configuration->Opponents;
    auto& slider = Add<MenuElements::MenuSliderItem>(Templates::OptionSlider, "", opponents, Colors::DarkRed);
    EXPECT_TRUE(Shows("5"));
    PointAt(Along(slider.Item, 0.1f));
    Run("tap QVK_RIGHT\ntap QVK_RIGHT");
    // Two keys and the wheel ask for more steps up than there are options. The selection stops at
    // 2 and does not wrap round.
    Host.Layouts.ScrollPointer(-360);
    EXPECT_EQ(opponents.Selection, 2);
    EXPECT_TRUE(Shows("7"));

    ClickAt(ViewOf(slider, "LeftButtonInside").GetCentre());
    EXPECT_EQ(opponents.Selection, 1);
    // The drag ends one whole width to the left of the slider, which still gives the first option
    // and nothing below 0.
    Drag(Along(slider.ClickableArea, 0.5f), Along(slider.ClickableArea, -1));
    EXPECT_EQ(opponents.Selection, 0);

    constexpr std::string_view OnlyOne[] = {"alone"};
    // The selection starts outside the single option, and a step to the left has to bring it back
    // to 0.
    ModeOption single{.Options = OnlyOne, .Selection = 4};
    Add<MenuElements::MenuSliderItem>(Templates::OptionSlider, "", single, Colors::DarkRed).Left();
    EXPECT_EQ(single.Selection, 0);
    EXPECT_TRUE(Shows("alone"));
}

TEST_F(SlidersTest, TheOlderSliderStepsDownOnAPressAndFollowsItsHooks) {
    Run("var Level 4.6");
    auto& slider = Add<MenuSlider>({"Support\\Slider.qvMenu"}, "", "Level", SliderRange{.Max = 10, .MaxPerc = 0.8});
    // Building the slider rounds 4.6 to 5 and writes that back to the setting.
    EXPECT_EQ(Setting("Level"), "5");
    ClickAt(Along(slider.Item, 0.1f));
    // The click took the value from 5 to 4. The wheel is ignored until Select is called, after
    // which the same turn takes off two steps and leaves 2.
    slider.MouseScroll(240);
    EXPECT_EQ(Setting("Level"), "4");
    slider.Select();
    slider.MouseScroll(240);
    EXPECT_TRUE(Shows("2"));
    // Far beyond the right end the value stops at the allowed share of the maximum, 0.8 of 10.
    // Right then has nowhere to go and returns false.
    slider.MouseClick({9999, 0});
    EXPECT_FALSE(slider.Right());
    EXPECT_EQ(Setting("Level"), "8");
}

TEST_F(SlidersTest, TheSpinnerWrapsAndItsArrowsStepOnlyForAnOwnerThatListens) {
    // The stored letter is none of the three choices. After the click below, made while no
    // OnClicked is set, the setting reads "c", the last of them.
    Run("var Letter d");
    const std::vector<SpinnerChoice> choices{{"button_yes", "a"}, {"", "b"}, {"button_no", "c"}};
    auto& spinner = Add<MenuSpinner>({"Support\\Spinner.qvMenu"}, "", "Letter", choices);
    ClickAt(ViewOf(spinner, "CheckArea_Right").GetCentre());
    EXPECT_EQ(Setting("Letter"), "c");
    // An empty hook is enough to count as listening. The press, with the pointer still on the
    // right arrow, now steps on from the last choice to the first, and the Left key goes back
    // round to the last.
    spinner.OnClicked = [] {};
    Run("tap QVK_MOUSE0");
    EXPECT_TRUE(Shows("Yes"));
    Run("tap QVK_LEFT");
    EXPECT_EQ(Setting("Letter"), "c");
    spinner.MouseClick(ViewOf(spinner, "CheckArea_Left").GetCentre());
    EXPECT_EQ(Setting("Letter"), "a");

    // With no choices there is nothing to step to, and the setting keeps its value.
    Add<MenuSpinner>({"Support\\Spinner.qvMenu"}, "", "Letter", std::vector<SpinnerChoice>{}).Right();
    EXPECT_EQ(Setting("Letter"), "a");
}

TEST_F(SlidersTest, TheSpinnersArrowsSpringOutwardsAndItsNamePulsesWhileSelected) {
    Run("var Letter a");
    auto& spinner =
        Add<MenuSpinner>({"Support\\Spinner.qvMenu"}, "", "Letter", std::vector<SpinnerChoice>{{"", "a"}, {"", "b"}});
    const Rect whole = View(spinner.Item).Area;
    // Both distances run from the spinner's edge inwards, so a smaller one means an arrow further
    // out.
    const auto fromLeft = [&] { return ViewOf(spinner, "CheckArea_Left").Area.Left - whole.Left; };
    const auto fromRight = [&] {
        const Rect arrow = ViewOf(spinner, "CheckArea_Right").Area;
        return whole.Left + whole.Width - arrow.Left - arrow.Width;
    };
    spinner.Left();
    spinner.Right();
    // Read before a frame has passed: each step throws its arrow outwards at once, the left one by
    // 12 and the right one by 18. The frames after that bring them back to 55 and 18.
    EXPECT_EQ(std::pair(fromLeft(), fromRight()), std::pair(43.0f, 0.0f));
    Frames(60);
    EXPECT_EQ(std::pair(fromLeft(), fromRight()), std::pair(55.0f, 18.0f));

    // Looks at the name before each frame and keeps the highest alpha seen, as the peak of a pulse
    // falls on no frame known beforehand.
    const auto deepestName = [&](int frames) {
        float deepest = 0;
        for (int frame = 0; frame < frames; ++frame, Frames(1))
            deepest = std::max(deepest, ViewOf(spinner, "Name").Tint.A);
        return deepest;
    };
    spinner.Select();
    EXPECT_NEAR(deepestName(80), 0.95f, 0.01f);
    // The same peak is looked for a second time, because a name that faded in once and then sank
    // would pass the first check alone.
    EXPECT_NEAR(deepestName(80), 0.95f, 0.01f);
    EXPECT_EQ(ViewOf(spinner, "Selection_Stars").Tint.A, 1);
    spinner.Deselect();
    Frames(60);
    EXPECT_EQ(ViewOf(spinner, "Name").Tint, (Color{0, 0, 0, 0.6f}));
    EXPECT_FALSE(ViewOf(spinner, "Selection_Stars").Visible);
}

TEST_F(SlidersTest, TheOlderSliderCentresItsBlockOnTheBarsEndAndTheRaceImageGlowsOrange) {
    Run("var Level 5");
    auto& slider = Add<MenuSlider>({"Support\\Slider.qvMenu"}, "", "Level", SliderRange{.Max = 10});
    const Runtime::ItemView bar = ViewOf(slider, "Slider");
    const Runtime::ItemView block = ViewOf(slider, "SliderBlock");
    EXPECT_EQ(ViewOf(slider, "SliderBar").Area.Width, bar.Area.Width * 0.5f);
    // The block's left edge lies half its own width before the end of the filled bar, which puts
    // its centre on that end.
    EXPECT_EQ(block.Area.Left - bar.Area.Left, bar.Area.Width * 0.5f - block.Area.Width / 2);

    // The image is built without a texture, and its selection and glow have to work all the same.
    MenuImage image(Panel(), "Support\\Image.qvMenu", nullptr);
    image.Activate();
    Frames(60);
    EXPECT_EQ(ViewOf(image, "Selection_Glow").Tint, (Color{1, 0.8f, 0, 0.5f}));
    EXPECT_EQ(ViewOf(image, "Selection").Tint, Colors::White);
    image.Deactivate();
    Frames(60);
    EXPECT_FALSE(ViewOf(image, "Selection_Glow").Visible || ViewOf(image, "Selection").Visible);
}

TEST_F(SlidersTest, TheOlderWidgetsNameEveryHookOnTheConsole) {
    Run("var Level 5\nvar Letter a");
    auto& slider = Add<MenuSlider>({"Support\\Slider.qvMenu"}, "", "Level", SliderRange{.Max = 10});
    auto& spinner = Add<MenuSpinner>({"Support\\Spinner.qvMenu"}, "", "Letter", std::vector<SpinnerChoice>{{"", "a"}});
    slider.Item->SetIntName("volume");
    spinner.Item->SetIntName("letter");
    const std::pair<SettingWidget*, std::string> widgets[] = {{&slider, "MenuSlider"}, {&spinner, "MenuSpinner"}};
    // The two hooks that take a point are wrapped, so that each row can be called with nothing but
    // a widget.
    const std::pair<std::string, std::function<void(SettingWidget&)>> hooks[] = {
        {"Mouse Click", [](SettingWidget& widget) { widget.MouseClick({}); }},
        {"Mouse Release", [](SettingWidget& widget) { widget.MouseRelease({}); }},
        {"Mouse Activate", &SettingWidget::MouseActivate},
        {"Mouse Deactivate", &SettingWidget::MouseDeactivate},
        {"Select", &SettingWidget::Select},
        {"Deselect", &SettingWidget::Deselect},
    };
    for (const auto& [widget, className] : widgets) {
        const std::string name = widget->Item->GetIntName();
        for (const auto& [event, call] : hooks) {
            // Building the widgets and the earlier hooks may have written lines too. The check
            // wants exactly one, such as "^3Select (MenuSlider): ^7volume".
            Log.clear();
            call(*widget);
            EXPECT_THAT(Log, testing::ElementsAre("^3" + event + " (" + className + "): ^7" + name));
        }
    }
}

class SwitchTest : public Testing::StageTest {
protected:
    // The members below are initialised before this body runs, so the switch is already on the
    // panel and has had the wait of 1.1 to come to rest when a test starts.
    SwitchTest() { Run("wait 1.1"); }

    // Tells what the save holds without disturbing the live choice. It sets the choice to Tilt,
    // reads the settings over it, then returns what was read and puts the live value back. With
    // nothing saved the answer is Tilt as well, so Tilt proves a save only after another choice
    // has been saved before it.
    SteeringControls Saved() {
        const SteeringControls chosen = std::exchange(Controls, SteeringControls::Tilt);
        Game.Data.ReadGameSettings();
        return std::exchange(Controls, chosen);
    }

    // Refers to the game's own value, so it follows each change the switch makes. It has to be
    // declared ahead of the switch only if that ever comes to use it.
    SteeringControls& Controls = Game.Data.ActiveControls;
    MenuElements::Switch& Steering = Add<MenuElements::Switch>(Templates::Switch, "Steering", "Buttons", "Tilt");
};

TEST_F(SwitchTest, KeysMoveAndSaveItOnlyWhileItIsSelectedAndIdle) {
    Run("tap QVK_RIGHT");
    EXPECT_EQ(Controls, SteeringControls::Tilt);
    // The first tap of Right changed nothing because the switch was not selected. Down selects it,
    // and the same key then both moves and saves.
    Run("tap QVK_DOWN\ntap QVK_RIGHT");
    EXPECT_EQ(Saved(), SteeringControls::OnScreenButtons);
    // Left brings the choice back to Tilt, and Right comes too soon after it to be taken. After
    // the wait of 0.9 the same key works again.
    Run("tap QVK_LEFT\ntap QVK_RIGHT");
    EXPECT_EQ(Controls, SteeringControls::Tilt);
    Run("wait 0.9\ntap QVK_RIGHT");
    EXPECT_EQ(Controls, SteeringControls::OnScreenButtons);
}

TEST_F(SwitchTest, TheFirstOptionStandsLeftAndTheLabelOppositeTheBlockNamesTheChoice) {
    const auto getSide = [this](std::string_view label) { return Host.Layouts.FindText(label)->GetCentre().X; };
    EXPECT_LT(getSide("Buttons"), getSide("Tilt"));

    List().SetSelection(Steering);
    const struct {
        bool (MenuElements::Switch::*Move)();
        std::string_view Named, Covered;
    } choices[] = {{&MenuElements::Switch::Right, "Buttons", "Tilt"}, {&MenuElements::Switch::Left, "Tilt", "Buttons"}};
    for (const auto& [move, named, covered] : choices) {
        ASSERT_TRUE((Steering.*move)());
        Run("wait 1");
        const Runtime::ItemView block = View(Steering.Item->GetChild("SliderBlock"));
        // The block lies over the label that is not chosen and leaves the chosen one in view, in
        // red. Using the block's own height for the point makes this a test of the sideways place
        // only.
        EXPECT_TRUE(block.Area.Contains({getSide(covered), block.GetCentre().Y})) << named;
        EXPECT_FALSE(block.Area.Contains({getSide(named), block.GetCentre().Y})) << named;
        EXPECT_EQ(Host.Layouts.FindText(named)->Tint, Colors::FlashRed) << named;
        EXPECT_EQ(Host.Layouts.FindText(covered)->Tint, Colors::White) << named;
    }
}

TEST_F(SwitchTest, TheBlockCoversTheLabelNotChosenAndTakesADragOfMoreThanTwenty) {
    // On whole units, so that a drag of 20 is exactly 20.
    const Point covered = Host.Layouts.FindText("Buttons")->GetCentre();
    const Point block{std::round(covered.X), std::round(covered.Y)};
    // A drag of exactly 20 is not enough in either direction. The pointer then moves on to 60 from
    // the start, which would count if the drag were still held.
    for (const float travel : {20.0f, -20.0f}) {
        Drag(block, {block.X + travel, block.Y});
        PointAt({block.X + 3 * travel, block.Y});
        Frames(3);
        EXPECT_EQ(Controls, SteeringControls::Tilt) << travel;
    }
    // Drags that were too short must not write a save either.
    EXPECT_EQ(Saves->Read("Progress.DAT"), "");
    Drag(block, {block.X + 21, block.Y});
    EXPECT_EQ(Saved(), SteeringControls::OnScreenButtons);

    Run("wait 1.1");
    // Choosing the buttons has moved the block over the other label, so the way back starts there.
    // The wait before this lets that move finish.
    const Point moved = Host.Layouts.FindText("Tilt")->GetCentre();
    Drag(moved, {moved.X - 21, moved.Y});
    // The save held the other choice just before, so Tilt here can only come from a new save.
    EXPECT_EQ(Saved(), SteeringControls::Tilt);
}

TEST_F(SwitchTest, ADecisiveDragWhileAMoveIsUnderWaySavesWithoutMoving) {
    List().SetSelection(Steering);
    // Left succeeds although Tilt is already chosen, and it leaves the switch in the middle of a
    // move when the drag begins.
    ASSERT_TRUE(Steering.Left());
    const Point block = Host.Layouts.FindText("Buttons")->GetCentre();
    Drag(block, {block.X + 21, block.Y});
    // The drag of 21 is long enough to count and would otherwise choose the buttons. During a move
    // it leaves the choice alone, yet the progress file is written.
    EXPECT_EQ(Controls, SteeringControls::Tilt);
    EXPECT_NE(Saves->Read("Progress.DAT"), "");
}

} // namespace
} // namespace Korvane
