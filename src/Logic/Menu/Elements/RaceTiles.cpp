/*
 * Shows races as tiles that grow and brighten when selected and shrink and dim when not.
 * `RaceTile` does the shared work, and each subclass passes in its resting opacities and adds a
 * lock notice or a finishing place. The pointer only reports its events, so it does not select a
 * tile by itself.
 */
#include "Logic/Menu/Elements/RaceTiles.h"

#include "Logic/Game/CareerRace.h"
#include "Logic/Menu/Looks.h"

namespace Korvane::MenuElements {
namespace {

constexpr Size LargePicture{290, 172};
constexpr Size SmallPicture{218, 138};

constexpr Color Faded(float opacity) {
    return {1, 1, 1, opacity};
}

} // namespace

// Keeps a reference to `race`, which must outlive the tile.
RaceTile::RaceTile(SelectionList& list, std::string_view templateFile, Mission& race, Faintness resting)
    : MenuElement(list, templateFile), ShownRace(race), Resting(resting) {
    RestDimmed(Item);
    RaceTile::SetText(race.Title);
    // At once, or every name of a new carousel would be seen fading out.
    NameItem->SetColorImmediate(Faded(Resting.Name));
    // Gives the new tile its resting look. During construction this is the base version, as the
    // subclass does not exist yet.
    RaceTile::Deactivate();
    if (race.Texture)
        ImageItem->SetImage(race.Texture);
    ReportPointer();
}

void RaceTile::Activate() {
    Item->SetColor(Colors::White);
    ImageItem->SetColor(Colors::White);
    ImagePanel->SetSize(LargePicture);
    FadeTo(NameItem, Faded(0.9f), 1);
    FadeTo(Border, Colors::White, 2);
}

void RaceTile::Deactivate() {
    Item->SetColor(Colors::Halfblack);
    ImagePanel->SetSize(SmallPicture);
    ImagePanel->SetPos({0, 0});
    Hide(ImageItem);
    ImageItem->SetColor(Faded(0.4f));
    FadeTo(Border, Faded(Resting.Border), 2);
    FadeTo(NameItem, Faded(Resting.Name), 2);
}

// A resting name opacity of 0 means that the title shows only while the tile is selected.
Race::Race(SelectionList& list, std::string_view templateFile, Mission& race)
    : RaceTile(list, templateFile, race, {.Name = 0, .Border = 0.5f}) {
    if (!race.Available)
        Child("LockedText")->SetColor(Colors::White);
}

void Race::Activate() {
    RaceTile::Activate();
    NameItem->SetFont("ArialBlack30");
}

TournamentRace::TournamentRace(SelectionList& list, std::string_view templateFile, const CareerRace& entry)
    : RaceTile(list, templateFile, *entry.Race, {.Name = 0.1f, .Border = 0.1f}) {
    // Counts from 0, and a negative value means that the place is unknown: 0 uses the key `Place0`
    // and shows the winner's mark, 2 uses `Place2`, and -1 uses `PlaceUnknown`.
    const int place = entry.GetHumanPos();
    SetCaption(place < 0 ? "PlaceUnknown" : "Place" + std::to_string(place), {Child("RankText")});
    if (place >= 0)
        Child("FinishedText")->SetColorImmediate(Faded(0.1f));
    if (place == 0)
        Show(Child("HumanPlayerWon"));
}

} // namespace Korvane::MenuElements
