/*
 * Runs a rider's crash as a chain: CarCrash throws the rider off, Recover waits on the ground and
 * puts the vehicle back, Remount seats the rider, and Protect finally lifts the invulnerability.
 * The Invulnerable flag is set through the whole chain and keeps a second crash from starting.
 * Both waiting stages share RespawnThread, so starting one stops the other. KnockOut breaks the
 * chain and leaves the flag set.
 */
#include "Logic/Missions/Crashes.h"

#include "Logic/Missions/Riders.h"

namespace Korvane {
namespace {

constexpr int FewestTicksOnTheGround = 60;
constexpr int MostTicksOnTheGround = 120;
constexpr int ProtectedTicks = 180;
constexpr float CrashingSpeedDifference = 100;

} // namespace

void Crashes::CarCrash(RacePlayer& rider, const RacePlayer* causer) {
    if (rider.Invulnerable)
        return;
    rider.Invulnerable = true;
    rider.CrashCauser = causer;
    ThrowOff(Engine, rider);
    ReplaceRecovery(rider, [this, &rider] { return Recover(rider); });
}

void Crashes::Respawned(RacePlayer& rider) {
    // Protect counts as a recovery too, so a respawn during it seats the rider again and restarts
    // the protection.
    if (!rider.RespawnThread.expired())
        Remount(rider);
}

void Crashes::CarCollide(RacePlayer& rider, RacePlayer& other) {
    // Blame is handed on: if A threw B off and B then hits C, C's crash goes to A. If A is not
    // human, C is spared.
    const RacePlayer* causer = other.CrashCauser ? other.CrashCauser : &other;
    if (rider.Invulnerable || (other.CrashCauser && !causer->Human))
        return;
    // At speeds of 50 and 180 the lead is -130 and this rider crashes; a difference of exactly 100
    // throws nobody off.
    const float lead = rider.Car->GetLocalSpeed() - other.Car->GetLocalSpeed();
    if (lead < -CrashingSpeedDifference)
        CarCrash(rider, causer);
    else if (lead > CrashingSpeedDifference)
        CarCrash(other, &rider);
}

void Crashes::KnockOut(RacePlayer& rider) {
    // Without this, a recovery already under way would put the rider back in the seat.
    Engine.PhysicsThread.Stop(rider.RespawnThread);
    // So that no later punch or fall starts a recovery.
    rider.Invulnerable = true;
    if (!rider.Human)
        rider.Car->SetCollisionCallback({});
    ThrowOff(Engine, rider);
}

void Crashes::ReplaceRecovery(RacePlayer& rider, ThreadFunction stage) {
    // Recover gets here through Remount, so the thread stopped may be the one running. Remount
    // therefore has to stay its last step.
    Engine.PhysicsThread.Stop(rider.RespawnThread);
    rider.RespawnThread = Engine.PhysicsThread.Run(Lifetime, std::move(stage));
}

Thread Crashes::Recover(RacePlayer& rider) {
    const int ticksOnTheGround = Engine.Random.Between(FewestTicksOnTheGround, MostTicksOnTheGround);
    co_await Wait(ticksOnTheGround);
    rider.Car->Respawn();
    Remount(rider);
}

void Crashes::Remount(RacePlayer& rider) {
    if (!rider.Human) {
        rider.Car->EnableInput();
        rider.Car->DisablePhysics();
    }
    rider.Character->Reset();
    SeatRider(Engine, rider, "DRIVERA");
    ReplaceRecovery(rider, [this, &rider] { return Protect(rider); });
}

Thread Crashes::Protect(RacePlayer& rider) {
    co_await Wait(ProtectedTicks);
    rider.Invulnerable = false;
    rider.CrashCauser = nullptr;
}

} // namespace Korvane
