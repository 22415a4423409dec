/*
 * Shows a user's name with a translated phrase on the HUD's leaving panel, for arrivals and
 * departures alike. Both entry points go through Announce, which tells whether the panel was
 * there. A departure goes on to the riders only if it was, because the list it walks belongs to
 * that HUD.
 */
#include "Logic/Missions/LobbyNotices.h"

#include "Logic/Menu/Colors.h"
#include "Logic/Missions/RacePlayer.h"
#include "Logic/Missions/Races.h"

namespace Korvane {
namespace {

constexpr float FadeRate = 10;

/// Whether there is a HUD to show it.
bool Announce(Races& racing, std::uint64_t user, std::string_view userName, std::string_view key) {
    const HudProtocol* hud = racing.HUD.Get();
    if (!hud || !hud->LeavingPanel) {
        racing.DisconnectedUsers.push_back(user);
        return false;
    }
    // White is set at once and the fade to invisible starts from it, so a new notice shows in full
    // even while an earlier one is fading.
    hud->LeavingPanel->SetColorImmediate(Colors::White);
    hud->LeavingPanel->SetColorClamp(true);
    hud->LeavingPanel->SetColorFade(FadeMode::Steady, FadeRate);
    hud->LeavingPanel->SetColor(Colors::Invisible);
    hud->LeavingText->SetText(std::string(userName) + " " + racing.Engine.Translate(key));
    return true;
}

// A car with several figures gains one finish count for each that is the user's; only a car with
// at most one figure is marked dead.
void MarkIfRiddenBy(RacePlayer& player, std::uint64_t user) {
    const int figures = player.Car->GetCharacterCount();
    if (figures > 1) {
        for (int index = 0; index < figures; ++index)
            player.FinishCount += player.Car->GetCharacter(index)->GetRemoteID() == user;
    } else if (player.Car->GetRemoteID() == user) {
        player.Dead = true;
    }
}

} // namespace

void HUD_UserEnter(Races& racing, std::uint64_t user, std::string_view userName) {
    Announce(racing, user, userName, "enter_game");
}

void HUD_UserLeave(Races& racing, std::uint64_t user, std::string_view userName) {
    if (!Announce(racing, user, userName, "leave_game"))
        return;
    for (RacePlayer* player : racing.HUD->Players)
        MarkIfRiddenBy(*player, user);
}

} // namespace Korvane
