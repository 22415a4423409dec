/*
 * Places the track's photo cameras and plays the moment that a grabbed one sets off. A grab passes
 * through Photograph to StartPhotoshoot, which saves the field of view and the volume and starts
 * FadeIn on the input thread. After the flash the moment either hands those values to
 * EndPhotoshoot, which fades everything back, or pauses the game and stays as it is. Destroy can
 * cut in at either stage, so it resets the look and the time scale itself.
 */
#include "Logic/Missions/PhotoMoments.h"

#include "Logic/Missions/RaceHud.h"
#include "Logic/Missions/ScreenLook.h"
#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

constexpr RotatingShot PassingShot{
    .Distance = 0.8f, .Height = 15, .TurnsPerSecond = 0.14f, .EaseTicks = 90, .Ticks = 450};
constexpr RotatingShot HeldShot{
    .Distance = 0.8f, .Height = 15, .TurnsPerSecond = 0.1f, .EaseTicks = 90, .Ticks = 600, .Hold = true};

constexpr int FadeTicks = 60;
constexpr int StillTicks = 120;
/// Time slows down in the first half of the fade in, and speeds up in the second half of the fade out.
constexpr int SlowingTicks = FadeTicks / 2;
/// The time scale that the slowing heads for. It stops one tick short of it.
constexpr double SlowMotionTime = 0.05;
constexpr float PhotoFOV = std::numbers::pi_v<float> / 4;

float ShareOf(int tick, int ticks) {
    return static_cast<float>(tick) / static_cast<float>(ticks);
}

} // namespace

void PhotoMoments::InitializeCameras() {
    Engine.Print("Init Cameras");
    // The next number comes from the size of the list, so each pass must add a camera. With
    // placements 1, 2 and 4, the search for 3 fails and two cameras are made. A deque keeps them
    // at fixed addresses, which their callbacks rely on.
    while (const auto placement = World.GetScriptMatrix("PhotoshootCamera" + std::to_string(Cameras.size() + 1))) {
        Engine.Print("Add Camera");
        Cameras.emplace_back(Engine, *placement, true, [this](const VehicleRef& car) { Photograph(car); });
    }
    Engine.PhysicsThread.Spawn(Lifetime, [this] { return SpinCameras(); });
}

void PhotoMoments::Destroy() {
    NormalLook.Apply(Engine.Host.Video);
    World.SetGameTimeScalar(1);
    for (PhotoshootCamera& camera : Cameras)
        camera.Destroy();
}

Thread PhotoMoments::SpinCameras() {
    while (true) {
        for (PhotoshootCamera& camera : Cameras)
            camera.Spin();
        co_await Wait(1);
    }
}

// The prop vanishes for whoever rides into it; the checks here decide only whether a moment
// follows. GetPlayer gives null for a vehicle that is no longer in the race.
void PhotoMoments::Photograph(const VehicleRef& car) {
    if (RacePlayer* rider = Field.GetPlayer(car); rider && !rider->Dead && !rider->Invulnerable)
        StartPhotoshoot(*rider, {});
}

void PhotoMoments::StartPhotoshoot(RacePlayer& rider, Shot shot) {
    GetView().StartRotatingCam(shot.Hold ? HeldShot : PassingShot);
    if (rider.HUD)
        rider.HUD->HideHUD(false, true);
    const Before before{.FOV = GetView().GetFOV(), .Volume = rider.Car->GetVolume()};
    GetView().SetFOV(before.FOV);
    // The thread outlives this call, so the shot and the saved values go by value. The rider goes
    // by reference, which holds because RaceField never moves its records.
    Engine.InputThread.Run(Lifetime, [this, &rider, shot, before] { return FadeIn(rider, shot, before); });
}

Thread PhotoMoments::FadeIn(RacePlayer& rider, Shot shot, Before before) {
    for (int tick = 1; tick <= FadeTicks; ++tick) {
        const float t = ShareOf(tick, FadeTicks);
        NormalLook.Towards(PhotoLook, t).Apply(Engine.Host.Video);
        // Tick 15 gives a time scale of 0.525 and tick 29, the last to set it, about 0.082. The
        // scale then stays there until the fade out.
        if (tick < SlowingTicks)
            World.SetGameTimeScalar(Lerp(1.0, SlowMotionTime, ShareOf(tick, SlowingTicks)));
        rider.Car->SetVolume(before.Volume * (1 - t));
        // Each step starts from the current angle, not the saved one, so most of the change comes
        // early: after 10 ticks about 38% of the gap is left. The last step has t = 1 and lands on
        // PhotoFOV.
        GetView().SetFOV(Lerp(GetView().GetFOV(), PhotoFOV, t));
        co_await Wait(1);
    }
    Flash(rider, shot);
    if (shot.Hold) {
        // Set before the pause, so that anything the pause sets off already finds IsHolding true.
        Holding = true;
        Engine.SetPaused(true);
    } else {
        Engine.InputThread.Run(Lifetime, [this, &rider, before] { return EndPhotoshoot(rider, before); });
    }
}

void PhotoMoments::Flash(const RacePlayer& rider, const Shot& shot) {
    if (rider.HUD)
        rider.HUD->ShowScreenFlash(1);
    Engine.PlaySound("Flash.wav");
    Engine.PlaySound("Applause.wav");
    if (rider.HUD)
        rider.HUD->ShowPhotoMessage(shot.Caption);
}

Thread PhotoMoments::EndPhotoshoot(RacePlayer& rider, Before before) {
    co_await Wait(StillTicks);
    const float photoFOV = GetView().GetFOV();
    for (int tick = 1; tick <= FadeTicks; ++tick) {
        const float t = ShareOf(tick, FadeTicks);
        PhotoLook.Towards(NormalLook, t).Apply(Engine.Host.Video);
        // Tick 31 resumes at about 0.082, where the fade in stopped, and tick 60 gives exactly 1.
        if (tick > SlowingTicks)
            World.SetGameTimeScalar(Lerp(SlowMotionTime, 1.0, ShareOf(tick - SlowingTicks, SlowingTicks)));
        rider.Car->SetVolume(before.Volume * t);
        GetView().SetFOV(Lerp(photoFOV, before.FOV, t));
        co_await Wait(1);
    }
    if (rider.HUD)
        rider.HUD->ShowHUD(true);
    GetView().UnlockFOV();
}

} // namespace Korvane
