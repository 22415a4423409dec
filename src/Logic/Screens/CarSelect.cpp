/*
 * Lets the player choose a car and a rider from two carousels, with stat bars, a preview and lock
 * marks for the current pair. Every step ends in `ShowCar` or `ShowCharacter`, which write the
 * choice to the shared game data and then update the display from it. Proceeding leads to the
 * tournament overview if the player came from the tournament selection, and otherwise fades to
 * black and starts the race.
 */
#include "Logic/Game/GameData.h"
#include "Logic/GameModes/GameModeDriver.h"
#include "Logic/Menu/Elements/Blob.h"
#include "Logic/Menu/Elements/GarageTiles.h"
#include "Logic/Menu/Elements/MenuSlider.h"
#include "Logic/Screens/CarouselRow.h"
#include "Logic/Screens/FrameScreen.h"
#include "Logic/Screens/VehiclePreview.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

// A stat of 5 fills its bar.
constexpr SliderRange StatRange{.Max = 5};
/// On the 3DS the vehicle's panels move down by so much, to make room for the riders' dots.
constexpr float RoomForRiderDots = 22;

// The members are initialised in the order of their declaration, and several initialisers use
// earlier members: `Proceed` reads `InTournament`, and the stat bars are added to `Items_sliders`.
// Keep that order when you move or add one.
class CarSelect final : public FrameScreen {
public:
    CarSelect(ScreenContext& context, const ScreenClass* previous);

    void Goto(const ScreenClass& target) override;
    void Refresh() override;

private:
    MenuElements::MenuSlider& AddStatBar(std::string_view nameKey);
    void AddButtons();
    void AddDots(NewItemList& dots, std::string_view panel, int count);
    void ArrangeFor3DS();

    void PrevCar() { Items_Cars.Prev(); }
    void NextCar() { Items_Cars.Next(); }
    void PrevCharacter() { Items_Characters.Prev(); }
    void NextCharacter() { Items_Characters.Next(); }
    void ShowCar();
    void ShowCharacter();
    void ShowLocks();
    // Needs both selections to be set. The first `ShowCar` already gets here through `ShowLocks`,
    // before `ShowCharacter` has run, so `Data.SelectedCharacter` must be there before the screen
    // is built.
    bool IsChoiceAvailable() const { return Data.SelectedCar->Available && Data.SelectedCharacter->Available; }

    void GoBack();
    void GotoNextMenu(bool career);
    void StartChosenRace();

    // Compares addresses, which works because each screen class is a single static object.
    const bool InTournament = PreviousMenu == &Screens::TournamentSelect;
    VehiclePreview Preview{Engine};
    NewItemList Items_Cars{*this};
    NewItemList Items_Blobs{*this};
    NewItemList Items_Characters{*this};
    NewItemList Items_CharacterBlobs{*this};
    NewItemList Items_sliders{*this};

    MenuElement& FakeButtonCharacter =
        Add<CarouselRow>("Settings", Templates::FakeButton,
                         CarouselArrow{"Left_Character", "LeftCharacterMultiply", [this] { PrevCharacter(); }},
                         CarouselArrow{"Right_Character", "RightCharacterMultiply", [this] { NextCharacter(); }});
    MenuElement& FakeButtonCar = Add<CarouselRow>(
        "Settings", Templates::FakeButton, CarouselArrow{"Left_Car", "LeftCarMultiply", [this] { PrevCar(); }},
        CarouselArrow{"Right_Car", "RightCarMultiply", [this] { NextCar(); }});
    MenuElement& BackButton = AddButton(
        "button_back", [this] { GoBack(); }, "BackButton", Templates::Back);
    MenuElement& Proceed = AddProceedButton(InTournament ? "PROCEED" : "START", [this] { GotoNextMenu(InTournament); });

