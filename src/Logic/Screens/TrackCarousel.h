#pragma once

#include "Logic/Menu/Elements/NewItemList.h"

namespace Korvane {

class Chapter;
class Mission;

/// The races of a chapter as a strip of tiles, which glides to the chosen one and can be dragged and flung.
class TrackCarousel {
public:
    /// Opens on the chapter's active race.
    TrackCarousel(MenuScreen& screen, ItemRef panel, Chapter& chapter);

    Mission& GetChosenRace() const;
    /// Brings the chosen race to the middle, at once when forced.
    void SnapActiveItem(bool force = false);
    /// Follows the pointer for as long as it is held, and then settles on the race that it was flung to.
    void BeginDrag();

    NewItemList Items_Missions;

private:
    void AddButtons(Chapter& chapter);
    void StopMoving();
    float GetTargetX() const;
    Thread Snap();
    Thread Drag();

    Core& Engine;
    const ItemRef ChapterRaces;
    SchedulerThread SnapThread;
    SchedulerThread SliderThread;
    Scope Lifetime;
};

} // namespace Korvane
