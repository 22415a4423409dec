#pragma once

#include "Logic/Menu/Elements/Label.h"
#include "Logic/Menu/Elements/NewItemList.h"
#include "Logic/Menu/Templates.h"
#include "Logic/Screens/BasicScreen.h"

namespace Korvane {

enum class TitleStrip {
    None,
    Own,           ///< The title slides in, and the layout's own text flashes.
    AfterPrevious, ///< The title slides in, and that of the previous screen flashes.
};

enum class ListKeys { UpDown, LeftRight };

struct FrameOptions {
    TitleStrip Title = TitleStrip::AfterPrevious;
    ListKeys Keys = ListKeys::UpDown;
    Hiding Exit = Hiding::AtOnce;
    bool SizesMain = false;   ///< "Main" takes the size of the screen.
    bool FillsScreen = false; ///< "SafeFrame" does, and leaves no margin.
};

/// The staircase in which the entries of the panel "Items" come to rest.
struct FlyInOptions {
    float ButtonOffset = 14; ///< Each entry lies so much further left than the one above.
    float ButtonSpace = 30;
    float PanelAlignY = 0.32f;
    Point Offset; ///< Of the first entry.
};

/// The frame of nearly every screen: a safe frame, a title, one list of entries, and select keys that work it.
class FrameScreen : public BasicScreen {
public:
    NewItemList Items;
    const ItemRef SafeFrame = Child("SafeFrame");

protected:
    FrameScreen(ScreenContext& context, const ScreenClass& screenClass, const ScreenClass* previous,
                const FrameOptions& options = {});

    /// Releases the selected entry, or `DefaultButton` when that has no action.
    virtual void OnSelectKey();
    /// Lets the horizontal keys, which repeat, work the selected entry.
    void PassSidewaysKeysToSelection();

    /// Sets the two background strips moving, unless the device is slow.
    void ScrollBackground();
    void ScrollBackgroundOnAnyDevice();

    /// A panel for entries, emptied the first time it is asked for.
    ItemRef EntryPanel(std::string_view name);
    /// The template's file for this size of screen.
    std::string_view GetFile(EntryTemplate entry) const { return Context.IsSmallScreen() ? entry.Small : entry.Normal; }

    /// Adds any kind of entry to `Items`.
    template <class Entry, class... Arguments>
    Entry& Add(std::string_view panel, EntryTemplate entry, Arguments&&... arguments) {
        Items.Panel = EntryPanel(panel);
        return Items.Add<Entry>(Items.Panel, GetFile(entry), std::forward<Arguments>(arguments)...);
    }
    MenuElements::Label& AddButton(std::string_view key, Action action, std::string_view panel = "Items",
                                   EntryTemplate entry = Templates::Button);
    MenuElements::Label& AddButton(std::string_view key, const ScreenClass& target);
    MenuElements::Label& AddProceedButton(std::string_view key, Action action);
    /// The back keys do what the button does.
    MenuElements::Label& AddBackButton(Action action, EntryTemplate entry = Templates::Back);
    MenuElements::Label& AddBackButton(const ScreenClass& target, EntryTemplate entry = Templates::Back);
    /// The sound switch, in the panel "AudioButton".
    MenuElement& AddAudioSwitch();

    /// Flies in the entries of "Items", "BackButton" and "ProceedButton", each group in its usual way.
    void FlyIn(const FlyInOptions& options = {});
    /// Flies in the entries of one panel, which stand together in the list.
    void FlyIn(std::string_view panel, Placement from, Placement to, Point gap = {});
    /// Flies in the entries of one panel from the left, as a staircase.
    void FlyInStaircase(std::string_view panel, const FlyInOptions& options);

    const MenuElement* DefaultButton = nullptr;

private:
    void ShowTitle(TitleStrip strip);

    std::map<std::string, ItemRef, std::less<>> EntryPanels;
};

} // namespace Korvane
