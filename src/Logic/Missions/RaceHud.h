#pragma once

#include "Logic/Missions/HudProtocol.h"

#include <optional>
#include <string>

namespace Korvane {

/// What a mission shows the human during a race. It goes at the end of the race, or with the mission's clean-up.
class RaceHud : public HudProtocol {
public:
    /// With `onlyBackground`, these leave the photo caption and the flash alone.
    virtual void ShowHUD(bool onlyBackground = false) = 0;
    virtual void HideHUD(bool force = false, bool onlyBackground = false) = 0;

    virtual void ShowCountdown(std::string_view text) = 0;
    virtual void SetTimeBig(std::string_view text) = 0;
    virtual void SetTimeSmall(std::string_view text) = 0;

    virtual void ShowRank() = 0;
    virtual void HideRank() = 0;
    /// The rank counts from 1.
    virtual void SetRank(int rank, int totalPlayers, bool flash) = 0;

    virtual void ShowLapCount() = 0;
    virtual void HideLapCount() = 0;
    virtual void SetLapCount(int lapCount, int totalLaps) = 0;
    virtual void SetLapCountSimple(int lapCount) = 0;

    virtual void SetLapRecord(std::string_view text) = 0;
    /// Announces a new best lap.
    virtual void ShowLapRecord(std::string_view time) = 0;
    virtual void HideLapRecord() = 0;

    virtual void ShowCheckpoint() = 0;
    virtual void ShowWrongWay() = 0;
    virtual void HideWrongWay() = 0;
    virtual void ShowHitMessage() = 0;
    virtual void ShowKnockedOutMessage(std::string_view name) = 0;

    /// The duration is in tenths of a second.
    virtual void ShowScreenFlash(double duration) = 0;
    /// Without a caption it picks one of its own.
    virtual void ShowPhotoMessage(const std::optional<std::string>& overrideMessage) = 0;
};

} // namespace Korvane
