#pragma once

#include "Logic/Missions/Races.h"

namespace Korvane {

/// The host's reports of crashes and stunts. They go to the global `HUD`, and change nothing while there is none.
class HudCallbacks : public RaceEvents {
public:
    explicit HudCallbacks(Races& racing) : Racing(racing) {}

    // These also count towards its statistics.
    void HUD_CarCrash(const VehicleRef& car) override;
    void HUD_CarKill(const VehicleRef& car) override;
    void HUD_CarPartLost(const VehicleRef& car) override;
    void HUD_DestroyObject(const VehicleRef& car, double cost) override;
    void HUD_KillMoveStart(const VehicleRef& car) override;
    void HUD_StuntHitFloor(const VehicleRef& car, double flightTime) override;
    void HUD_SendSteamStats(double elapsedTime, bool forced) override;

    void HUD_Damaged(const VehicleRef& car, double damage, double health) override {
        Tell(&HudProtocol::Damaged, car, damage, health);
    }
    void CharacterDamage(double damage) override { Tell(&HudProtocol::CharacterDamage, damage); }
    void HUD_Respawn(const VehicleRef& car) override { Tell(&HudProtocol::Respawn, car); }
    void HUD_Eject(const VehicleRef& car) override { Tell(&HudProtocol::Eject, car); }
    void HUD_OffroadUpdate(const VehicleRef& car, double first, double second, double third) override {
        Tell(&HudProtocol::OffroadUpdate, car, first, second, third);
    }
    void HUD_SpeedKill(const VehicleRef& car, int direct) override { Tell(&HudProtocol::SpeedKill, car, direct != 0); }
    void HUD_SpeedKilled(const VehicleRef& car) override { Tell(&HudProtocol::SpeedKilled, car); }
    void HUD_SpeedCrashed(const VehicleRef& car) override { Tell(&HudProtocol::SpeedCrashed, car); }
    void HUD_StuntScore(const VehicleRef& car, double first, double second) override {
        Tell(&HudProtocol::StuntScore, car, first, second);
    }
    void HUD_StuntFinished(const VehicleRef& car) override { Tell(&HudProtocol::StuntFinished, car); }
    void HUD_CameraChanged(int cameraIndex) override { Tell(&HudProtocol::ShowCameraInfo, cameraIndex); }

    /// For debugging: makes the HUD's player win at once.
    void Win();

protected:
    Races& Racing;

private:
    template <class Operation, class... Arguments>
    void Tell(Operation operation, const Arguments&... arguments) {
        if (HudProtocol* hud = Racing.HUD.Get())
            (hud->*operation)(arguments...);
    }

    RacePlayer* GetHudPlayer() const { return Racing.HUD ? Racing.HUD->Player : nullptr; }
    /// Null unless the vehicle is that of the HUD's player.
    HudStatistics* GetStatisticsOf(const VehicleRef& car) const;
};

} // namespace Korvane
