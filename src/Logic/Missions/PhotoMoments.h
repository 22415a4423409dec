#pragma once

#include "Logic/Missions/PhotoshootCamera.h"
#include "Logic/Missions/RaceField.h"

#include <deque>

namespace Korvane {

/// The track's photo cameras and the moment that they set off: the view circles, time slows and the picture greys.
/// A moment counts input steps, so neither its own slow motion nor a pause holds it up.
class PhotoMoments {
public:
    struct Shot {
        /// Ends by pausing the game, in place of going back to normal.
        bool Hold = false;
        /// Without one the HUD picks its own.
        std::optional<std::string> Caption{};
    };

    PhotoMoments(Core& engine, const Scope& lifetime, const RaceField& field)
        : Engine(engine), World(engine.Host.World), Lifetime(lifetime), Field(field) {}

    /// Puts a camera on each of the track's numbered placements, up to the first gap.
    void InitializeCameras();
    void StartPhotoshoot(RacePlayer& rider, Shot shot);
    /// True once a held moment has paused the game. It stays so until the race is left.
    bool IsHolding() const { return Holding; }
    /// Removes the cameras, and undoes whatever a moment has left of grey and slow motion.
    void Destroy();

    std::deque<PhotoshootCamera> Cameras;

private:
    /// What a moment takes away and gives back.
    struct Before {
        float FOV;
        float Volume;
    };

    Thread SpinCameras();
    void Photograph(const VehicleRef& car);
    Thread FadeIn(RacePlayer& rider, Shot shot, Before before);
    void Flash(const RacePlayer& rider, const Shot& shot);
    Thread EndPhotoshoot(RacePlayer& rider, Before before);
    ViewCamera& GetView() const { return World.EntityCamera(0); }

    Core& Engine;
    WorldService& World;
    const Scope& Lifetime;
    const RaceField& Field;
    bool Holding = false;
};

} // namespace Korvane
