#include "Runtime/Layout/LayoutRuntime.h"

#include "Host/HostError.h"
#include "Runtime/Files/NativeFileSystem.h"
#include "Runtime/Layout/Curves.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Korvane::Runtime {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr Color White;
// Differs from the default white in its alpha alone, so fading between the two changes nothing but
// opacity.
constexpr Color Invisible{1, 1, 1, 0};

struct Surroundings final : SettingsService, TextService, ConsoleService {
    void Var(std::string_view, std::string_view) override {}
    // Any name other than VirtualRTx gives 500, the height.
    std::string GetVar(std::string_view name) const override { return name == "VirtualRTx" ? "1000" : "500"; }
    void ConfigLoad(std::string_view) override {}
    bool ConfigSave() override { return true; }
    void SetLanguage(std::string_view) override {}
    // The brackets tell a translated key from literal text, as in "<hi!>".
    std::string Translate(std::string_view key) const override { return '<' + std::string(key) + '>'; }
    void LoadFonts(std::string_view) override {}
    void Print(std::string_view text) override { Printed += text; }
    void MessageBox(std::string_view, std::string_view) override {}
    void StackTrace() override {}
    void TXTConsole(std::string_view) override {}
    void RTFConsole(std::string_view) override {}
    void ExecuteCommand(std::string_view) override {}

    std::string Printed;
};

class LayoutRuntimeTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view xml) { Folder.Write("Menu/" + name + ".qvMenu", xml); }

    ItemRef Push(const std::string& name, const std::string& items) {
        Write(name, "<Layout>" + items + "</Layout>");
        return Layouts.PushMenu(name);
    }

    /// A screen with one button in its top left corner.
    ItemRef PushButtonScreen(const std::string& name) {
        const ItemRef root = Push(name, R"(<Panel name="Main"><Panel name="Button" size="100 100"/></Panel>)");
        Record(root->GetChild("Button"), name);
        return root;
    }

    void Record(const ItemRef& item, const std::string& name) {
        // The name is copied, because the handler is called long after this function has returned.
        item->SetClickedFunc([=, this](Point) { Events.push_back("press " + name); });
        item->SetReleasedFunc([=, this](Point) { Events.push_back("release " + name); });
    }

    std::vector<std::string> Click(Point point) {
        Layouts.MovePointer(point);
        Layouts.PressPointer();
        Layouts.ReleasePointer();
        // Also returns whatever was recorded since the last click, such as a turn of the wheel in
        // between.
        return std::exchange(Events, {});
    }

    ItemView View(std::string_view name) { return Layouts.Inspect(Layouts.FindItem(name)); }

    Testing::TempFolder Folder;
    NativeFileSystem Files{Folder.Path};
    Surroundings Host;
    // Built from the folder's files and from Host, once for each of the three services, so it is
    // declared after them and destroyed before them.
    LayoutRuntime Layouts{Files, Host, Host, Host};
    std::vector<std::string> Events;
};

TEST_F(LayoutRuntimeTest, PlacesItemsByAnchorsSharesAndContent) {
    Write("Line", R"(<Layout size="100% 20"/>)");
    const ItemRef root = Push("Screen", R"(
        <Panel name="Box" size="50%-100 200" anchor="bottom-right" at="-10 0">
          <Panel name="Tab" size="40 50%" anchor="top" pivot="bottom"/>
          <Panel name="Turned" size="100 20" anchor="center" rotation="90"/>
          <Panel name="Lines" size="100% content" anchor="bottom-left"/>
        </Panel>)");
    const ItemRef lines = root->GetChild("Lines");
    lines->AddItem("Line.qvMenu");
    const ItemRef last = lines->AddItem("Line.qvMenu");
    last->SetPos({0, 20});
    lines->SetPos({0, -5});

    // The width is 50% of 1000 less 100, so 400. From the bottom right corner, 1000 - 400 - 10
    // gives 590 and 500 - 200 gives 300.
    EXPECT_EQ(View("Box").Area, (Rect{590, 300, 400, 200}));
    // The pivot puts the tab's bottom on the box's top edge at 300; being 50% of 200 high, it
    // starts at 200. Its middle is at 590 + 200, hence 770 for the left.
    EXPECT_EQ(View("Tab").Area, (Rect{770, 200, 40, 100}));
    // Turned by 90 degrees, the 100 by 20 panel stands 100 high around the box's middle at 400.
    EXPECT_NEAR(View("Turned").Area.Top, 350, 0.01);
    EXPECT_EQ(last->GetSize(), (Size{400, 20}));
    // Two lines make the content 40 high, so it begins at 460, or 455 after the move by -5. The
    // second line lies 20 below that.
    EXPECT_EQ(Layouts.Inspect(last).Area, (Rect{590, 475, 400, 20}));
}

