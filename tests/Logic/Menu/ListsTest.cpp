/*
 * Checks how the menu lists move a selection, place their entries and cope with entries that come
 * and go. Most tests fill a list with probes, which append a sign and their letter to one shared
 * string, so the string shows both which entries were called and in what order. The stage's own
 * list also gets its input from keys and the pointer, while lists built inside a test are moved by
 * direct calls. The last two tests cover the older list, which calls Select and Deselect where the
 * newer ones call Activate and Deactivate.
 */
#include "Logic/Menu/Elements/CircularList.h"
#include "Logic/Menu/ItemList.h"
#include "Logic/Menu/Support/ConsoleLine.h"
#include "Logic/Menu/Support/MenuLabel.h"
#include "Support/Stage.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

/// An entry of 100 by 40 that writes down what its list does to it.
class Probe final : public MenuElement {
public:
    // The letter carries the state: a capital makes an enabled probe. The fixed size makes the
    // places worked out by Format predictable whatever the template's own size is.
    Probe(SelectionList& list, std::string_view file, char name, std::string& calls)
        : MenuElement(list, file), Name(name), Calls(calls) {
        Item->SetSize({100, 40});
        Enabled = std::isupper(name);
    }

    // The braces append two characters, so activating probe A writes "+A". Each of the four hooks
    // has a sign of its own.
    void Activate() override { Calls += {'+', Name}; }
    void Deactivate() override { Calls += {'-', Name}; }
    void Select() override { Calls += {'[', Name}; }
    void Deselect() override { Calls += {']', Name}; }
    bool OffersSelect() const override { return true; }

private:
    char Name;
    // Not owned, and shared by the probes of a test so that their calls fall into one sequence.
    std::string& Calls;
};

class ListsTest : public Testing::StageTest {
protected:
    /// One probe a letter; a small letter is disabled.
    void Fill(SelectionList& list, std::string_view names, std::string_view panel = "Items") {
        for (const char name : names)
            list.Add<Probe>(OnStage().EntryPanel(panel), Templates::FakeButton.Normal, name, Calls);
    }

    // Goes by the order of the list, whichever panel an entry sits on. Positions are relative to
    // the entry's own panel, so entries on two panels may report the same place.
    std::vector<Point> Places() const {
        std::vector<Point> places;
        for (const auto& entry : List().Items)
            places.push_back(entry->Item->GetPos());
        return places;
    }

    std::string Calls;
};

// With nothing selected, both directions try the first entry and then search on their own way. In
// "aBC" that gives B going forward, while going back wraps round to C. A lone enabled entry that
// is already selected counts as nowhere to go.
TEST_F(ListsTest, MovingSkipsDisabledEntriesAndTouchesNothingWhenThereIsNowhereToGo) {
    constexpr bool Wraps = true, Stops = false, Forward = true, Back = false;
    const struct {
        const char* Entries;
        // Empty for no selection. The 9 in the last case lies beyond the list, and the move has to
        // leave it alone.
        std::optional<int> From;
        bool Wrapping, Next;
        // An empty string also means that the move has to return false.
        std::string Calls;
    } cases[] = {
        {"ABCD", 3, Wraps, Forward, "-D+A"}, {"ABCD", 3, Stops, Forward, ""}, {"AbC", 0, Wraps, Forward, "-A+C"},
        {"AbC", 0, Wraps, Back, "-A+C"},     {"aBc", 1, Wraps, Back, ""},     {"aBC", 1, Stops, Back, ""},
        {"ABC", {}, Wraps, Back, "+A"},      {"aBC", {}, Wraps, Back, "+C"},  {"aBC", {}, Wraps, Forward, "+B"},
        {"ab", {}, Wraps, Forward, ""},      {"", {}, Wraps, Forward, ""},    {"AB", 9, Stops, Forward, ""},
    };
    for (const auto& move : cases) {
        NewItemList list(OnStage());
        Fill(list, move.Entries);
        // Written directly instead of through SetSelection, so that setting up the start leaves no
        // trace in the calls.
        list.Active = move.From;
        list.Wrapping = move.Wrapping;
        EXPECT_EQ(move.Next ? list.Next() : list.Prev(), !move.Calls.empty()) << move.Entries;
        EXPECT_EQ(std::exchange(Calls, {}), move.Calls) << move.Entries;
    }
}

