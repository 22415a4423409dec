/*
 * Checks what the game does when a Steam lobby asks it to join, starts a race or gains and loses
 * members, and where it uses the names of Steam users. Runtime::LocalSteam plays the service:
 * tests create users and lobbies in it, set their data as text and trigger events, which reach the
 * game's own handlers. The game it is told to start is then read back from LastMPGame or
 * LastSPGame. Tests that need a race under way build their own game with QuickStart.
 */
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using testing::ElementsAre;

/// A game at its title screen, and a friend's lobby.
class Lobby : public testing::Test {
protected:
    // Joins before starting, so the user is among the players. The result refers into
    // Steam.LastMPGame and not to a copy, and value() throws if no game has been described.
    const MPGameData& Start(LobbyHandle lobby) {
        Steam.Steam_JoinLobby(lobby);
        Steam.StartLobby(lobby, ServerHandle{7});
        return Steam.LastMPGame.value();
    }

    TestGame Game;
    // Refers into Game, and the members below are made through it, so the order of declaration
    // matters.
    Runtime::LocalSteam& Steam = Game.Host.Steam;
    const SteamID Me = Steam.Steam_GetSteamID();
    const SteamID Ada = Steam.AddFriend("Ada");
    const LobbyHandle Adas = Steam.CreateLobby(Ada);
};

TEST_F(Lobby, JoiningShowsAPageWithAWayBack) {
    Game.Run("open MainMenu\nwait 2");
    Steam.AskToJoin(Adas);
    Game.Run("wait 2");
    // Ada, who owns the lobby, is player 0, so the user who joins becomes player 1.
    EXPECT_EQ(Steam.Steam_GetLobbyPlayer(Adas, 1), Me);
    EXPECT_TRUE(Game.Shows("Joining the lobby"));
    EXPECT_FALSE(Game.Shows("Single player"));
    Game.Run("tap QVK_ESCAPE\nuntil MainMenu 1");
}

TEST(LobbyInARace, TheWayBackEndsTheRace) {
    TestGame game({.QuickStart = "test"});
    // Paused before the request, so the page has to work in a paused game and the way back has to
    // lift the pause.
    game.Engine.SetPaused(true);
    game.Host.Steam.AskToJoin(game.Host.Steam.CreateLobby(game.Host.Steam.AddUser("Ada")));
    game.Run("until Lobby_Connecting 1\ntap QVK_RETURN\nuntil MainMenu 1");
    EXPECT_EQ(game.Game.Racing.ActiveMission->GetClassName(), "MenuMission");
    EXPECT_FALSE(game.Host.IsPaused());
}

TEST(LobbyInARace, JoiningAlsoHidesTheScreenUnderADialog) {
    TestGame game({.QuickStart = "test"});
    const std::string resume = game.Engine.Translate("button_resume");
    game.Run("open InGameMenu\nwait 1\ntap QVK_DOWN\ntap QVK_RETURN\nuntil ConfirmMenu 1");
    // The button must still be visible under the dialog here, or its absence at the end would
    // prove nothing.
    ASSERT_TRUE(game.Shows(resume));
    game.Host.Steam.AskToJoin(game.Host.Steam.CreateLobby(game.Host.Steam.AddUser("Ada")));
    game.Run("wait 2");
    EXPECT_FALSE(game.Shows(resume));
}

TEST_F(Lobby, ItsStartHandsTheHostTheRace) {
    const std::pair<const char*, const char*> data[] = {
        {"Race", "Race1-2"},   {"LapCount", "3"},        {"DamageMultiplier", "0.25"},
        {"BoostHealing", "1"}, {"PhysicsSpeed", "0.84"}, {"Starting", "1"},
    };
    for (const auto& [key, value] : data)
        Steam.Steam_AddLobbyData(Adas, key, value);
    // Only Ada's choices are set. The user has none, so the second player expected below carries
    // just an ID and a name.
    for (const auto& [key, value] : {std::pair{"Car", "A"}, {"Skin", "2"}, {"Tuning", "B"}, {"Character", "C"}})
        Steam.SetPlayerData(Adas, Ada, key, value);
    // The mode at index 1 becomes game type 2 in the rules. A mode that is not in MPGameModes
    // gives 0.
    Game.Data.ActiveGameMode = Game.Data.MPGameModes[1];
    Game.Data.ActiveGameMode->GetActiveRace().GoalText = "Win";
    // Set beforehand, so that the last check shows the start taking it away.
    Game.Engine.LoadingScreen = Game.Host.Video.Texture("Old.QVT");

    const MPGameData& game = Start(Adas);
    EXPECT_EQ(game.Rules, (GameRules{2, "Race1-2", 3, 0.25, true, 0.84}));
    EXPECT_THAT(game.Players, ElementsAre(GamePlayer{Ada, "Ada", "A", 2, "B", "C"}, GamePlayer{Me, "Player 1"}));
    EXPECT_TRUE(game.Lobby == Adas && game.Server == ServerHandle{7} && Game.Game.Lobbies.ActiveServer == game.Server);
    EXPECT_TRUE(Game.Data.RaceConfig.MP);
    EXPECT_EQ(Game.Data.RaceConfig.GoalText, "Win");
    EXPECT_EQ(Steam.Steam_GetPlayerData(Adas, Me, "Ready"), "0");
    EXPECT_EQ(Steam.Steam_GetLobbyData(Adas, "Starting"), "1") << "only the owner resets it";
    EXPECT_THAT(Steam.Achievements, ElementsAre("Connected"));
    EXPECT_EQ(Game.Screen(), "");
    EXPECT_EQ(Game.Host.Layouts.StackDepth(), 0);
    EXPECT_FALSE(Game.Engine.LoadingScreen);
}

