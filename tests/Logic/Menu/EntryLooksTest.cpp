/*
 * Checks the settled colours of menu entries, and the picture sizes of race tiles, in each state
 * they can be brought into. Each test builds its entries and hands Expect a table of states, which
 * it walks from top to bottom on the same live stage. A state's change therefore acts on what the
 * rows above it left behind, and moving a row can alter what later rows should show. Rows without
 * a change look at another entry, often one affected by the change just made.
 */
#include "Logic/Game/CareerRace.h"
#include "Logic/Menu/Elements/AudioSwitch.h"
#include "Logic/Menu/Elements/Blob.h"
#include "Logic/Menu/Elements/Label.h"
#include "Logic/Menu/Elements/MenuSlider.h"
#include "Logic/Menu/Elements/MenuSliderItem.h"
#include "Logic/Menu/Elements/RaceTiles.h"
#include "Logic/Menu/Elements/RiderRows.h"
#include "Logic/Menu/Elements/Switch.h"
#include "Support/Stage.h"

#include <ostream>

namespace Korvane {

// Lets a failed check print a colour as four numbers. GoogleTest looks for PrintTo through the
// namespace of its argument, and that search would not see into an unnamed namespace, so the
// function stands outside the one below.
void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << color.R << ", " << color.G << ", " << color.B << ", " << color.A << ')';
}

