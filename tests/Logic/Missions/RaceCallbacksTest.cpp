/*
 * Sends a race reports about cars, gates, destroyed objects and lobby users, mostly through
 * game.Events, and checks both the answers and what becomes visible. Cars outside the race serve
 * to show which reports are ignored. Effects are read from the recorded Shown.Calls, from world
 * snapshots or from the HUD object, so a delayed effect can be seen only after the test has run
 * enough frames.
 */
#include "Logic/Missions/LobbyNotices.h"
#include "Support/TestRace.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using namespace testing;

class CountingHud final : public HudProtocol {
public:
    std::string_view GetClassName() const override { return "CountingHud"; }
    void DestroyObject(const VehicleRef&, double) override { ++Objects; }

    int Objects = 0;
};

TEST(RaceCallbacks, ReachOnlyTheRidersOfARunningRace) {
    TestRace game;
    const VehicleRef stranger = game.Host.World.ScriptCar("KorvaneCar01", 0);
    const auto report = [&](const VehicleRef& car) {
        game.Events.HUD_StartWrongWay(car);
        game.Events.HUD_EndWrongWay(car);
        game.Events.HUD_CarDead(car);
        game.Events.HUD_CarCrash(car);
        game.Events.HUD_UpdateRaceData(nullptr, 1, 2, 3);
        EXPECT_FALSE(game.Events.HUD_Lap(nullptr));
        return std::pair(game.Events.HUD_Checkpoint(car), game.Events.HUD_GetPlace(car));
    };
    EXPECT_THAT(report(stranger), Pair(false, std::nullopt));

    game.Load(game.Data.SingleRace, 2);
    game.GoAndPark();
    // Places count from 0 in this order, so rider 1 is at 1 and the human, who is rider 0, at 2. A
    // car outside the race gets -1.
    game.PutInOrder({2, 1, 0});
    EXPECT_THAT(report(stranger), Pair(false, -1));
    EXPECT_THAT(report(game.Rider(1).Car), Pair(true, 1));
    EXPECT_THAT(report(game.Human().Car), Pair(true, 2));
    EXPECT_THAT(game.Shown.Calls, ElementsAre("ShowWrongWay", "HideWrongWay", "ShowCheckpoint"));

    game.PutBesideHuman(1, 50);
    game.PutBesideHuman(2, -50);
    EXPECT_THAT(game.Race().GetTargets(game.Human().Car, game.Human().Car->GetMatrix().Right),
                ElementsAre(Field(&Target::Car, game.Rider(1).Car), Field(&Target::Car, game.Rider(2).Car)));
}

TEST(RaceCallbacks, TheNextGateIsMarkedASecondLaterAndOnlyForTheHuman) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    game.GoAndPark();
    game.Frames(TicksPerSecond);
    // Just ahead of the human, where the camera sees it.
    const Matrix34 human = game.Human().Car->GetMatrix();
    // Direction points backwards, so the factor of -60 puts the gate 60 in front.
    const TrackCheckpoint gate{human.Translate(human.Direction * -60)};
    const auto markersAtGate = [&] {
        int markers = 0;
        // The matrix has to match exactly, so a marker still standing somewhere else is not
        // counted.
        for (const Runtime::MeshView& mesh : game.Host.GetSnapshot().Meshes)
            markers += mesh.Kind == Runtime::MeshKind::CheckpointMarker && mesh.Matrix == gate.Matrix;
        return markers;
    };
    game.Race().NextCheckpoint(game.Rider(1).Car, gate);
    game.Race().NextCheckpoint(game.Host.World.ScriptCar("KorvaneCar01", 0), gate);
    // Two seconds outlast the marker's delay, so a marker set for either of these cars would be
    // found here.
    game.Frames(2 * TicksPerSecond);
    EXPECT_EQ(markersAtGate(), 0);

    // The marker is moved in the step after the report, and a second later.
    game.Race().NextCheckpoint(game.Human().Car, gate);
    game.Frames(TicksPerSecond);
    EXPECT_EQ(markersAtGate(), 0);
    game.Frames(1);
    EXPECT_EQ(markersAtGate(), 1);
    EXPECT_THAT(game.Host.GetSnapshot().Meshes,
                Contains(Field(&Runtime::MeshView::Kind, Runtime::MeshKind::CheckpointMarker)).Times(1));
}

TEST(RaceCallbacks, AGlobalHudCountsItsPlayersStuntsAndShowsLobbyUsers) {
    TestRace game;
    Races& racing = game.Game.Racing;
    game.Load(game.Data.SingleRace, 1);
    HUD_UserLeave(racing, 7, "Ada");
    EXPECT_THAT(racing.DisconnectedUsers, ElementsAre(7));

    const auto hud = std::make_shared<CountingHud>();
    racing.HUD = hud;
    hud->Player = &game.Human();
    // Counting both riders would give a damage of 80 and a flytime of 3. The expected 40 and 2 are
    // the human's alone, although DestroyObject is called for both cars.
    for (const int slot : {0, 1}) {
        game.Events.HUD_DestroyObject(game.Rider(slot).Car, 40);
        game.Events.HUD_StuntHitFloor(game.Rider(slot).Car, 2 + slot);
    }
    game.Events.HUD_SendSteamStats(3, false);
    EXPECT_EQ(hud->Objects, 2);
    EXPECT_EQ(hud->Statistics.Counted.TotalDamageUSD, 40);
    game.Events.HUD_SendSteamStats(0.1, false);
    EXPECT_EQ(hud->Statistics.Counted.TotalDamageUSD, 0);
    EXPECT_EQ(hud->Statistics.CharMaxFlytime.Stored, 2);

    game.Saves->Write("Menu/Leaving.qvMenu", R"(<Layout><Text name="Who"/></Layout>)");
    hud->LeavingPanel = game.Host.Layouts.PushMenu("Leaving");
    hud->LeavingText = hud->LeavingPanel->GetChild("Who");
    // With this HUD in place the arrival is written into LeavingText. ID 8 is not added to
    // DisconnectedUsers, and 7 stays in it.
    HUD_UserEnter(racing, 8, "Bo");
    EXPECT_TRUE(game.Shows("Bo " + game.Engine.Translate("enter_game")));
    EXPECT_THAT(racing.DisconnectedUsers, ElementsAre(7));

    // Without the switch an index is the player's number less one, as Player 8 gives 7 in the next
    // test. Switched, Player 1 gives 1.
    hud->TeamsSwitched = true;
    EXPECT_EQ(game.Events.HUD_GetPlayerIndex("Player 1"), 1);
    EXPECT_EQ(game.Events.HUD_GetControllerIndex("Player 2"), 0);
}

TEST(RaceCallbacks, MapPlacementsAndSwingTheLaunchAngle) {
    TestRace game;
    EXPECT_EQ(game.Events.HUD_GetPlayerIndex("Player 8"), 7);
    EXPECT_EQ(game.Events.HUD_GetPlayerIndex("Podium"), std::nullopt);
    EXPECT_EQ(game.Events.HUD_GetCharacterIndex("Player 2", 1), 33);
    // The angle carries over from one update to the next: the same 0.75 gives a different angle
    // each time, so the order of these values matters.
    for (const double angle : {67.5, 45.0, 22.5}) {
        game.Events.UpdateLaunchAngle(0.75);
        EXPECT_EQ(game.Events.GetLaunchAngle(), angle);
    }
}

} // namespace
} // namespace Korvane::Testing