TEST_F(Lobby, ValuesThatAreNoNumbersAreAbsent) {
    const LobbyHandle mine = Steam.CreateLobby(Me);
    // The text begins with a digit, yet it is not read as 3: the whole value must be a number, or
    // the rule keeps its default. RaceConfig still receives the text as it is.
    for (const char* key : {"LapCount", "DamageMultiplier", "BoostHealing"})
        Steam.Steam_AddLobbyData(mine, key, "3 or so");
    EXPECT_EQ(Start(mine).Rules, GameRules{});
    EXPECT_EQ(Game.Data.RaceConfig.LapCount, "3 or so");
    EXPECT_EQ(Game.Data.RaceConfig.GoalText, std::nullopt);
    // The user owns this lobby and so resets the value, unlike in Ada's lobby above.
    EXPECT_EQ(Steam.Steam_GetLobbyData(mine, "Starting"), "0");

    Game.Data.ActiveGameMode = &Game.Data.KnockOut;
    EXPECT_EQ(Start(mine).Rules.GameType, 0) << "only the multiplayer copies have a number";
}

TEST_F(Lobby, MembersComingAndGoingAreNotedOnceARaceHasStarted) {
    const SteamID bob = Steam.AddUser("Bob");
    const auto& noted = Game.Game.Racing.DisconnectedUsers;
    Steam.Steam_JoinLobby(Adas);
    Steam.Enter(Adas, bob);
    EXPECT_TRUE(noted.empty());

    Start(Adas);
    // Four ways of leaving, each followed by a return. Both directions add an entry, which makes
    // eight with Bob's ID.
    for (const auto how : {&LobbyEvents::Steam_UpdateLobby_UserLeave, &LobbyEvents::Steam_UpdateLobby_UserDisconnect,
                           &LobbyEvents::Steam_UpdateLobby_UserKick, &LobbyEvents::Steam_UpdateLobby_UserBan}) {
        Steam.Leave(Adas, bob, how);
        Steam.Enter(Adas, bob);
    }
    EXPECT_EQ(noted, std::vector(8, static_cast<std::uint64_t>(bob)));
}

TEST_F(Lobby, HelpersFindFriendsAndLobbies) {
    const SteamLobbies& lobbies = Game.Game.Lobbies;
    // A second friend of the same name: the invitation goes to the first one only. Names are
    // compared with their case, so "ada" matches neither.
    Steam.AddFriend("Ada");
    lobbies.Steam_InviteFriend(Adas, "Ada");
    lobbies.Steam_InviteFriend(Adas, "ada");
    EXPECT_THAT(Steam.Invitations, ElementsAre(std::pair(Adas, Ada)));
    EXPECT_EQ(Game.Log.back(), "Friend ada not found");

    // There is a single lobby, at index 0, so index 1 is out of range and joins nothing.
    lobbies.Steam_JoinListedLobby(1);
    EXPECT_EQ(Steam.Steam_GetLobbyPlayerCount(Adas), 1);
    lobbies.Steam_JoinListedLobby(0);
    EXPECT_EQ(Steam.Steam_GetLobbyPlayerCount(Adas), 2);
}

TEST_F(Lobby, RecordsCarryTheUsersName) {
    Steam.Rename(Me, "Zed");
    EXPECT_EQ(Game.Log.back(), "Steam_UpdateUser");
    Mission& race = Game.Data.SingleRace.GetActiveRace();
    // The name passed in is replaced by the user's current one, which the rename above has
    // changed.
    race.AddLapScore({.ID = 0, .Name = "Somebody", .Score = 50});
    EXPECT_EQ(race.LapScores.back().Name, "Zed");
}

TEST_F(Lobby, StartStuntDescribesAGameOnThatTrack) {
    Game.Run("StartStunt Race2-1");
    // The command gives only the track; the other rules are filled in by the game.
    EXPECT_EQ(Steam.LastSPGame.value().Rules, (GameRules{2, "Race2-1", 3, 1, true, 0.84}));
    EXPECT_EQ(Steam.LastSPGame->Player.ID, Me);
}

} // namespace
} // namespace Korvane::Testing