namespace {

constexpr Color White{1, 1, 1, 1};
// Transparent, but still white. All four channels are compared, so an entry that fades to
// transparent black does not match this and needs {0, 0, 0, 0} spelled out.
constexpr Color Gone{1, 1, 1, 0};
constexpr Color Halfblack{0, 0, 0, 0.5f};

/// The colour that one child of an entry ("" for the entry's own item) shows once its fades have settled.
struct Look {
    std::string_view Child;
    Color Shown;
};

/// One moment in the life of an entry, and how it looks then.
struct State {
    // Used only in the failure messages, so several states may share a name.
    std::string_view When;
    // May be empty, in which case the state is only waited for and looked at.
    std::function<void()> Change;
    // Not owned. The entry has to stay alive until Expect has gone through the whole table.
    const ListEntry* Entry;
    // Children that are not listed are not checked, so a row names only what its state is about.
    std::vector<Look> Looks;
    std::optional<Size> Picture = {}; ///< Of the race tiles' "ImagePanel".
};

class EntryLooksTest : public Testing::StageTest {
protected:
    // Runs each state in three steps: make the change, wait for the fades, compare. The checks are
    // of the EXPECT kind, so a wrong colour does not keep later states from running.
    void Expect(const std::vector<State>& states) {
        for (const State& state : states) {
            if (state.Change)
                state.Change();
            // Waits even when nothing was changed, since entries may still be fading in from being
            // built or from the row before.
            Run("wait 3");
            for (const auto& [child, shown] : state.Looks) {
                const Color tint = View(child.empty() ? state.Entry->Item : state.Entry->Item->GetChild(child)).Tint;
                // Allows for rounding in a fade's last step: 0.251 passes where 0.25 is due, and
                // 0.253 does not.
                const auto near = [](float a, float b) { return std::abs(a - b) < 0.002f; };
                // One check covers the four channels, so a wrong colour gives a single message
                // with both colours in full.
                EXPECT_TRUE(near(tint.R, shown.R) && near(tint.G, shown.G) && near(tint.B, shown.B) &&
                            near(tint.A, shown.A))
                    << state.When << ", " << child << ": " << testing::PrintToString(tint) << " where "
                    << testing::PrintToString(shown) << " is due";
            }
            // Sizes are compared exactly, and only for states that name one. Asking for one on an
            // entry without an "ImagePanel" child would not work.
            if (state.Picture) {
                const Runtime::ItemView picture = View(state.Entry->Item->GetChild("ImagePanel"));
                EXPECT_EQ(picture.Area.Width, state.Picture->Width) << state.When;
                EXPECT_EQ(picture.Area.Height, state.Picture->Height) << state.When;
            }
        }
    }
};

TEST_F(EntryLooksTest, ButtonsAndTogglesShowEachStateInItsOwnColours) {
    auto& button = Add<MenuElements::Label>(Templates::Button, "button_yes");
    auto& sound = Add<AudioSwitch>(Templates::AudioSwitch, "button_no");
    auto& dot = Add<MenuElements::Blob>(Templates::Blob);
    // Gives back a callable that runs later, inside Expect. It keeps a copy of the entry's address
    // because the parameter is gone by then.
    const auto select = [this](MenuElement& entry) {
        return [this, chosen = &entry] { List().SetSelection(*chosen); };
    };
    // Enabling does not simply undo disabling. The button's background ends up white, as the
    // button is still the selected entry, and the audio switch gets a blue panel back, neither its
    // red of being selected nor its faint black of being passed. "Passed" means that the selection
    // moved on to another entry.
    Expect({
        {"at rest", {}, &button, {{"", Halfblack}, {"Name", White}, {"NameFlash", Gone}, {"HoverImage", Gone}}},
        {"selected", select(button), &button, {{"HoverImage", White}, {"NameFlash", Gone}}},
        {"disabled", [&] { button.Disable(); }, &button, {{"Name", {1, 1, 1, 0.25f}}, {"Background", {0, 0, 0, 0.4f}}}},
        {"enabled", [&] { button.Enable(); }, &button, {{"Name", White}, {"Background", White}}},
        {"at rest", {}, &sound, {{"Name", {0, 0, 0, 0.6f}}}},
        {"selected", select(sound), &sound, {{"PanelBack", {0.8f, 0, 0, 1}}}},
        {"passed", select(button), &sound, {{"PanelBack", {0, 0, 0, 0.25f}}}},
        {"disabled",
         [&] { sound.Disable(); },
         &sound,
         {{"PanelBack", {1, 1, 1, 0.5f}}, {"Name", {1, 1, 1, 0.2f}}, {"Name_Flash", {1, 1, 1, 0.2f}}}},
        {"enabled",
         [&] { sound.Enable(); },
         &sound,
         {{"PanelBack", {0, 0.5f, 1, 0.75f}}, {"Name", White}, {"Name_Flash", {0, 0, 0, 0}}}},
        {"shown", select(dot), &dot, {{"Selected", {0.65f, 0, 0, 1}}, {"Unselected", Gone}}},
        {"passed", select(button), &dot, {{"Selected", Gone}, {"Unselected", White}}},
    });
}

TEST_F(EntryLooksTest, TilesGrowAndBrightenWhenSelectedAndRowsKeepTheirColours) {
    Mission& race = Game.Data.SingleRace.GetActiveRace();
    auto& tile = Add<MenuElements::Race>(Templates::RaceTile, race);
    CareerRace entry = Game.Data.CareerRaces[0];
    // Any place from 0 up makes the tile show its finished text, whose colour the table below
    // checks as well.
    entry.HumanPos = 1;
    auto& stage = Add<MenuElements::TournamentRace>(Templates::RaceTile, entry);
    auto& row = Add<MenuElements::ResultPlayer>(Templates::ResultRow, MenuElements::RiderResult{5, "Ann", "1:00.000"});
    const std::vector<Look> resting{{"", Halfblack}, {"Image", {1, 1, 1, 0.4f}}, {"Border", {1, 1, 1, 0.5f}}};
    const std::vector<Look> selected{{"", White}, {"Image", White}, {"Name", {1, 1, 1, 0.9f}}, {"Border", White}};
    // Differs from the plain race tile at rest: the border drops to 0.1 instead of 0.5, and the
    // name and the finished text stay faintly visible. Selected, the two kinds of tile share one
    // set of colours.
    const std::vector<Look> stageResting{{"", Halfblack},
                                         {"Image", {1, 1, 1, 0.4f}},
                                         {"Name", {1, 1, 1, 0.1f}},
                                         {"Border", {1, 1, 1, 0.1f}},
                                         {"FinishedText", {1, 1, 1, 0.1f}}};
    // One selection is looked at from both sides: selecting the stage tile shrinks the race tile
    // from 290 by 172 back to 218 by 138, and the row after it, with no change of its own, finds
    // the stage tile grown. The result row is never selected, so it is only checked as built.
    Expect({
        {"at rest", {}, &tile, resting, Size{218, 138}},
        {"at rest", {}, &stage, stageResting, Size{218, 138}},
        {"selected", [&] { List().SetSelection(tile); }, &tile, selected, Size{290, 172}},
        {"passed", [&] { List().SetSelection(stage); }, &tile, resting, Size{218, 138}},
        {"selected", {}, &stage, selected, Size{290, 172}},
        {"passed", [&] { List().SetSelection(tile); }, &stage, stageResting, Size{218, 138}},
        {"built",
         {},
         &row,
         {{"", Halfblack},
          {"Rank", White},
          {"Name", White},
          {"Time", White},
          {"RedArrow", {0, 0, 0, 0.8f}},
          {"Banner", {0.65234375f, 0, 0, 1}}}},
    });
}

TEST_F(EntryLooksTest, SlidersAndTheSwitchShowEachStateInItsOwnColours) {
    auto& bar = Add<MenuElements::MenuSlider>(Templates::StatBar, "", "", SliderRange{.Max = 5});
    // A colour that appears nowhere else in the test, so finding it on the slider shows that the
    // entry uses the colour it was given.
    constexpr Color chosen{0.2f, 0.4f, 0.6f, 1};
    ModeOption& opponents = Game.Data.SingleRace.Configuration->Opponents;
    auto& option = Add<MenuElements::MenuSliderItem>(Templates::OptionSlider, "", opponents, chosen);
    auto& steering = Add<MenuElements::Switch>(Templates::Switch, "Steering", "Buttons", "Tilt");
    constexpr Color grey{0.75f, 0.75f, 0.75f, 1};
    constexpr Color faintGrey{0.75f, 0.75f, 0.75f, 0.2f};
    // The option slider is disabled after the selection has moved to the bar, so enabling it
    // brings back the grey of an unselected slider and not the chosen colour. The switch's name
    // starts as translucent black but turns white once it has been disabled and enabled, so that
    // pair does not lead back to the look at rest.
    Expect({
        {"at rest", {}, &bar, {{"Slider", {0.65f, 0, 0, 1}}, {"HoverImage", Gone}}},
        {"selected", [&] { List().SetSelection(bar); }, &bar, {{"HoverImage", White}}},
        {"at rest", {}, &option, {{"Slider", grey}, {"LeftButtonInside", Gone}, {"RightButtonInside", Gone}}},
        {"selected", [&] { List().SetSelection(option); }, &option, {{"Slider", chosen}}},
        {"passed",
         [&] { List().SetSelection(bar); },
         &option,
         {{"Slider", grey}, {"LeftButtonInside", Gone}, {"RightButtonInside", Gone}}},
        {"disabled",
         [&] { option.Disable(); },
         &option,
         {{"Name", faintGrey}, {"Slider", faintGrey}, {"Settings", Gone}}},
        {"enabled", [&] { option.Enable(); }, &option, {{"Name", White}, {"Slider", grey}}},
        {"at rest", {}, &steering, {{"Name", {0, 0, 0, 0.6f}}}},
        {"disabled", [&] { steering.Disable(); }, &steering, {{"Name", {1, 1, 1, 0.25f}}}},
        {"enabled", [&] { steering.Enable(); }, &steering, {{"Name", White}}},
    });
}

} // namespace
} // namespace Korvane
