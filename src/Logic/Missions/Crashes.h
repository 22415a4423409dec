#pragma once

#include "Logic/Engine/Core.h"
#include "Logic/Missions/RacePlayer.h"

namespace Korvane {

/// Throws riders off and brings them back. From its crash until a while after its return a rider is invulnerable.
class Crashes {
public:
    Crashes(Core& engine, const Scope& lifetime) : Engine(engine), Lifetime(lifetime) {}

    void CarCrash(RacePlayer& rider, const RacePlayer* causer = nullptr);
    /// The host has put the vehicle back itself, which cuts a recovery short.
    void Respawned(RacePlayer& rider);
    /// Crashes the slower of two riders that collide at very different speeds.
    void CarCollide(RacePlayer& rider, RacePlayer& other);
    /// Throws the rider off for good.
    void KnockOut(RacePlayer& rider);

private:
    /// A rider has one recovery at a time, in two stages: `Recover` on the ground, then `Protect`.
    void ReplaceRecovery(RacePlayer& rider, ThreadFunction stage);
    Thread Recover(RacePlayer& rider);
    void Remount(RacePlayer& rider);
    Thread Protect(RacePlayer& rider);

    Core& Engine;
    const Scope& Lifetime;
};

} // namespace Korvane
