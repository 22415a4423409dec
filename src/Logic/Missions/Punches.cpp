/*
 * Turns the wish to punch into an arm swing and a timed search for riders near the fist. Human and
 * opponent punches both pass through PunchTowards, which picks the side, and ExecuteHit, which
 * plays the animation and starts the wind-up. The wind-up then starts a detector on the
 * post-physics thread, and a strike ends in Crashes. The running detector's handle is kept in the
 * rider's DetectorThread, so that a later punch can stop it.
 */
#include "Logic/Missions/Punches.h"

#include "Logic/Missions/RaceHud.h"

namespace Korvane {
namespace {

constexpr std::string_view LeftArmAnimation = "HitL.QVA";
constexpr std::string_view RightArmAnimation = "HitR.QVA";

constexpr int WindUpTicks = 30;
constexpr int DetectorChecks = 12;
constexpr int TicksBetweenChecks = 4;

constexpr float OpponentReach = 20;
constexpr float NoticeDistance = 50;
// Compared with the absolute speed, so riding backwards fast enough counts too.
constexpr float SlowestPunchingSpeed = 180;
/// An opponent takes a chance when a ten-sided die shows more than this.
constexpr int Restraint = 8;
constexpr int ShortestRest = 3; ///< Seconds.
constexpr int LongestRest = 9;
constexpr int TicksBetweenLooks = 4;

} // namespace

void Punches::LoadAnimations(RiderFigure& figure) {
    figure.LoadAnimationLocal(LeftArmAnimation);
    figure.LoadAnimationLocal(RightArmAnimation);
}

void Punches::SpawnHumanDetector(RacePlayer& human) {
    if (const RacePlayer* target = Field.GetNearestTo(human))
        PunchTowards(human, *target, HumanReach);
}

void Punches::SpawnAIDetector(RacePlayer& opponent) {
    Engine.PhysicsThread.Spawn(Lifetime, [this, &opponent] { return LookForFights(opponent); });
}

// Each call starts a new endless loop for every opponent in the list, so it belongs once in a
// race.
void Punches::UnleashOpponents() {
    for (RacePlayer* rider : Field.Players) {
        if (!rider->Human)
            SpawnAIDetector(*rider);
    }
}

Thread Punches::LookForFights(RacePlayer& opponent) {
    while (true) {
        const RacePlayer* nearest = Field.GetNearestTo(opponent);
        if (nearest && opponent.Car->GetPos().DistanceTo(nearest->Car->GetPos()) < NoticeDistance) {
            const bool fast = std::abs(opponent.Car->GetLocalSpeed()) > SlowestPunchingSpeed;
            // Only a 9 or a 10 passes, which is 2 chances in 10.
            const bool willing = Engine.Random.Between(1, 10) > Restraint;
            if (opponent.CanHit && fast && willing)
                PunchTowards(opponent, *nearest, OpponentReach);
            // The rest follows whether or not a punch was thrown. An opponent that was too slow or
            // unwilling therefore waits 3 to 9 seconds before it rolls again, instead of rolling
            // at every look.
            opponent.CanHit = false;
            const int rest = Engine.Random.Between(ShortestRest, LongestRest);
            co_await Engine.PhysicsThread.Sleep(rest);
            opponent.CanHit = true;
        }
        co_await Wait(TicksBetweenLooks);
    }
}

void Punches::PunchTowards(RacePlayer& rider, const RacePlayer& target, float reach) {
    // The target's position in the rider's own frame. An X of 12 leads to a left hit, thrown with
    // the right arm, an X of -12 to the opposite, and exactly 0 to no punch. The target settles
    // only the side: the fist can strike any other rider.
    const float side = rider.Car->GetMatrix().Inverse().TransformPoint(target.Car->GetPos()).X;
    if (side > 0)
        ExecuteLeftHit(rider, reach);
    else if (side < 0)
        ExecuteRightHit(rider, reach);
}

void Punches::ExecuteLeftHit(RacePlayer& rider, float reach) {
    ExecuteHit(rider, RightArmAnimation, "RightWrist", reach);
}

void Punches::ExecuteRightHit(RacePlayer& rider, float reach) {
    ExecuteHit(rider, LeftArmAnimation, "LeftWrist", reach);
}

void Punches::ExecuteHit(RacePlayer& rider, std::string_view animation, std::string_view wrist, float reach) {
    if (rider.Character->IsRagdoll())
        return;
    rider.Character->PlayAnimationLocal(animation);
    // The wrist is passed on as a view through the wait, so it must name text that outlives the
    // thread, as the string literals of both callers do.
    Engine.PhysicsThread.Run(Lifetime, [this, &rider, wrist, reach] { return WindUp(rider, wrist, reach); });
}

Thread Punches::WindUp(RacePlayer& rider, std::string_view wrist, float reach) {
    // Stops the detector of an earlier punch, so that its fist cannot score during this wind-up.
    RemoveDetector(rider);
    co_await Wait(WindUpTicks);
    SpawnDetector(rider, wrist, reach);
}

void Punches::SpawnDetector(RacePlayer& rider, std::string_view bone, float reach) {
    // The bone's name is copied, since the caller's text may be gone before the detector has
    // finished.
    rider.DetectorThread = Engine.PostPhysicsThread.Run(
        Lifetime, [this, &rider, bone = std::string(bone), reach] { return Detect(rider, bone, reach); });
}

void Punches::RemoveDetector(RacePlayer& rider) {
    // Emptying the handle as it is taken keeps a later call from stopping the same thread twice.
    Engine.PostPhysicsThread.Stop(std::exchange(rider.DetectorThread, {}));
}

Thread Punches::Detect(RacePlayer& rider, std::string bone, float reach) {
    // Waiting comes before each check, so the checks fall on steps 4, 8 and so on up to 48. The
    // first one that hits ends the search.
    for (int check = 0; check < DetectorChecks; ++check) {
        co_await Wait(TicksBetweenChecks);
        if (Strike(rider, rider.Character->GetBoneMatrix(bone).GetTranslation(), reach))
            break;
    }
}

bool Punches::Strike(const RacePlayer& rider, Vector fist, float reach) {
    bool hit = false;
    // The loop goes on after a hit, so one check can throw off several riders. A distance equal to
    // the reach is a miss.
    for (RacePlayer* victim : Field.Players) {
        if (victim == &rider || victim->Invulnerable ||
            fist.DistanceTo(victim->Character->GetBoneMatrix("butt").GetTranslation()) >= reach)
            continue;
        if (rider.HUD)
            rider.HUD->ShowHitMessage();
        Crashing.CarCrash(*victim, &rider);
        hit = true;
    }
    return hit;
}

} // namespace Korvane