TEST_F(LayoutRuntimeTest, EachAnchorNamePutsThatPointOfTheItemOnThatPointOfItsParent) {
    const std::tuple<std::string, float, float> anchors[] = {
        {"top-left", 0, 0},          {"top", 0.5f, 0},       {"top-right", 1, 0},
        {"left", 0, 0.5f},           {"center", 0.5f, 0.5f}, {"right", 1, 0.5f},
        {"bottom-left", 0, 1},       {"bottom", 0.5f, 1},    {"bottom-right", 1, 1},
        {"0.25 0.75", 0.25f, 0.75f},
    };
    std::string items = R"(<Panel name="unanchored" size="20 10"/>)";
    for (const auto& [name, x, y] : anchors) {
        items += "<Panel name='" + name + "' size='20 10' anchor='" + name + "'/>";
        // Here the anchor stays in the middle and only the pivot varies; the items above leave the
        // pivot out and so use the anchor's point.
        items += "<Panel name='pivot " + name + "' size='20 10' anchor='center' pivot='" + name + "'/>";
    }
    Push("Screen", "<Panel at='100 50' size='200 100'>" + items + "</Panel>");

    EXPECT_EQ(View("unanchored").Area, (Rect{100, 50, 20, 10}));
    for (const auto& [name, x, y] : anchors) {
        // For "right", x is 1 and y is 0.5: 100 + 180 = 280 and 50 + 45 = 95.
        EXPECT_EQ(View(name).Area, (Rect{100 + (200 - 20) * x, 50 + (100 - 10) * y, 20, 10})) << name;
        // The parent's middle is at 200, 100, so "right" gives 200 - 20 = 180 and 100 - 5 = 95.
        EXPECT_EQ(View("pivot " + name).Area, (Rect{200 - 20 * x, 100 - 10 * y, 20, 10})) << name;
    }
}

