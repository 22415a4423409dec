/*
 * Provides the screens for starting a game, multiplayer and upgrades, on a shared base that picks
 * button looks by screen size and supplies the fly-in moves. StartGame fills itself in its
 * constructor. The others only name the screen above them there, and add their entries later, when
 * Fill runs. Going back leads to that fixed parent and not to the screen that was open before.
 */
#include "Logic/Extras/ExtraScreenClasses.h"
#include "Logic/Extras/OlderTitle.h"
#include "Logic/Screens/FrameScreen.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

/// A plain frame of the start-game and multiplayer branch. Entries that have no screen behind them do nothing.
class Shell : public FrameScreen {
protected:
    Shell(ScreenContext& context, const ScreenClass& screenClass, const ScreenClass* previous)
        : FrameScreen(context, screenClass, previous, {.Title = TitleStrip::None, .Exit = Hiding::ByFade}) {}

    // The action keeps a reference to the target, so pass only screen classes that live as long as
    // the program, as the constants in Screens do.
    Action Opening(const ScreenClass& target) {
        return [this, &target] { Goto(target); };
    }
    // The look depends on Small, which is set before the body of a derived constructor runs, so
    // entries can be added there.
    MenuElement& AddEntry(std::string_view key, Action action = {}, std::string_view panel = "Items") {
        return AddButton(key, std::move(action), panel, {Small ? Templates::Button.Small : Templates::Button.Normal});
    }

    /// These screens show no title of their own.
    void EmptyTitle() {
        const ItemRef title = Child("NameMenu");
        title->Clear();
        title->SetText("");
    }
    void FlyInFromTheRight(std::string_view panel) {
        // The panel starts with its left corner on the parent's right corner, pushed out further
        // by the safe frame, and ends with both right corners together.
        FlyIn(panel, {Context.SafeFrameOffsetX, 0, Anchors::BottomLeft, Anchors::BottomRight},
              {0, 0, Anchors::BottomRight, Anchors::BottomRight});
    }
    /// The title and the back entry come from the right, and the others from the left.
    void Arrange() {
        SlideTitleIn(Child("NameMenu"));
        FlyInStaircase("Items", {.ButtonSpace = Small ? 40.0f : 30.0f});
        FlyInFromTheRight("BackButton");
    }

    // Read once per screen, so button looks and spacing agree for as long as the screen lives.
    const bool Small = Engine.Options.ScreenSize == Resolutions::IPhone;
};

class StartGame final : public Shell {
public:
    StartGame(ScreenContext& context, const ScreenClass* previous) : Shell(context, Screens::StartGame, previous) {
        EmptyTitle();
        Items.SetSelection(AddEntry("menu_singleplayer", Opening(Screens::GameModeSelect)));
        // The entry carries its action but is disabled at once, so it is shown as part of the menu
        // without being open for use.
        AddEntry("menu_multiplayer", Opening(Screens::MultiPlayer)).Disable();
        AddButton("menu_back", Opening(Screens::MainMenu), "BackButton", Templates::Back.AtAnySize());
        if (Small)
            Arrange();
        else
            FlyIn({.ButtonOffset = 9});
        OnKeys(MenuSystem.Keys.BackButtons, Opening(Screens::MainMenu));
    }
};

/// A shell that stays empty for its first frame.
class LateShell : public Shell {
public:
    /// Opens the screen above, as if from nowhere, and hides nothing.
    void Back() { Context.Open(Above); }

protected:
    // The screen above must outlive this one, since only a reference to it is kept.
    LateShell(ScreenContext& context, const ScreenClass& screenClass, const ScreenClass* previous,
              const ScreenClass& above)
        : Shell(context, screenClass, previous), Above(above) {
        ShowWithEasedFade();
        ShowDirt();
        // Fill can't be called directly here: during this constructor the derived part does not
        // exist yet, and the call would hit a pure virtual function. By the time the delayed call
        // comes, the object is complete.
        Later([this] { Fill(); });
    }

    // Adds the entries and arranges them. Arrange and similar calls belong after the entries,
    // since they lay out what is already there.
    virtual void Fill() = 0;
    void AddBackEntry() { AddEntry("menu_back", Opening(Above), "BackButton"); }
    // Separate from AddBackEntry, so a screen can have the entry without the keys, as ServerList
    // does.
    void ListenToBackKeys() { OnKeys(MenuSystem.Keys.BackButtons, Opening(Above)); }

