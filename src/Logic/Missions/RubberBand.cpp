/*
 * Maps tuning values to settings through one table for both directions, and eases opponents'
 * playback speeds towards targets. Pull needs the riders in race order, since list position is the
 * rank.
 */
#include "Logic/Missions/RubberBand.h"

#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

constexpr std::pair<std::string_view, double RubberBand::*> BandSettings[] = {
    {"AIOveralSpeedMultiplier", &RubberBand::Overall},
    {"AISpeedMultiplierMin", &RubberBand::Ahead},
    {"AISpeedMultiplierMax", &RubberBand::Behind},
    {"AISpeedMultiplierSwitchSpeed", &RubberBand::SwitchSpeed},
};

} // namespace

RubberBand RubberBand::Read(const SettingsService& settings) {
    RubberBand band;
    for (const auto& [name, field] : BandSettings)
        band.*field = settings.GetNumber(name).value_or(band.*field);
    return band;
}

void RubberBand::Write(SettingsService& settings) const {
    for (const auto& [name, field] : BandSettings)
        settings.Var(name, this->*field);
}

void RubberBand::Pull(const RiderList& riders, int playerRank, double elapsedTime) const {
    for (int rank = 1; RacePlayer * rider : riders) {
        // The human uses up a rank although it is skipped. At playerRank 3 the defaults give ranks
        // 1 and 2 a target of 0.64, and later ones 0.96.
        const double target = (rank++ <= playerRank ? Ahead : Behind) * Overall;
        if (rider->Human)
            continue;
        // With the default SwitchSpeed, a step of 0.01 s covers 3% of the remaining gap.
        rider->SpeedMult = Lerp(rider->SpeedMult, target, elapsedTime * SwitchSpeed);
        rider->Car->SetSpeedMult(static_cast<float>(rider->SpeedMult));
    }
}

} // namespace Korvane