TEST_F(LayoutRuntimeTest, FragmentsTakeParametersSlotsAndStyles) {
    Write("Theme",
          R"(<Theme><Color name="red" value="#ff0000"/><Style name="big" font="Big" tint="red/0.5"/></Theme>)");
    Write("Frame", R"(<Fragment title="" end="!"><Slot name="first"/><Text key="{title}{end}"/><Slot/></Fragment>)");
    Push("Screen", R"(<Include file="Frame.qvMenu" title="hi">
                        <Text name="Last" font="Own" style="big" text="last"/><Text slot="first" text="first"/>
                      </Include>)");

    // The slots decide the order, not the include: "last" is written first but goes to the unnamed
    // slot at the end. The parameter "end" is not passed and keeps its default "!".
    EXPECT_THAT(Layouts.VisibleTexts(), ElementsAre("first", "<hi!>", "last"));
    // An attribute of the item itself wins over its style, even when it stands before it.
    EXPECT_EQ(View("Last").Font, "Own");
    EXPECT_EQ(View("Last").Tint, (Color{1, 0, 0, 0.5f}));
}

TEST_F(LayoutRuntimeTest, MistakesNameTheirFileAndPlace) {
    Write("Loop", R"(<Fragment><Include file="Loop.qvMenu"/></Fragment>)");
    Write("Empty", "<Fragment/>");
    const std::pair<std::string, std::string> cases[] = {
        {"\n<Panel>", "Bad.qvMenu, line 2"},
        {"\n\n<Panel sise='1 1'/>", "Bad.qvMenu, line 3: \"sise\""},
        {"<Panel fill='mauve'/>", "\"mauve\" is not a colour"},
        {"<Panel size='12'/>", "two values"},
        {"<Button/>", "expected <Panel>"},
        {"<Include file='Gone.qvMenu'/>", "Gone.qvMenu is missing"},
        {"<Include file='Loop.qvMenu'/>", "include itself"},
        {"<Include file='Empty.qvMenu' title='x'/>", "no parameter \"title\""},
        {"<Include file='Empty.qvMenu'><Panel/></Include>", "no slot"},
    };
    // Each case is pushed under the same name without a refresh, so a layout that failed must not
    // be remembered.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Push("Bad", mistake.first); }, ThrowsMessage<HostError>(HasSubstr(mistake.second)));
    // None of the failed pushes may leave a menu on the stack.
    EXPECT_EQ(Layouts.StackDepth(), 0u);
    EXPECT_THAT([&] { Push("Good", "")->GetChild("Main"); },
                ThrowsMessage<HostError>(AllOf(HasSubstr("Good.qvMenu"), HasSubstr("Main"))));
}

TEST_F(LayoutRuntimeTest, FragmentsAndStylesThatDoubleAtEachStepAreMistakes) {
    // Double1 stands for two of Double2, and so on, which would come to 32767 panels from sixteen
    // tiny files. No fragment includes itself, so a check for loops alone would not stop it.
    for (int step = 1; step <= 15; step++) {
        const std::string next = "<Include file='Double" + std::to_string(step + 1) + ".qvMenu'/>";
        Write("Double" + std::to_string(step), "<Fragment><Panel/>" + next + next + "</Fragment>");
    }
    Write("Double16", "<Fragment/>");
    EXPECT_THAT([&] { Push("Doubling", "<Include file='Double1.qvMenu'/>"); },
                ThrowsMessage<HostError>(HasSubstr("are fragments included too often?")));

    std::string styles = "<Style name='s0' font='Big'/>";
    // Attributes double at each step, so s10 is the first past the bound with 1024.
    for (int step = 1; step <= 14; step++)
        styles += "<Style name='s" + std::to_string(step) + "' style='s" + std::to_string(step - 1) + " s" +
                  std::to_string(step - 1) + "'/>";
    Write("Theme", "<Theme>" + styles + "</Theme>");
    // A broken theme is reported on the console here, whereas pushing a broken layout throws.
    Layouts.MenuRefresh();
    EXPECT_THAT(Host.Printed, AllOf(HasSubstr("Theme.qvMenu, line 1"), HasSubstr("more than 1000 attributes")));
}

TEST_F(LayoutRuntimeTest, ReloadingKeepsALayoutThatIsNowBroken) {
    Push("Kept", "<Text text='old'/>");
    Push("Changed", "<Text text='before'/>");
    Write("Kept", "<Layout>");
    Write("Changed", "<Layout><Text text='after'/></Layout>");
    Layouts.MenuRefresh();
    Layouts.PushMenu("Kept");
    Layouts.PushMenu("Changed");

    // The two screens already up keep their items. Of the two pushed after the refresh, "Kept"
    // falls back on its last good layout and "Changed" shows the new one.
    EXPECT_THAT(Layouts.VisibleTexts(), ElementsAre("old", "before", "old", "after"));
    EXPECT_THAT(Host.Printed, HasSubstr("Kept.qvMenu, line 1"));
}

TEST_F(LayoutRuntimeTest, ExemptItemsIgnoreTheirEntryButFadeWithTheScreen) {
    Write("Entry", R"(<Layout><Panel name="Plate"><Text name="Name" text="Go" tinted="false"/></Panel></Layout>)");
    const ItemRef main = Push("Screen", R"(<Panel name="Main"/>)")->GetChild("Main");
    // Tints the whole entry half-transparent black; the text marked tinted="false" is to ignore
    // this.
    main->AddItem("Entry.qvMenu")->SetColorImmediate({0, 0, 0, 0.5f});
    main->SetColorFade(FadeMode::Steady, 1);
    main->SetColor(Invisible);
    Layouts.Advance(0.5);

    // Half a second at a rate of 1 brings the screen to 0.5. The plate multiplies that by its
    // entry's 0.5, while the name below has the screen's 0.5 alone.
    EXPECT_EQ(View("Plate").Tint, (Color{0, 0, 0, 0.25f}));
    EXPECT_EQ(View("Name").Tint, (Color{1, 1, 1, 0.5f}));
    Layouts.Advance(0.5);
    EXPECT_THAT(Layouts.VisibleTexts(), IsEmpty());
}

TEST_F(LayoutRuntimeTest, ShowsOverlaysThenMenusThenTheConsoleAndNothingOutOfSight) {
    for (const std::string name : {"Hud", "Lasting", "Console"})
        Write(name, "<Layout><Text text='" + name + "'/></Layout>");
    // Created first yet shown last, and not before ShowConsole, so the order comes from the kind
    // of layer and not from creation.
    Layouts.CreateConsole("Console.qvMenu");
    // Both texts start exactly on an edge, at 1000 on a screen 1000 wide and at 10 in a clipping
    // panel 10 wide, which already counts as out of sight.
    Push("Screen", R"(<Text text="Menu"/><Text text="off" at="1000 0"/>
                      <Panel size="10 10" clip="true"><Text text="clipped" at="10 0"/></Panel>)");
    Layouts.CreateHud("Hud.qvMenu");
    // The true lets this overlay survive DropSceneOverlays below.
    Layouts.CreateHud("Lasting.qvMenu", true);
    EXPECT_THAT(Layouts.VisibleTexts(), ElementsAre("Hud", "Lasting", "Menu"));

    Layouts.ShowConsole(true);
    Layouts.DropSceneOverlays();
    // A name that is not on the stack pops nothing.
    Layouts.PopMenu("NotThere");
    EXPECT_THAT(Layouts.VisibleTexts(), ElementsAre("Lasting", "Menu", "Console"));
}

TEST_F(LayoutRuntimeTest, FadesPulsesAndAnimationsShareOneColour) {
    const ItemRef item = Push("Screen", "");
    const auto alphaAfter = [&](double seconds) {
        Layouts.Advance(seconds);
        return Layouts.Inspect(item).Tint.A;
    };

    item->SetColor(Invisible);
    item->SetColorFade(FadeMode::Steady, 1);
    EXPECT_FLOAT_EQ(alphaAfter(0.25), 0.75f) << "a rate given after the fade applies to it";

    // The key with None sets the starting colour at once. The 2 is a rate, so the sine takes half
    // a second and is halfway, at 0.5, after 0.25.
    item->SetColorData(Invisible, {2, Interpolation::None});
    item->SetColorData(White, {2, Interpolation::Sine});
    item->SetColor(White);
    EXPECT_NEAR(alphaAfter(0.25), 0.5f, 1e-5) << "a fade to the same colour leaves the animation alone";
    EXPECT_EQ(alphaAfter(0.25), 1);

    item->SetColorData({1, 1, 1, 0.1f}, {1, Interpolation::FullSine, true});
    item->SetColor({1, 1, 1, 0.75f});
    // The looping wave swings between the faded colour and 0.1 once a second. After 3 whole rounds
    // it is back at 0.75, and half a round later at 0.1.
    EXPECT_FLOAT_EQ(alphaAfter(3), 0.75f);
    EXPECT_FLOAT_EQ(alphaAfter(0.5), 0.1f);
    // Ends both the fade and the loop, so the alpha is still 0 a second later.
    item->SetColorImmediate(Invisible);
    EXPECT_EQ(alphaAfter(1), 0);
}

TEST_F(LayoutRuntimeTest, MovesLoopWaitAndEndExactly) {
    const ItemRef item = Push("Screen", "");
    item->SetPosData({-1000, 0}, {3.5f, Interpolation::None});
    item->SetPosData({0, 0}, {0.02f, Interpolation::Linear, true});
    // At a rate of 0.02 one pass takes 50 seconds. After 75 the loop is halfway through its second
    // pass, between -1000 and 0.
    Layouts.Advance(75);
    EXPECT_NEAR(item->GetPos().X, -500, 0.01);

    // Also stops the loop, or the item would not be at 7 when the tween's delay ends.
    item->SetPos({7, 0});
    item->SetPosDataTween({.Item = {1, 0}, .Parent = {0.5f, 0}},
                          {.Delay = 0.5f, .Curve = EASE_OUT_ELASTIC, .Amplitude = 5, .Period = 9});
    Layouts.Advance(0.5);
    EXPECT_EQ(Layouts.Inspect(item).Area.Left, 7);
    Layouts.Advance(1);
    // The item is as wide as the screen. Its right edge goes to the middle of its parent, so its
    // left ends at 500 - 1000, exactly and without a remainder from the elastic curve.
    EXPECT_EQ(Layouts.Inspect(item).Area.Left, -500);
}

TEST(CurvesTest, EveryEasingRunsFromStartToEndWithoutAJump) {
    // Relies on the easings being numbered without gaps, with the custom curve last; one added
    // after it would not be tested.
    for (int curve = EASE_LINEAR; curve <= EASE_CUSTOM_BEZIER; ++curve) {
        const Tween tween{
            .Curve = Easing(curve), .Amplitude = 5, .Period = 9, .FirstControl = {0.4f, 0}, .SecondControl = {0.6f, 1}};
        EXPECT_NEAR(Progress(tween, 1e-7), 0, 1e-3) << curve;
        EXPECT_NEAR(Progress(tween, 1 - 1e-7), 1, 1e-3) << curve;
        // The bound of 0.11 for each 200th leaves room for the steep curves but not for a break
        // between two pieces of one.
        for (int step = 0; step < 200; ++step)
            ASSERT_NEAR(Progress(tween, step / 200.0), Progress(tween, (step + 1) / 200.0), 0.11) << curve;
    }
    EXPECT_FLOAT_EQ(Progress(Tween{.Curve = EASE_IN_CUBIC}, 0.5), 0.125f);
    // On the second of the bounce's arcs: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75.
    EXPECT_FLOAT_EQ(Progress(Tween{.Curve = EASE_OUT_BOUNCE}, 0.5), 0.765625f);
    // An elastic curve is meant to shoot past its goal, so progress must not be clamped to 1.
    EXPECT_GT(Progress(Tween{.Curve = EASE_OUT_ELASTIC, .Amplitude = 2, .Period = 2}, 0.3), 1.05f);
}

TEST_F(LayoutRuntimeTest, OnlyTheTopmostMenuThatShowsGetsThePointer) {
    Write("Hud", R"(<Layout size="300 100"/>)");
    Record(Layouts.CreateHud("Hud.qvMenu")->GetRootPanel(), "Hud");
    const ItemRef pause = PushButtonScreen("Pause");
    Record(Push("Dialog", R"(<Panel name="Yes" size="50 50" at="500 0"/>)")->GetChild("Yes"), "Yes");
    // The dialog has nothing at this point, yet neither the menu under it nor the overlay gets the
    // click.
    EXPECT_THAT(Click({10, 10}), IsEmpty());

    Layouts.PopMenu("Dialog");
    EXPECT_THAT(Click({10, 10}), ElementsAre("press Pause", "release Pause"));
    // Beside the button but within the overlay, which is 300 wide; the menu still keeps the click
    // from it.
    EXPECT_THAT(Click({200, 10}), IsEmpty());

    // No Advance follows, so a menu told to vanish must let go of the pointer without waiting for
    // time to pass.
    pause->GetChild("Main")->SetColor(Invisible);
    EXPECT_THAT(Click({10, 10}), ElementsAre("press Hud", "release Hud"));
}

TEST_F(LayoutRuntimeTest, EventsRiseToTheNearestHandlerAndToWatchers) {
    const ItemRef root = Push("Screen", R"(
        <Panel name="Strip" size="10 10" at="100 0" pointer="watch">
          <Panel name="Tile" size="50 50" at="100 0"/>
          <Panel size="50 50" at="200 0" fill="#ffffff"/>
        </Panel>
        <Panel fill="#000000/0.1"/>)");
    Record(root, "Root");
    Record(root->GetChild("Strip"), "Strip");
    const ItemRef tile = root->GetChild("Tile");
    tile->SetClickedFunc([&](Point within) { Events.push_back("tile at " + ToText(within.X)); });
    tile->SetActivateFunc([&] { Events.push_back("enter"); });
    tile->SetDeactivateFunc([&] { Events.push_back("leave"); });
    root->SetScrollFunc([&](float wheel) { Events.push_back("wheel " + ToText(wheel)); });

    // 215 less the strip's 100 and the tile's 100 is 15. The tile handles the press, yet the strip
    // hears of it because it watches; the root does not.
    EXPECT_THAT(Click({215, 20}), ElementsAre("enter", "tile at 15", "press Strip", "release Strip"));
    Layouts.ScrollPointer(120);
    // The wheel was turned over the tile, which has no handler for it, so it rose to the root. The
    // plain panel has no handlers at all, and its press goes to the strip.
    EXPECT_THAT(Click({310, 20}), ElementsAre("wheel 120", "leave", "press Strip", "release Strip"));
    EXPECT_THAT(Click({600, 20}), ElementsAre("press Root", "release Root"));
}

TEST_F(LayoutRuntimeTest, AHandlerMayReplaceItsScreenWhichThenLeavesNothingBehind) {
    {
        const ItemRef button = PushButtonScreen("First")->GetChild("Button");
        // The handler holds the button that holds the handler. Such a ring would keep the screen
        // alive unless it is broken when the screen goes.
        button->SetClickedFunc([this, button, next = std::string("Second")](Point) {
            // Replaces the handler while it is running. Its captures, button and next, are used
            // further down, so the runtime must keep the old function until it returns.
            button->SetClickedFunc([button](Point) {});
            Layouts.ClearMenuStack();
            // Closes a new ring on an item that has already left the screen, which must not keep
            // it alive either.
            button->SetActivateFunc([button] {});
            PushButtonScreen(next);
        });
    }
    // Taken after the block has dropped its own reference. Both screens have the same shape, so an
    // equal count later means that nothing of the first is left.
    const std::size_t oneScreen = Layouts.ItemCount();

    EXPECT_THAT(Click({10, 10}), IsEmpty()) << "the press must not release the next screen's button";
    EXPECT_EQ(Layouts.ItemCount(), oneScreen);
    EXPECT_THAT(Click({10, 10}), ElementsAre("press Second", "release Second"));
}

} // namespace
} // namespace Korvane::Runtime
