#pragma once

#include "Logic/Missions/Crashes.h"
#include "Logic/Missions/RaceField.h"

namespace Korvane {

/// Riders punch sideways, and a fist that comes near enough to another rider throws that rider off.
class Punches {
public:
    static constexpr float HumanReach = 25;

    Punches(Core& engine, const Scope& lifetime, const RaceField& field, Crashes& crashing)
        : Engine(engine), Lifetime(lifetime), Field(field), Crashing(crashing) {}

    static void LoadAnimations(RiderFigure& figure);

    /// The human punches towards the nearest opponent.
    void SpawnHumanDetector(RacePlayer& human);
    /// From now on the opponent punches of its own accord.
    void SpawnAIDetector(RacePlayer& opponent);
    void UnleashOpponents();

    // The sides are as seen from the front: a left hit is thrown with the right arm.
    void ExecuteLeftHit(RacePlayer& rider, float reach = HumanReach);
    void ExecuteRightHit(RacePlayer& rider, float reach = HumanReach);

    /// Watches the bone for a while, until it hits somebody.
    void SpawnDetector(RacePlayer& rider, std::string_view bone, float reach = HumanReach);
    void RemoveDetector(RacePlayer& rider);

private:
    void PunchTowards(RacePlayer& rider, const RacePlayer& target, float reach);
    void ExecuteHit(RacePlayer& rider, std::string_view animation, std::string_view wrist, float reach);
    Thread WindUp(RacePlayer& rider, std::string_view wrist, float reach);
    Thread Detect(RacePlayer& rider, std::string bone, float reach);
    /// Whether it threw anybody off.
    bool Strike(const RacePlayer& rider, Vector fist, float reach);
    Thread LookForFights(RacePlayer& opponent);

    Core& Engine;
    const Scope& Lifetime;
    const RaceField& Field;
    Crashes& Crashing;
};

} // namespace Korvane
