#pragma once

#include "Host/SteamService.h"
#include "Logic/Game/GameContext.h"

namespace Korvane {

class ScreenContext;

/// Connects the host's lobbies to the game, and acts only when the host calls. It defines the component "Steam".
class SteamLobbies final : public LobbyEvents, private UserNames {
public:
    explicit SteamLobbies(ScreenContext& frontEnd);

    void Steam_OnJoinLobby(LobbyHandle joinedLobby) override;
    /// Hands the lobby's race to the host.
    void Steam_OnLobbyStart(LobbyHandle lobby, ServerHandle server) override;
    void Steam_UpdateUser(SteamID user) override;

    /// The first friend of exactly that name. Without one, it says so and gives the empty id.
    SteamID Steam_GetFriendByName(std::string_view name) const;
    void Steam_InviteFriend(LobbyHandle lobby, std::string_view name) const;
    void Steam_JoinListedLobby(int index) const;

    /// The server of the last lobby race.
    std::optional<ServerHandle> ActiveServer;

private:
    std::string Steam_GetName(int id) const override { return Steam.Steam_GetName(id); }

    void CloseScreens() const;
    GameRules ReadRules(LobbyHandle lobby) const;
    std::vector<GamePlayer> ReadPlayers(LobbyHandle lobby) const;
    void FillRaceConfig(LobbyHandle lobby) const;
    void BindMemberSlots();

    ScreenContext& FrontEnd;
    Core& Engine;
    SteamService& Steam;
};

} // namespace Korvane