    const ScreenClass& Above;
};

class MultiPlayer final : public LateShell {
public:
    MultiPlayer(ScreenContext& context, const ScreenClass* previous)
        : LateShell(context, Screens::MultiPlayer, previous, Screens::StartGame) {}

private:
    void Fill() override {
        EmptyTitle();
        Items.SetSelection(AddEntry("SERVER LIST", Opening(Screens::ServerList)));
        AddEntry("HOST", Opening(Screens::Lobby));
        AddBackEntry();
        Arrange();
        ListenToBackKeys();
    }
};

/// Only its back entry leaves it.
class ServerList final : public LateShell {
public:
    ServerList(ScreenContext& context, const ScreenClass* previous)
        : LateShell(context, Screens::ServerList, previous, Screens::MultiPlayer) {}

private:
    void Fill() override {
        EmptyTitle();
        // Disabled, so the selection goes to the next entry instead.
        AddEntry("JOIN", Opening(Screens::MultiPlayer)).Disable();
        Items.SetSelection(AddEntry("REFRESH"));
        AddBackEntry();
        Arrange();
    }
};

class Lobby final : public LateShell {
public:
    Lobby(ScreenContext& context, const ScreenClass* previous)
        : LateShell(context, Screens::Lobby, previous, Screens::MultiPlayer) {}

private:
    void Fill() override {
        EmptyTitle();
        Child("Settings")->Clear();
        Items.SetSelection(AddEntry("GEAR"));
        AddEntry("SETTINGS");
        AddBackEntry();
        Arrange();
        ListenToBackKeys();
    }
};

/// Its categories only report themselves on the console.
class GameUpgrades final : public LateShell {
public:
    GameUpgrades(ScreenContext& context, const ScreenClass* previous)
        : LateShell(context, Screens::GameUpgrades, previous, Screens::MainMenu) {}

    // Prints the category and, for one that is not in the list, a second message. The buttons pass
    // only listed categories, so they never cause the second one.
    void FillShopItems(std::string_view itemID) const {
        Engine.Print(itemID);
        if (!TableContains(Categories, itemID))
            Engine.Print("not working!!");
    }

private:
    // The names do double duty: "bikes" is passed to FillShopItems and, with its prefix, gives the
    // translation key "menu_bikes". A new name here adds a button and moves the end of the row
    // with it.
    static constexpr std::array<std::string_view, 5> Categories{"bikes", "atvs", "riders", "tracks", "freestuff"};

    void Fill() override {
        constexpr EntryTemplate look = Templates::Button.AtAnySize();
        Child("Settings")->Clear();
        // Categories have to be added before the two buttons below, because the row format counts
        // entries from the start of the list.
        for (const std::string_view category : Categories)
            AddButton(
                "menu_" + std::string(category), [this, category] { FillShopItems(category); }, "Items", look);
        AddButton(
            "button_buy", [this] { Engine.Print("buy"); }, "Proceed", look);
        AddButton("button_back", Opening(Above), "BackButton", look);

        // The end of 5 restricts the row to the categories; the buy and back buttons come in with
        // their own panels.
        ListFormat row{.Direction = ALIGN_WE, .Offset = {-700, 0}, .Gap = {-404, 84}, .End = int{Categories.size()}};
        // Format first puts the row 700 to the left, and the tween then brings it to offset 0. In
        // the other order there would be no starting place to slide in from.
        Items.Format(row);
        row.Offset = {};
        Items.FormatTween(row);
        FlyInFromTheRight("Proceed");
        FlyInFromTheRight("BackButton");
        ListenToBackKeys();
    }
};

} // namespace

// Constants at namespace scope are private to their file by default. The extern declarations in
// the included header are what let the list of extra screens refer to these.
const ScreenClass Screens::StartGame{"StartGame", "", Build<Korvane::StartGame>};
const ScreenClass Screens::MultiPlayer{"MultiPlayer", "", Build<Korvane::MultiPlayer>};
const ScreenClass Screens::ServerList{"ServerList", "", Build<Korvane::ServerList>};
const ScreenClass Screens::Lobby{"Lobby", "", Build<Korvane::Lobby>};
const ScreenClass Screens::GameUpgrades{"GameUpgrades", "", Build<Korvane::GameUpgrades>};

} // namespace Korvane
