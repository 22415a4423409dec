/*
 * Turns the host's lobby events into game actions. Joining a lobby blanks the open menus and puts
 * up the connecting screen. The start of a lobby closes the screens, reads the lobby's and
 * members' string data into a race config, rules and a player list, and passes rules and players
 * to the host in one call. After that call the member slots are bound, so that later arrivals and
 * departures are announced on the race HUD.
 */
#include "Logic/Online/SteamLobbies.h"

#include "Logic/Game/GameData.h"
#include "Logic/Menu/Colors.h"
#include "Logic/Missions/LobbyNotices.h"
#include "Logic/Missions/Races.h"
#include "Logic/Online/Lobby_Connecting.h"
#include "Logic/Screens/ScreenContext.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {

SteamLobbies::SteamLobbies(ScreenContext& frontEnd)
    : FrontEnd(frontEnd), Engine(frontEnd.Engine), Steam(Engine.Host.Steam) {
    FrontEnd.AddClasses(std::array{&Screens::Lobby_Connecting});
    // The game data gets its pointer to this object when the component is set up, and only on
    // Win32. Elsewhere `Data.Steam` is left as it was.
    Engine.Components.Define("Steam", [this] {
        if (Engine.Host.System.Win32())
            FrontEnd.Data.Steam = this;
    });
}

void SteamLobbies::Steam_OnJoinLobby(LobbyHandle joinedLobby) {
    if (MenuScreen* screen = FrontEnd.MenuSystem.ActiveMenu.Get()) {
        screen->Main->SetColor(Colors::Invisible);
        screen->HideDirt();
        Engine.Host.System.ScrapClose();
    }
    // With a confirm dialog open, the screen below it is kept in `PrevMenu` and would still show
    // behind the connecting screen, so it is blanked too.
    if (MenuScreen* underDialog = FrontEnd.MenuSystem.PrevMenu.Get())
        underDialog->Main->SetColor(Colors::Invisible);
    Steam.Steam_JoinLobby(joinedLobby);
    FrontEnd.Open(Screens::Lobby_Connecting);
}

void SteamLobbies::Steam_OnLobbyStart(LobbyHandle lobby, ServerHandle server) {
    Engine.LoadingScreen = nullptr;
    // Each player resets their own ready flag, but the lobby-wide flag is left to the owner,
    // because Steam lets only a lobby's owner set its data.
    Steam.Steam_AddPlayerData(lobby, "Ready", "0");
    if (Steam.Steam_GetLobbyOwner(lobby) == Steam.Steam_GetSteamID())
        Steam.Steam_AddLobbyData(lobby, "Starting", "0");
    CloseScreens();
    ActiveServer = server;

    FillRaceConfig(lobby);
    Steam.StartMPGame({.Lobby = lobby, .Server = server, .Rules = ReadRules(lobby), .Players = ReadPlayers(lobby)});
    Steam.Steam_SetAchievement("Connected");
    BindMemberSlots();
}

void SteamLobbies::Steam_UpdateUser(SteamID) {
    Engine.Print("Steam_UpdateUser");
}

// Names are compared whole and with case, so "Ann" does not find "ann".
SteamID SteamLobbies::Steam_GetFriendByName(std::string_view name) const {
    for (int position = 0; position < Steam.Steam_GetFriendCount(); ++position) {
        const SteamID candidate = Steam.Steam_GetFriend(position);
        if (Steam.Steam_GetUserName(candidate) == name)
            return candidate;
    }
    Engine.Print("Friend " + std::string(name) + " not found");
    return SteamID{};
}

void SteamLobbies::Steam_InviteFriend(LobbyHandle lobby, std::string_view name) const {
    Steam.Steam_InviteUser(lobby, Steam_GetFriendByName(name));
}

void SteamLobbies::Steam_JoinListedLobby(int index) const {
    Steam.Steam_JoinLobby(Steam.Steam_GetLobby(index));
}

void SteamLobbies::CloseScreens() const {
    Engine.Host.Layouts.ClearMenuStack();
    FrontEnd.MenuSystem.ActiveMenu = nullptr;
    FrontEnd.Racing.CutsceneBars = nullptr;
    FrontEnd.Racing.HUD = nullptr;
}

// Lobby data is text, so numbers are converted here. `GameType` counts from one: the first entry
// of `MPGameModes` has index 0 and gives 1. `BoostHealing` is on only for exactly "1"; an empty
// text or "true" turns it off.
GameRules SteamLobbies::ReadRules(LobbyHandle lobby) const {
    const GameData& data = FrontEnd.Data;
    const auto read = [&](std::string_view key) { return Steam.Steam_GetLobbyData(lobby, key); };
    return {.GameType = IndexInTable(data.MPGameModes, data.ActiveGameMode) + 1,
            .Track = read("Race"),
            .LapCount = ToNumber(read("LapCount")),
            .DamageMultiplier = ToNumber(read("DamageMultiplier")),
            .BoostHealing = read("BoostHealing") == "1",
            .PhysicsSpeed = ToNumber(read("PhysicsSpeed"))};
}

// The players keep the lobby's order, and every entry is read with that member's own id.
std::vector<GamePlayer> SteamLobbies::ReadPlayers(LobbyHandle lobby) const {
    std::vector<GamePlayer> players;
    for (int position = 0; position < Steam.Steam_GetLobbyPlayerCount(lobby); ++position) {
        const SteamID member = Steam.Steam_GetLobbyPlayer(lobby, position);
        const auto read = [&](std::string_view key) { return Steam.Steam_GetPlayerData(lobby, member, key); };
        players.push_back({.ID = member,
                           .Name = Steam.Steam_GetUserName(member),
                           .Car = read("Car"),
                           .Skin = ToNumber(read("Skin")),
                           .Tuning = read("Tuning"),
                           .Character = read("Character")});
    }
    return players;
}

void SteamLobbies::FillRaceConfig(LobbyHandle lobby) const {
    GameData& data = FrontEnd.Data;
    // Assigning a whole new config also drops the goal texts of an earlier race. `LapCount` stays
    // text here, while `ReadRules` makes a number of it, and `Win` does nothing in a lobby race.
    data.RaceConfig = {.LapCount = Steam.Steam_GetLobbyData(lobby, "LapCount"), .Win = [](int, double) {}, .MP = true};
    const Chapter* chapter = data.ActiveGameMode ? data.ActiveGameMode->ActiveChapter : nullptr;
    // Mode, chapter and race may each be missing. The goal texts then stay unset.
    if (const Mission* race = chapter ? chapter->ActiveRace : nullptr) {
        data.RaceConfig.GoalText = race->GoalText;
        data.RaceConfig.GoalText2 = race->GoalText2;
    }
}

// Builds each slot from a HUD function. The lobby handle is ignored, and the user's name is looked
// up when the event comes. Leaving, losing the connection, a kick and a ban all look the same on
// the HUD.
void SteamLobbies::BindMemberSlots() {
    const auto slotFor = [this](auto announce) -> MemberSlot {
        return [this, announce](LobbyHandle, SteamID user) {
            announce(FrontEnd.Racing, static_cast<std::uint64_t>(user), Steam.Steam_GetUserName(user));
        };
    };
    Steam_UpdateLobby_UserEnter = slotFor(HUD_UserEnter);
    Steam_UpdateLobby_UserLeave = slotFor(HUD_UserLeave);
    Steam_UpdateLobby_UserDisconnect = slotFor(HUD_UserLeave);
    Steam_UpdateLobby_UserKick = slotFor(HUD_UserLeave);
    Steam_UpdateLobby_UserBan = slotFor(HUD_UserLeave);
}

} // namespace Korvane