TEST_F(ListsTest, AHeldKeyRepeatsUnlessInputIsOffAndAStrangerClearsTheSelection) {
    Fill(List(), "ABCDEFGH");
    List().SetSelection(0);
    // Frame 0 is that of the press; each frame after it brings one report of the held key.
    std::vector<int> movedOnFrames;
    std::optional<int> selection = List().Active;
    // Stores the present selection and compares it with the one stored before, so a frame is noted
    // only if the selection changed since the last look.
    const auto note = [&](int frame) {
        if (std::exchange(selection, List().Active) != List().Active)
            movedOnFrames.push_back(frame);
    };
    Run("hold QVK_DOWN");
    note(0);
    for (int frame = 1; frame <= 20; ++frame) {
        Frames(1);
        note(frame);
    }
    Run("release QVK_DOWN");
    Frames(20);
    note(21);
    // The press moves at once, the first repeat comes 15 frames later and the next one 3 after
    // that. Another would be due at 21, but the key is up by then and the 20 further frames bring
    // no move.
    EXPECT_THAT(movedOnFrames, ElementsAre(0, 15, 18));

    // Three moves have brought the selection to D, the entry at index 3. With input off the tap
    // must leave it there, or selecting D below would write "-C+D".
    List().EnableInput = false;
    Run("tap QVK_UP");
    Calls.clear();
    List().SetSelection(*List().Items[3]);
    // X is built for this list but never added to it. Selecting D again wrote nothing, so the only
    // call is D's deactivation, and X itself is not activated.
    List().SetSelection(Probe(List(), Templates::FakeButton.Normal, 'X', Calls));
    EXPECT_EQ(Calls, "-D");
    EXPECT_EQ(List().GetSelection(), nullptr);
}

TEST_F(ListsTest, EachPanelIsStackedFromTheOffsetAndEntriesFlyInOneAfterAnother) {
    Fill(List(), "ABC");
    Fill(List(), "DE", "BackButton");
    // Each entry moves on by its size plus the gap in x and by the gap alone in y: 10, 113, 216
    // and 5, 6, 7. The second panel starts again from the offset. A range from -2 to 99 reaches
    // past both ends of the five entries and is cut to them.
    List().Format({.Direction = ALIGN_WE, .Offset = {10, 5}, .Gap = {3, 1}, .Start = -2, .End = 99});
    EXPECT_THAT(Places(), ElementsAre(Point{10, 5}, Point{113, 6}, Point{216, 7}, Point{10, 5}, Point{113, 6}));

    // Start is included and End is not, so only B and C move. They are stacked from zero, C at 40
    // + 30 = 70. After 9 frames B is on its way and C has not yet left, which shows the delay
    // between them.
    List().FormatTween({.Gap = {0, 30}, .Start = 1, .End = 3});
    Frames(9);
    EXPECT_NE(Places()[1], (Point{113, 6}));
    EXPECT_EQ(Places()[2], (Point{216, 7}));
    Run("wait 1.1");
    EXPECT_THAT(Places(), ElementsAre(Point{10, 5}, Point{0, 0}, Point{0, 70}, Point{10, 5}, Point{113, 6}));
}

TEST_F(ListsTest, AnEntryMayRemoveItselfFromInsideItsOwnAction) {
    auto& button = Add<MenuElements::Label>(Templates::Button, "button_yes");
    // The hook still writes to the button after the list has dropped it, and then clears itself
    // while running. Nothing it captured is read after that.
    button.OnReleased = [&] {
        List().DelItem(button);
        button.OnReleased = nullptr;
    };
    Click("Yes");
    Click("Yes");
    Run("tap QVK_RETURN");
    EXPECT_EQ(List().Count(), 0);
}

