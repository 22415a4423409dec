/*
 * Counts checkpoint passes by all entered riders together and closes a round when there have been
 * enough. CloseRound then compares the last two in Players and may knock out the last, so it
 * depends on the ranking that Update keeps while the race runs. Decide names the winner, which
 * makes IsOver true, stops both ranking and counting, and starts the photo that leads to the
 * verdict.
 */
#include "Logic/Missions/KnockOutMission.h"

#include "Logic/Missions/RaceHud.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {
namespace {

/// A round lasts so many checkpoint passes for each rider that is still in.
constexpr int RequiredCheckpoints = 2;
constexpr int FailureCaptionCount = 3;

} // namespace

void KnockOutMission::UpdateLapCounter(RaceHud& hud) const {
    hud.SetLapCountSimple(KnockOuts);
}

void KnockOutMission::Update(double elapsedTime) {
    // Once it is over, the list of riders is the result and must not be sorted again.
    if (IsOver())
        ShowTimes();
    else
        RankedMission::Update(elapsedTime);
}

bool KnockOutMission::Checkpoint(const VehicleRef& car) {
    const bool racing = BaseMission::Checkpoint(car);
    // The counter is raised last, so passes before the start, after the end or by cars that have
    // not entered do not count. With a player count of 4, the eighth pass closes the round.
    if (!RaceTimer || IsOver() || !HasEntered(car) || ++CheckpointTimer < RequiredCheckpoints * GetPlayerCount())
        return racing;
    CheckpointTimer = 0;
    ++KnockOuts;
    // A closing pass by someone no longer racing still uses up the round, but nobody is credited
    // or knocked out.
    if (racing)
        CloseRound(*GetPlayer(car));
    return racing;
}

void KnockOutMission::CloseRound(RacePlayer& rider) {
    // A round ends at a checkpoint, which the time offset does not time.
    CountLap(rider, *RaceTimer);
    if (RaceHud* hud = GetHud())
        UpdateLapCounter(*hud);
    if (Players.size() < 2)
        return;

    // Both refer to the riders themselves, not to places in the list, so they stay valid when
    // Players shrinks or is replaced below.
    RacePlayer& last = *Players.back();
    RacePlayer& penultimate = *Players[Players.size() - 2];
    // Level on laps, the last rider is spared: 3 and 3 keeps both in, 3 and 2 costs the last its
    // place. A penultimate rider who has finished lifts that protection.
    if (penultimate.LapCount == last.LapCount && !penultimate.Finished)
        return;
    KnockOutLast();
    if (Players.size() == 1) {
        Players_Knockout.push_back(&penultimate);
        Players = Players_Knockout;
        Decide(penultimate, last);
    } else if (last.Human) {
        Decide(penultimate, last);
    }
}

void KnockOutMission::KnockOutLast() {
    RacePlayer& last = *Players.back();
    if (RaceHud* hud = GetHud(); hud && !last.Human && Players.size() > 2)
        hud->ShowKnockedOutMessage(last.Name);
    Players_Knockout.push_back(&last);
    Crashing.KnockOut(last);
    Players.pop_back();
    // The size is read after the removal, so the first of four to go out is number 3.
    Engine.Print("Number " + std::to_string(Players.size()) + " knocked out!");
}

void KnockOutMission::Decide(RacePlayer& winner, RacePlayer& lastPlayer) {
    // Set before the camera starts, because GetVerdict reads both when the game ends.
    Winner = &winner;
    LastPlayer = &lastPlayer;
    std::optional<std::string> caption;
    if (!winner.Human)
        caption = Engine.Translate("hud_photo_fail" + std::to_string(Engine.Random.Between(1, FailureCaptionCount)));
    StartPhotoshootCam(*HumanPlayers.front(), true, caption);
}

std::optional<BaseMission::Verdict> KnockOutMission::GetVerdict(const RacePlayer& human, const TrackRecords& records) {
    Verdict verdict{.SubTitle = "AI player has won the game", .OldRecord = FormatTime(records.Old.value_or(0))};
    if (LastPlayer == &human)
        verdict.SubTitle = "Human player is knocked out and lost the game";
    else if (Winner == &human)
        verdict.SubTitle = Engine.Translate("Place0_message");
    return verdict;
}

} // namespace Korvane
