#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane {

struct CareerRace;
class Mission;

namespace MenuElements {

/// A race's picture and title, enlarged and bright while it is selected.
class RaceTile : public MenuElement {
public:
    void Activate() override;
    void Deactivate() override;
    void SetText(std::string_view key) override { SetCaption(key, {NameItem}); }

    Mission& ShownRace;

protected:
    /// The opacities of the name and the border while the tile is not selected.
    struct Faintness {
        float Name;
        float Border;
    };

    RaceTile(SelectionList& list, std::string_view templateFile, Mission& race, Faintness resting);

    const ItemRef NameItem = Child("Name");

private:
    const ItemRef ImageItem = Child("Image");
    const ItemRef ImagePanel = Child("ImagePanel");
    const ItemRef Border = Child("Border");
    const Faintness Resting;
};

/// Says so when its race is locked.
class Race : public RaceTile {
public:
    Race(SelectionList& list, std::string_view templateFile, Mission& race);

    void Activate() override;
};

/// Shows the place that the human took in it.
class TournamentRace : public RaceTile {
public:
    TournamentRace(SelectionList& list, std::string_view templateFile, const CareerRace& entry);
};

} // namespace MenuElements
} // namespace Korvane
