#include "Runtime/Platform/LocalSteam.h"

#include <algorithm>

namespace Korvane::Runtime {
namespace {

/// The empty value when the map has no such key.
template <class Map, class Key>
const typename Map::mapped_type& Lookup(const Map& map, const Key& key) {
    static const typename Map::mapped_type nothing{};
    const auto found = map.find(key);
    return found == map.end() ? nothing : found->second;
}

SteamID UserAt(const std::vector<SteamID>& users, int position) {
    return position >= 0 && position < std::ssize(users) ? users[position] : SteamID{};
}

} // namespace

std::string LocalSteam::Steam_GetUserName(SteamID user) const {
    return Lookup(Names, user);
}

std::string LocalSteam::Steam_GetName(int recordID) const {
    return Steam_GetUserName(recordID == 0 ? LocalUser : static_cast<SteamID>(recordID));
}

SteamID LocalSteam::Steam_GetFriend(int position) const {
    return UserAt(Friends, position);
}

LobbyHandle LocalSteam::Steam_GetLobby(int position) const {
    const bool listed = position >= 0 && position < std::ssize(Lobbies);
    return listed ? std::next(Lobbies.begin(), position)->first : LobbyHandle{};
}

void LocalSteam::Steam_InviteUser(LobbyHandle lobby, SteamID user) {
    if (Lobbies.contains(lobby) && Names.contains(user))
        Invitations.emplace_back(lobby, user);
}

int LocalSteam::Steam_GetLobbyPlayerCount(LobbyHandle lobby) const {
    return std::ssize(Read(lobby).Members);
}

SteamID LocalSteam::Steam_GetLobbyPlayer(LobbyHandle lobby, int position) const {
    return UserAt(Read(lobby).Members, position);
}

std::string LocalSteam::Steam_GetLobbyData(LobbyHandle lobby, std::string_view key) const {
    return Lookup(Read(lobby).Data, key);
}

void LocalSteam::Steam_AddLobbyData(LobbyHandle lobby, std::string_view key, std::string_view value) {
    if (Lobbies.contains(lobby))
        Lobbies[lobby].Data[std::string(key)] = value;
}

std::string LocalSteam::Steam_GetPlayerData(LobbyHandle lobby, SteamID member, std::string_view key) const {
    return Lookup(Lookup(Read(lobby).PlayerData, member), key);
}

void LocalSteam::Steam_AddPlayerData(LobbyHandle lobby, std::string_view key, std::string_view value) {
    SetPlayerData(lobby, LocalUser, key, value);
}

void LocalSteam::StartMPGame(const MPGameData& game) {
    LastMPGame = game;
    Console.Print("Recorded a multiplayer game on " + game.Rules.Track + "; this host does not run it");
}

void LocalSteam::StartSPGame(const SPGameData& game) {
    LastSPGame = game;
    Console.Print("Recorded a single-player game on " + game.Rules.Track + "; this host does not run it");
}

SteamID LocalSteam::AddUser(std::string name) {
    return Names.emplace(SteamID{Names.size() + 1}, std::move(name)).first->first;
}

void LocalSteam::Rename(SteamID user, std::string name) {
    Names.at(user) = std::move(name);
    if (Game)
        Game->Steam_UpdateUser(user);
}

LobbyHandle LocalSteam::CreateLobby(SteamID owner) {
    return Lobbies.emplace(LobbyHandle{Lobbies.size() + 1}, Lobby{.Members = {owner}}).first->first;
}

void LocalSteam::Enter(LobbyHandle lobby, SteamID user) {
    if (!Lobbies.contains(lobby) || IsMember(lobby, user))
        return;
    Lobbies[lobby].Members.push_back(user);
    Announce(lobby, user, &LobbyEvents::Steam_UpdateLobby_UserEnter);
}

void LocalSteam::Leave(LobbyHandle lobby, SteamID user, MemberEvent how) {
    if (!IsMember(lobby, user))
        return;
    std::erase(Lobbies[lobby].Members, user);
    Lobbies[lobby].PlayerData.erase(user);
    Announce(lobby, user, how);
}

void LocalSteam::SetPlayerData(LobbyHandle lobby, SteamID member, std::string_view key, std::string_view value) {
    if (IsMember(lobby, member))
        Lobbies[lobby].PlayerData[member][std::string(key)] = value;
}

void LocalSteam::AskToJoin(LobbyHandle lobby) {
    if (Game)
        Game->Steam_OnJoinLobby(lobby);
}

void LocalSteam::StartLobby(LobbyHandle lobby, ServerHandle server) {
    if (Game && IsMember(lobby, LocalUser))
        Game->Steam_OnLobbyStart(lobby, server);
}

const LocalSteam::Lobby& LocalSteam::Read(LobbyHandle lobby) const {
    return Lookup(Lobbies, lobby);
}

bool LocalSteam::IsMember(LobbyHandle lobby, SteamID user) const {
    return std::ranges::count(Read(lobby).Members, user) > 0;
}

void LocalSteam::Announce(LobbyHandle lobby, SteamID user, MemberEvent slot) const {
    // The game hears of the others in its own lobbies.
    if (Game && Game->*slot && user != LocalUser && IsMember(lobby, LocalUser))
        (Game->*slot)(lobby, user);
}

} // namespace Korvane::Runtime
