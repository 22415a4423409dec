/*
 * Moves a strip of race tiles so that the chosen one comes to its place, either by gliding or by
 * following the pointer. The selection in `Items_Missions` is the single source of the target:
 * `GetTargetX` works it out anew from the active index. `Snap` and `Drag` run as threads on the
 * physics scheduler and both set the panel's position, so `StopMoving` ends them before either is
 * started.
 */
#include "Logic/Screens/TrackCarousel.h"

#include "Logic/Game/Chapter.h"
#include "Logic/Menu/Elements/RaceTiles.h"
#include "Logic/Menu/Templates.h"
#include "Logic/Screens/RaceStrip.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

constexpr float SnapShare = 0.1f; ///< Of the way that is left, each tick.
constexpr float ThrowTicks = 5;   ///< A fling counts as so many more steps like its last.
constexpr float SpeedKept = 0.4f; ///< From one tick of settling to the next.
constexpr int SettleTicks = 60;

// Adding a half before `floor` rounds to the nearest slot: a panel moved left by 2.6 slots gives
// 3, by 2.4 gives 2. Pulls beyond either end are clamped to the first or last tile.
int FindNearestTile(float panelX, int tileCount) {
    return ClampMinMax(static_cast<int>(std::floor(-panelX / RaceStrip::SlotWidth + 0.5f)), 0, tileCount - 1);
}

} // namespace

TrackCarousel::TrackCarousel(MenuScreen& screen, ItemRef panel, Chapter& chapter)
    : Items_Missions(screen), Engine(screen.Engine), ChapterRaces(std::move(panel)) {
    Items_Missions.Wrapping = false;
    AddButtons(chapter);
    SnapActiveItem(true);
}

void TrackCarousel::AddButtons(Chapter& chapter) {
    for (Mission& race : chapter.Races) {
        const auto& tile = Items_Missions.Add<MenuElements::Race>(ChapterRaces, Templates::RaceTile.Normal, race);
        // Compared by address, so `ActiveRace` must point into this chapter's own `Races`.
        if (&race == chapter.ActiveRace)
            Items_Missions.SetSelection(tile);
    }
    Items_Missions.Format(RaceStrip::Row);
}

Mission& TrackCarousel::GetChosenRace() const {
    // The cast holds only while the list contains nothing but the tiles that `AddButtons` puts
    // there, and one of them is selected.
    return static_cast<MenuElements::Race*>(Items_Missions.GetSelection())->ShownRace;
}

float TrackCarousel::GetTargetX() const {
    return RaceStrip::GetPanelX(*Items_Missions.Active);
}

void TrackCarousel::StopMoving() {
    Engine.PhysicsThread.Stop(SnapThread);
    Engine.PhysicsThread.Stop(SliderThread);
}

void TrackCarousel::SnapActiveItem(bool force) {
    StopMoving();
    if (force)
        ChapterRaces->SetPos({GetTargetX(), 0});
    else
        SnapThread = Engine.PhysicsThread.Run(Lifetime, [this] { return Snap(); });
}

// Has no end of its own and runs until it is stopped. A way of 100 shrinks to 90, then to 81, and
// so on.
Thread TrackCarousel::Snap() {
    while (true) {
        ChapterRaces->SetPos({Lerp(ChapterRaces->GetPos().X, GetTargetX(), SnapShare), 0});
        co_await Wait(1);
    }
}

void TrackCarousel::BeginDrag() {
    StopMoving();
    SliderThread = Engine.PhysicsThread.Run(Lifetime, [this] { return Drag(); });
}

Thread TrackCarousel::Drag() {
    const InputService& input = Engine.Host.Input;
    float pointerX = input.MousePos().X;
    float panelX = ChapterRaces->GetPos().X;
    float speed = 0;
    while (input.MouseKeyPressed()) {
        speed = input.MousePos().X - pointerX;
        pointerX = input.MousePos().X;
        panelX += speed;
        ChapterRaces->SetPos({panelX, 0});
        co_await Wait(1);
    }

    // A last step of 8 per tick looks 40 further on when picking the tile.
    Items_Missions.SetSelection(FindNearestTile(panelX + speed * ThrowTicks, Items_Missions.Count()));
    for (int tick = 0; tick <= SettleTicks; ++tick) {
        speed *= SpeedKept;
        panelX += speed;
        // The weight climbs along a quarter sine from 0 at tick 0, through about 0.71 at tick 30,
        // to 1 at tick 60. The loop must include that last tick, or the strip would stop short of
        // the tile.
        ChapterRaces->SetPos({Lerp(panelX, GetTargetX(), std::sin(std::numbers::pi / 2 * tick / SettleTicks)), 0});
        co_await Wait(1);
    }
}

} // namespace Korvane
