/*
 * Registers two components that write the game's settings into the host's store. The first writes
 * a table of numbers, a step size that depends on the platform, and the addresses. The second
 * writes a short table of overrides. Neither writes anything until it is run, and the order
 * matters, because a name written twice keeps its later value.
 */
#include "Logic/Startup/DefaultSettings.h"

#include "Logic/Engine/Core.h"
#include "Logic/Engine/SettingTable.h"

namespace Korvane {
namespace {

// Values here are only a starting point: anything that writes the same name later replaces them.
// `physicsstep` is one such case, being also listed in `LateOverrides`.
constexpr Setting Defaults[] = {
    {"NewLighting", 1},
    {"MulticorePhysics", 1},
    {"SixenseSteerPowf", 2.0},
    {"SixenseSteerMaxAngle", 35.0},
    {"physicsstep", 0.84},
    {"WorldGravity", -500},
    {"FixCarBox", 1},
    {"CarBoxHeight", 4},
    {"ExtraGeometry", 0},
    {"ContactLerp", 0},
    {"UseAlternateCarWheels", 1},
    {"UseFakeWheelMatrix", 1},
    {"respawnheight", 10},
    {"WheelRadiusMultiplier", 1.4},
    {"limitvel", 1},
    {"f10", 1},
    {"TrackArrowAnimation", 1},
    {"ForceHUD", 1},
    {"ForceBoost", 0},
    {"AllowBoost", 1},
    {"ScooterFall", 240},
    {"NoSlowdown", 1},
    {"RecordReplay", 0},
    {"allowrespawn", 1},
    {"DebrisCollision", 1},
    {"DebrisWorldCollision", 1},
    {"LaunchTimeScale", 1},
    {"ragdollup", 0.999},
    {"ragdollforce", 300000},
    {"driverfriction", 10},
    {"physicssolver", 1},
    {"dynamicshadows", 1},
    {"AllowCarDestroy", 1},
    {"DefaultDriverState", 0},
    {"nolinecollision", 1},
    {"MENUCAUSESPAUSE", 0},
    {"AutoHUDDisable", 1},
    {"unlimitedammo", 1},
    {"EnableLossOfControl", 1},
    {"TotallyStuckTimer", 8},
    {"DeathRespawn", 1},
    {"CarVolume", 1},
    {"MusicVolume", 1},
    {"FXVolume", 0.25},
    {"CheckpointAmmo0", 0},
    {"CheckpointAmmo1", 0},
    {"CheckpointAmmo2", 0},
    {"CheckpointHealth", 0},
    {"CheckpointBoost", 0},
    {"TireSmokeTreshold", 9},
    {"CameraMultiplier", 2},
    {"ROTATECAM", 0},
    {"NOVERTICALAIM", 0},
    {"SkidMarkSize", 2},
    {"LensflareScale", 3},
    {"TopGearMask", 3},
    {"UpCorrection", 10},
    {"HUDMapEnabled", 1},
    {"HUDMapShowPlayer", 1},
    {"RacePlayerCount", 16},
    {"ShowRumble", 0},
    {"ShowForcefield", 0},
    {"ShowActionTrigger", 0},
    {"NewCar", 1},
    {"fovposbase", -30},
    {"fovpos", -40},
    {"GarageCamRotateSpeed", 10},
    {"characterscale", 0.156},
    {"AllowCrashing", 1},
    {"PostFX", 1},
    {"LightingQuality", 1},
    {"ReflectionQuality", 3},
    {"motionblur", 1},
    {"coloroverlay", 1},
    {"foliagerange", 200},
    {"shadowquality", 1},
    {"shadowsize", 1024},
    {"alphascale", 0.5},
    {"forcedgamemode", 1},
    {"WorldReflectionMult", 3},
};

/// Where the LAN client connects to, and the pages that the menus open.
constexpr std::pair<std::string_view, std::string_view> Addresses[] = {
    {"ServerAddress", "127.0.0.1"},
    {"SocialPage", "https://www.example.com/korvane"},
    {"SocialPageMobile", "https://m.example.com/korvane"},
    {"KorvaneWebsite", "korvane.example.com"},
    {"DodWebsite", "dod.example.com"},
    {"SubscriptionPage", "store.example.com/store/Subscribe.html?magazineId=1&sourceCode=KORV01"},
};

// These win over a player's saved values of the same names. `physicsstep` is the only one that
// also has a default: it starts as 0.84 and ends as 0.7. The other five get no value from
// `Defaults`.
constexpr Setting LateOverrides[] = {
    {"CharacterForce", 1000}, {"AccelSensitivity", 0.8}, {"SteeringSensitivity", 1.0},
    {"physicsstep", 0.7},     {"HorSensitivity", 3},     {"VerSensitivity", 3},
};

} // namespace

void DefineDefaultSettings(Core& engine) {
    const HostServices& host = engine.Host;
    // Captures the host by reference and runs later, so the engine must live for as long as its
    // components can be run. Running this one again by itself would bring `physicsstep` back to
    // 0.84 until "ExtraConfig" follows.
    engine.Components.Define("Gamesettings", [&host] {
        WriteSettings(host.Settings, Defaults);
        // Set apart from the table because it is known only at run time: 30 on the 3DS, 60
        // elsewhere.
        host.Settings.Var("StepSize", host.System.N3DS() ? 30 : 60);
        for (const auto& [name, address] : Addresses)
            host.Settings.Var(name, address);
    });
    // A component of its own, so that the saved settings can be applied between the two. Merged
    // into the first, these values would be overwritten by whatever the player had saved.
    engine.Components.Define("ExtraConfig", [&host] { WriteSettings(host.Settings, LateOverrides); });
}

} // namespace Korvane
