#pragma once

#include "Host/ConsoleService.h"
#include "Host/SteamService.h"

#include <map>
#include <set>

namespace Korvane::Runtime {

/// Stands in for Steam: users, friends and lobbies in memory. Games that it is asked to start are only recorded.
class LocalSteam final : public SteamService {
public:
    using MemberEvent = LobbyEvents::MemberSlot LobbyEvents::*;

    explicit LocalSteam(ConsoleService& console) : Console(console) {}

    void Attach(LobbyEvents* game) { Game = game; }

    SteamID Steam_GetSteamID() const override { return LocalUser; }
    std::string Steam_GetUserName(SteamID user) const override;
    std::string Steam_GetName(int recordID) const override;
    int Steam_GetFriendCount() const override { return std::ssize(Friends); }
    SteamID Steam_GetFriend(int position) const override;
    void Steam_SetAchievement(std::string_view name) override { Achievements.emplace(name); }

    LobbyHandle Steam_GetLobby(int position) const override;
    void Steam_JoinLobby(LobbyHandle lobby) override { Enter(lobby, LocalUser); }
    void Steam_InviteUser(LobbyHandle lobby, SteamID user) override;
    SteamID Steam_GetLobbyOwner(LobbyHandle lobby) const override { return Steam_GetLobbyPlayer(lobby, 0); }
    int Steam_GetLobbyPlayerCount(LobbyHandle lobby) const override;
    SteamID Steam_GetLobbyPlayer(LobbyHandle lobby, int position) const override;

    std::string Steam_GetLobbyData(LobbyHandle lobby, std::string_view key) const override;
    void Steam_AddLobbyData(LobbyHandle lobby, std::string_view key, std::string_view value) override;
    std::string Steam_GetPlayerData(LobbyHandle lobby, SteamID member, std::string_view key) const override;
    void Steam_AddPlayerData(LobbyHandle lobby, std::string_view key, std::string_view value) override;

    void StartMPGame(const MPGameData& game) override;
    void StartSPGame(const SPGameData& game) override;

    // What users do, between frames.
    SteamID AddUser(std::string name);
    SteamID AddFriend(std::string name) { return Friends.emplace_back(AddUser(std::move(name))); }
    void Rename(SteamID user, std::string name);
    /// A lobby belongs to the member who has been in it longest.
    LobbyHandle CreateLobby(SteamID owner);
    void Enter(LobbyHandle lobby, SteamID user);
    /// `how` is the game's slot for the way in which the member goes.
    void Leave(LobbyHandle lobby, SteamID user, MemberEvent how = &LobbyEvents::Steam_UpdateLobby_UserLeave);
    void SetPlayerData(LobbyHandle lobby, SteamID member, std::string_view key, std::string_view value);
    /// The local user takes up an invitation.
    void AskToJoin(LobbyHandle lobby);
    void StartLobby(LobbyHandle lobby, ServerHandle server);

    std::set<std::string, std::less<>> Achievements;
    std::vector<std::pair<LobbyHandle, SteamID>> Invitations;
    std::optional<MPGameData> LastMPGame;
    std::optional<SPGameData> LastSPGame;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Lobby {
        std::vector<SteamID> Members;
        Values Data;
        std::map<SteamID, Values> PlayerData;
    };

    static constexpr SteamID LocalUser{1};

    /// An empty lobby when there is no such one.
    const Lobby& Read(LobbyHandle lobby) const;
    bool IsMember(LobbyHandle lobby, SteamID user) const;
    void Announce(LobbyHandle lobby, SteamID user, MemberEvent slot) const;

    ConsoleService& Console;
    LobbyEvents* Game = nullptr;
    std::map<SteamID, std::string> Names{{LocalUser, "Player 1"}};
    std::vector<SteamID> Friends;
    std::map<LobbyHandle, Lobby> Lobbies;
};

} // namespace Korvane::Runtime
