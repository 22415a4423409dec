#pragma once

#include "Logic/Menu/Colors.h"
#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane::MenuElements {

/// A line of a table of riders. It only shows, and is never selected.
class RiderRow : public MenuElement {
public:
    void Enable() override {}

    const ItemRef NameItem = Child("Name");

protected:
    RiderRow(SelectionList& list, std::string_view templateFile, std::string_view name);
};

struct RiderResult {
    int Place = 1; ///< Counted from 1.
    std::string Name;
    std::string Time; ///< Shown as it stands: a time, points or nothing.
    bool Human = false;
    Color BannerColor = Colors::DarkRed;
};

/// A rider's line on the result screen, with a helmet for the first three and a star for the human.
class ResultPlayer : public RiderRow {
public:
    ResultPlayer(SelectionList& list, std::string_view templateFile, const RiderResult& result);

private:
    void ShowTrophy(int place);
};

/// A rider's line in the tournament's standings.
class TournamentPoint : public RiderRow {
public:
    /// `place` counts from 1.
    TournamentPoint(SelectionList& list, std::string_view templateFile, int place, std::string_view name, int points);
};

} // namespace Korvane::MenuElements
