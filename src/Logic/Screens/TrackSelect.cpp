/*
 * Lets the player choose a race from the active chapter and, outside time attack, the number of
 * opponents. Arrows, keys and drags all change the selection in `Carousel`, whose callback runs
 * `UpdateRaces`. That method writes the race back to the chapter, so the choice is kept in the
 * game's data, and refreshes the description, the records and the proceed button. The carousel
 * opens on the race stored there.
 */
#include "Logic/Game/GameData.h"
#include "Logic/Menu/Elements/MenuSliderItem.h"
#include "Logic/Screens/CarouselRow.h"
#include "Logic/Screens/FrameScreen.h"
#include "Logic/Screens/TrackCarousel.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {
namespace {

constexpr std::string_view NoRecord = "-:--.---";

// Loads and hands back the same object, which lets the loading happen in the initializer of
// `Mode`, before `Carousel` builds its tiles.
GameMode& WithPictures(GameMode& mode) {
    mode.LoadTextures();
    return mode;
}

class TrackSelect final : public FrameScreen {
public:
    TrackSelect(ScreenContext& context, const ScreenClass* previous);

private:
    void AddSettings();
    void HandleDrags(CarouselRow& row);
    void PrevTrack();
    void NextTrack();
    void UpdateRaces();
    void ShowRecord(std::string_view child, std::string_view formatKey, const HighScore* record) const;
    void GotoCarSelect();

    // The order of these members matters, because `Carousel` is built from the two above it. Both
    // the active mode and its active chapter must be set by then.
    GameMode& Mode = WithPictures(*Data.ActiveGameMode);
    const ItemRef ChapterRaces = EntryPanel("ChapterItems");
    TrackCarousel Carousel{*this, ChapterRaces, *Mode.ActiveChapter};
    MenuElement& BackButton = AddBackButton(Screens::GameModeSelect);
    MenuElement& Proceed = AddProceedButton("button_proceed", [this] { GotoCarSelect(); });
    /// False while the pointer is over an arrow.
    bool ScrollEnabled = true;
};

TrackSelect::TrackSelect(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::TrackSelect, previous, {.Exit = Hiding::ByFade}) {
    DefaultButton = &Proceed;
    AddSettings();
    // The carousel made its first selection while it was being built, before this callback
    // existed, so the first update is made by hand.
    Carousel.Items_Missions.ActivateCallback = [this] { UpdateRaces(); };
    UpdateRaces();
    PassSidewaysKeysToSelection();
    FlyIn({.ButtonOffset = 9});
}

void TrackSelect::AddSettings() {
    // Marks where the rows of this method begin, so that `Format` leaves the items added earlier,
    // such as the proceed button, where they are.
    const int first = Items.Count();
    auto& row = Add<CarouselRow>("Settings", Templates::FakeButton,
                                 CarouselArrow{"LeftButton", "LeftButtonMultiply", [this] { PrevTrack(); }},
                                 CarouselArrow{"RightButton", "RightButtonMultiply", [this] { NextTrack(); }});
    // `Mode` is a reference into the game's data, so comparing addresses tells which mode is
    // active.
    if (&Mode != &Data.TimeAttack) {
        Add<MenuElements::MenuSliderItem>("Settings", Templates::OptionSlider, "menu_opponents",
                                          Mode.Configuration->Opponents, Colors::DarkRed);
    }
    Items.Format({.Offset = {35, 8},
                  .Gap = {-13, 10},
                  .ItemAnchor = Anchors::TopCenter,
                  .ParentAnchor = Anchors::TopCenter,
                  .Start = first});
    Items.SetSelection(row);
    HandleDrags(row);
}

void TrackSelect::HandleDrags(CarouselRow& row) {
    // Without this, pressing an arrow that lies over the strip could also begin a drag.
    for (const ItemRef& arrow : {Child("LeftButton"), Child("RightButton")}) {
        OnPointerEnter(arrow, [this] { ScrollEnabled = false; });
        OnPointerLeave(arrow, [this] { ScrollEnabled = true; });
    }
    // Hovering over the strip selects the row, so that sideways keys reach it.
    OnPointerEnter(ChapterRaces, [this, &row] { Items.SetSelection(row); });
    OnPointerPress(ChapterRaces, [this] {
        if (ScrollEnabled)
            Carousel.BeginDrag();
    });
}

// The selection moves first, as the glide heads for whichever tile is active.
void TrackSelect::PrevTrack() {
    Carousel.Items_Missions.Prev();
    Carousel.SnapActiveItem();
}

void TrackSelect::NextTrack() {
    Carousel.Items_Missions.Next();
    Carousel.SnapActiveItem();
}

void TrackSelect::UpdateRaces() {
    Mission& race = Carousel.GetChosenRace();
    Mode.ActiveChapter->ActiveRace = &race;
    Proceed.SetEnabled(race.Available);

    // The result may be null for this number of laps. A missing or empty list is passed on as a
    // null record, which `ShowRecord` turns into the blank time.
    const TrackScore* finishes = race.GetTrackScores(Mode.Configuration->LapCount.GetSelected());
    Child("InfoTrack")->SetText(race.Description);
    ShowRecord("InfoTrack_LapRecord", "lap_record", race.LapScores.empty() ? nullptr : &race.LapScores.back());
    ShowRecord("InfoTrack_TrackRecord", "track_record",
               !finishes || finishes->Scores.empty() ? nullptr : &finishes->Scores.front());
}

void TrackSelect::ShowRecord(std::string_view child, std::string_view formatKey, const HighScore* record) const {
    const std::string_view time = record ? std::string_view(record->VisualScore) : NoRecord;
    Child(child)->SetText(FormatText(Engine.Translate(formatKey), {time}));
}

void TrackSelect::GotoCarSelect() {
    // Asked again here, so that a locked race goes no further however this method is reached.
    if (Carousel.GetChosenRace().Available)
        Goto(Screens::CarSelect);
}

} // namespace

const ScreenClass Screens::TrackSelect{"TrackSelect", "menu_trackselect", Build<Korvane::TrackSelect>, Needs::GameMode};

} // namespace Korvane
