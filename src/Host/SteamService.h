#pragma once

#include "Host/Interface.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

/// `SteamID{}` is the empty id, which is nobody's.
enum class SteamID : std::uint64_t {};
enum class LobbyHandle : std::uint64_t {};
enum class ServerHandle : std::uint64_t {};

/// A rider in the description of a game.
struct GamePlayer {
    SteamID ID{};
    std::string Name;
    std::string Car;
    std::optional<double> Skin;
    std::string Tuning;
    std::string Character;

    bool operator==(const GamePlayer&) const = default;
};

/// What is raced, and by which rules. Numbers that nobody has given are absent.
struct GameRules {
    int GameType = 0;
    std::string Track;
    std::optional<double> LapCount;
    std::optional<double> DamageMultiplier;
    bool BoostHealing = false;
    std::optional<double> PhysicsSpeed;

    bool operator==(const GameRules&) const = default;
};

struct MPGameData {
    LobbyHandle Lobby{};
    ServerHandle Server{};
    GameRules Rules;
    /// In the order of the lobby's members.
    std::vector<GamePlayer> Players;

    int PlayerCount() const { return std::ssize(Players); }
};

struct SPGameData {
    GamePlayer Player;
    GameRules Rules;
    std::vector<GamePlayer> AI;

    int AICount() const { return std::ssize(AI); }
};

/// Users, friends and lobbies. Positions count from 0. Asking after what does not exist gives the empty id, handle or
/// text, and changing it does nothing.
class SteamService : public Interface {
public:
    /// The local user.
    virtual SteamID Steam_GetSteamID() const = 0;
    virtual std::string Steam_GetUserName(SteamID user) const = 0;
    /// The name behind the id of a recorded time; 0 stands for the local user.
    virtual std::string Steam_GetName(int recordID) const = 0;
    virtual int Steam_GetFriendCount() const = 0;
    virtual SteamID Steam_GetFriend(int position) const = 0;
    virtual void Steam_SetAchievement(std::string_view name) = 0;

    virtual LobbyHandle Steam_GetLobby(int position) const = 0;
    virtual void Steam_JoinLobby(LobbyHandle lobby) = 0;
    virtual void Steam_InviteUser(LobbyHandle lobby, SteamID user) = 0;
    virtual SteamID Steam_GetLobbyOwner(LobbyHandle lobby) const = 0;
    virtual int Steam_GetLobbyPlayerCount(LobbyHandle lobby) const = 0;
    virtual SteamID Steam_GetLobbyPlayer(LobbyHandle lobby, int position) const = 0;

    virtual std::string Steam_GetLobbyData(LobbyHandle lobby, std::string_view key) const = 0;
    virtual void Steam_AddLobbyData(LobbyHandle lobby, std::string_view key, std::string_view value) = 0;
    virtual std::string Steam_GetPlayerData(LobbyHandle lobby, SteamID member, std::string_view key) const = 0;
    /// Sets the local user's.
    virtual void Steam_AddPlayerData(LobbyHandle lobby, std::string_view key, std::string_view value) = 0;

    // Each hands a game over to the host and returns at once.
    virtual void StartMPGame(const MPGameData& game) = 0;
    virtual void StartSPGame(const SPGameData& game) = 0;
};

/// What the host calls, between frames, on behalf of the lobbies.
class LobbyEvents : public Interface {
public:
    using MemberSlot = std::function<void(LobbyHandle, SteamID)>;

    /// The user is to join the lobby.
    virtual void Steam_OnJoinLobby(LobbyHandle joinedLobby) = 0;
    virtual void Steam_OnLobbyStart(LobbyHandle lobby, ServerHandle server) = 0;
    virtual void Steam_UpdateUser(SteamID user) = 0;

    // The host calls those that are set.
    MemberSlot Steam_UpdateLobby_UserEnter;
    MemberSlot Steam_UpdateLobby_UserLeave;
    MemberSlot Steam_UpdateLobby_UserDisconnect;
    MemberSlot Steam_UpdateLobby_UserKick;
    MemberSlot Steam_UpdateLobby_UserBan;
};

} // namespace Korvane