TEST_F(ListsTest, TheCircularListCountsOnPastItsEndsAndTellsItsFormatters) {
    MenuElements::CircularList list(OnStage());
    EXPECT_FALSE(list.Next());
    std::vector<int> offsets;
    list.AddItem(Panel(), std::make_shared<Probe>(list, Templates::FakeButton.Normal, 'A', Calls),
                 [&](const ItemRef&, const ItemRef&, int, int offset) { offsets.push_back(offset); });
    Fill(list, "bC");
    // The entries are A, b and C, so the offsets go 0, 2, 3 forward and 2, 0, -1 back. Offset 3 is
    // A again, one round further on, and -1 is C before the start. The leading 0 in the expected
    // list was reported before the first move.
    for (const bool forward : {true, true, true, false, false, false})
        forward ? list.Next() : list.Prev();
    EXPECT_THAT(offsets, ElementsAre(0, 0, 2, 3, 2, 0, -1));
    EXPECT_EQ(Calls, "+A-A+C-C+A-A+C-C+A-A+C");
}

TEST_F(ListsTest, TheOlderListHighlightsAndHandsOutIds) {
    ItemList list(Engine);
    list.Next();
    EXPECT_EQ(list.GetSelectedID(), "");
    for (const char name : {'A', 'b', 'C'})
        list.AddItem(std::make_shared<Probe>(List(), Templates::FakeButton.Normal, name, Calls), std::string(1, name));
    // The older list stands on its first entry from the start without having selected it, so this
    // move writes "]A" before "[C" and skips b.
    list.Next();
    EXPECT_EQ(list.GetSelectedID(), "C");
    // C is already selected, so the call returns false and writes nothing.
    EXPECT_FALSE(list.SetSelection(*list.Items[2]));
    EXPECT_TRUE(list.SetSelection(*list.Items[0]));
    list.Prev();
    EXPECT_EQ(Calls, "]A[C]C[A]A[C");
    // These indices count from 1, unlike those of Items.
    EXPECT_EQ(list.GetMenuItemIndex(list.Items[0]->Item), 1);
}

TEST_F(ListsTest, TheOlderEntriesAttachThemselvesAndGoWhenReplaced) {
    constexpr std::string_view File = "Elements\\MenuLabel_template.qvMenu";
    ItemList list(Engine);
    list.AddItem(std::make_shared<ConsoleLine>(Panel(), File, "button_yes"));
    auto& label = list.AddItem(std::make_shared<MenuLabel>(Engine, Panel(), File, "button_no"));
    list.Format({.Direction = Alignment{}, .Gap = {0, 40}});
    EXPECT_EQ(label.Item->GetPos(), (Point{0, 40}));
    // The console line shows its text as given, whereas the label looks its text up and shows "No"
    // for "button_no".
    EXPECT_TRUE(Shows("button_yes") && Shows("No"));
    // The label is not enabled until further down, and a disabled entry cannot be selected.
    EXPECT_FALSE(list.SetSelection(label));

    // The tint is read with no frame in between, so the call has to set the colour at once.
    // Disabled gives half black, enabled gives orange.
    label.Activate(true);
    EXPECT_EQ(View(label.Item).Tint, Colors::Halfblack);
    label.Enabled = true;
    label.Activate(true);
    EXPECT_EQ(View(label.Item).Tint, Colors::SelectDarkOrange);

    list.SetItem(0, std::make_shared<ConsoleLine>(Panel(), File, "later"));
    list.DelItem(1);
    // There is no entry 7, and the call has to leave the list as it is.
    list.DelItem(7);
    EXPECT_FALSE(Shows("button_yes") || Shows("No"));
    EXPECT_TRUE(Shows("later"));
}

} // namespace
} // namespace Korvane