    MenuElements::MenuSlider& TopSpeed = AddStatBar("TOP SPEED");
    MenuElements::MenuSlider& Acceleration = AddStatBar("ACCELERATION");
    MenuElements::MenuSlider& Suspension = AddStatBar("SUSPENSION");
    MenuElements::MenuSlider& Steering = AddStatBar("STEERING");
};

CarSelect::CarSelect(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::CarSelect, previous, {.Exit = Hiding::ByFade}) {
    DefaultButton = &Proceed;
    const bool on3DS = Engine.Host.System.N3DS();
    AddButtons();
    if (on3DS)
        ArrangeFor3DS();
    Items.SetSelection(FakeButtonCar);
    Items_sliders.Format({.Gap = {-10, 9}});

    // The left and right keys reach the selected row, which turns its own carousel. Moving the
    // pointer over the car or the rider changes which row that is.
    PassSidewaysKeysToSelection();
    OnKeys(MenuSystem.Keys.BackButtons, [this] { LeaveLater([this] { GoBack(); }); });
    OnPointerEnter(Child("ShowCar"), [this] { Items.SetSelection(FakeButtonCar); });
    OnPointerEnter(Child("ShowCharacter"), [this] { Items.SetSelection(FakeButtonCharacter); });
    Engine.Host.World.TriggerTarget(on3DS ? "Car_3DS" : "Car");
}

MenuElements::MenuSlider& CarSelect::AddStatBar(std::string_view nameKey) {
    auto& bar = Items_sliders.Add<MenuElements::MenuSlider>(EntryPanel("Settings"), Templates::StatBar.Normal, nameKey,
                                                            "", StatRange);
    // A bar that could be dragged or scrolled would no longer tell the truth.
    bar.RefuseDragAndWheel();
    return bar;
}

void CarSelect::AddButtons() {
    const std::string_view tile = Templates::CarTile.Normal;
    for (Car* car : Data.KorvaneCar.Cars)
        Items_Cars.Add<MenuElements::Car>(EntryPanel("ShowCar"), tile, car);
    // Returns to the earlier choice, or to the first car if that is not in the list. The callback
    // is set only afterwards, and the first display is left to the calls at the end, when both
    // carousels and their dots exist.
    Items_Cars.Active = FindIndex(Data.KorvaneCar.Cars, Data.SelectedCar).value_or(0);
    Items_Cars.ActivateCallback = [this] { ShowCar(); };
    AddDots(Items_Blobs, "BlobItems", Items_Cars.Count());

    for (Character* rider : Data.Characters)
        Items_Characters.Add<MenuElements::Character>(EntryPanel("ShowCharacter"), tile, rider);
    Items_Characters.Active = FindIndex(Data.Characters, Data.SelectedCharacter).value_or(0);
    Items_Characters.ActivateCallback = [this] { ShowCharacter(); };
    // Elsewhere the list of rider dots stays empty.
    if (Engine.Host.System.N3DS())
        AddDots(Items_CharacterBlobs, "CharacterBlobItems", Items_Characters.Count());

    // The car goes first, because the rider's preview is given the selected car.
    ShowCar();
    ShowCharacter();
}

// Only adds what is missing: with 3 dots and a count of 5 it adds 2. It never takes dots away.
void CarSelect::AddDots(NewItemList& dots, std::string_view panel, int count) {
    while (dots.Count() < count)
        dots.Add<MenuElements::Blob>(EntryPanel(panel), Templates::Blob.Normal);
    dots.Format({.Direction = ALIGN_WE, .ItemAnchor = Anchors::CenterLeft, .ParentAnchor = Anchors::CenterLeft});
}

void CarSelect::ArrangeFor3DS() {
    Show(Child("BackgroundNormal"));
    Hide(Child("BackgroundAlpha"));
    Show(Child("CharacterNamePanel"));
    for (const ItemRef& panel : {Child("CarNamePanel"), Child("Settings")})
        panel->SetOffset({0, RoomForRiderDots});
}

void CarSelect::ShowCar() {
    // Needs an active index and at least one car in the list.
    Car& car = *Data.KorvaneCar.Cars[*Items_Cars.Active];
    Acceleration.SetValue(car.Acceleration);
    TopSpeed.SetValue(car.Speed);
    Suspension.SetValue(car.Suspension);
    Steering.SetValue(car.Handling);

    // Must be set before `ShowLocks`, which reads the choice from the game data and not from the
    // carousel.
    Data.SelectedCar = &car;
    Preview.ShowCar(car);
    ShowLocks();
    Items_Blobs.SetSelection(Items_Cars.Active);
    Child("DriverNameText")->SetText(Engine.Translate(car.Title));
}

void CarSelect::ShowCharacter() {
    Character& rider = *Data.Characters[*Items_Characters.Active];
    Data.SelectedCharacter = &rider;
    Preview.ShowCharacter(rider, *Data.SelectedCar);
    ShowLocks();
    Items_CharacterBlobs.SetSelection(Items_Characters.Active);
    Child("CharacterNameText")->SetText(Engine.Translate(rider.Title));
}

// With an available car and a locked rider, the car's text is invisible, the rider's text and the
// lock image are white, and `Proceed` is disabled. One locked half is enough to block the pair.
void CarSelect::ShowLocks() {
    const auto showUnless = [this](bool available, std::string_view child) {
        Child(child)->SetColor(available ? Colors::Invisible : Colors::White);
    };
    showUnless(Data.SelectedCar->Available, "LockedTextCar");
    showUnless(Data.SelectedCharacter->Available, "LockedTextCharacter");
    showUnless(IsChoiceAvailable(), "LockedImage");
    Proceed.SetEnabled(IsChoiceAvailable());
}

// Undoes what the screen did to the world: the preview goes, and "Logo" is triggered in place of
// the constructor's "Car" target, both before the next screen opens.
void CarSelect::Goto(const ScreenClass& target) {
    Preview.Destroy();
    Engine.Host.World.TriggerTarget("Logo");
    FrameScreen::Goto(target);
}

// The rebuilt screen makes a preview of its own, so the old one must go first. The choice survives
// in the game data, where `AddButtons` finds it again.
void CarSelect::Refresh() {
    Preview.Destroy();
    Engine.Host.Layouts.ClearMenuStack();
    FrameScreen::Refresh();
}

void CarSelect::GoBack() {
    // Without a previous screen, the way back leads to the track selection.
    Goto(PreviousMenu ? *PreviousMenu : Screens::TrackSelect);
}

void CarSelect::GotoNextMenu(bool career) {
    // Stops both ways out for a locked pair, whatever led here.
    if (!IsChoiceAvailable())
        return;
    if (career)
        LeaveLater([this] { Goto(Screens::TournamentOverview); });
    else
        FadeToBlack([this] { StartChosenRace(); });
}

void CarSelect::StartChosenRace() {
    // The preview, the menus and their textures all go before the race starts.
    Preview.Destroy();
    MenuSystem.ActiveMenu = nullptr;
    Engine.Host.Layouts.ClearMenuStack();
    MenuSystem.UnloadTextures();

    const GameMode& mode = *Data.ActiveGameMode;
    // Race and difficulty are also kept in the game data, and the options below are filled from
    // there.
    Data.SelectedRace = mode.GetActiveRace().Name;
    Data.SelectedDifficulty = mode.Configuration->Difficulty.Selection;
    StartRace(Racing, mode,
              {.Race = Data.SelectedRace,
               .Car = Data.SelectedCar->Name,
               .Character = Data.SelectedCharacter->Name,
               .CharacterSkin = Data.SelectedCharacter->SkinIndex,
               .Difficulty = Data.SelectedDifficulty});
}

} // namespace

// `Needs::GameMode` matters here: `StartChosenRace` uses the active game mode without checking for
// null.
const ScreenClass Screens::CarSelect{"CarSelect", "menu_carselect", Build<Korvane::CarSelect>, Needs::GameMode};

} // namespace Korvane
