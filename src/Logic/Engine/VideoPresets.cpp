/*
 * Holds the fixed table of graphics presets and turns each row into a named component that, when
 * run, writes the row into the host's settings. DefineVideoPresets has to come first, because the
 * other two public functions only run components by name. SetVideoOptions goes from the stored
 * preset name to the component, which then writes that same name back along with the detailed
 * values.
 */
#include "Logic/Engine/VideoPresets.h"

#include "Logic/Engine/Core.h"

namespace Korvane {
namespace {

struct VideoPreset {
    const char* Component;
    std::string_view Name;
    double PixelScale;
    double AlphaScale;
    int DynamicShadows;
    int ShadowSize;
    int ShadowQuality;
    int ReflectionQuality;
    int FoliageRange;
    int Motionblur;
    std::optional<int> FoliageQuality;
};

// clang-format off
constexpr VideoPreset Presets[] = {
    {"VideoPreset0", "verylow",  0.25, 0.25, 0,  512, 0, 0,  500, 0, 0},
    {"VideoPreset1", "low",      0.5,  0.5,  1,  512, 0, 0, 1500, 0, 0},
    {"VideoPreset2", "medium",   1,    0.5,  1, 1024, 0, 0, 2000, 0, 0},
    {"VideoPreset3", "high",     1,    0.5,  1, 1024, 1, 0, 2500, 0, 0},
    {"VideoPreset4", "veryhigh", 1,    0.5,  1, 2048, 1, 0, 2500, 1, 0},
    {"VideoPreset5", "ultra",    1,    0.5,  1, 2048, 1, 0, 2500, 1, 1},
};
// clang-format on
constexpr VideoPreset GlesPreset{"GLESPRESET", "normal", 1, 1, 0, 512, 0, 0, 500, 0, std::nullopt};

void Apply(SettingsService& settings, const VideoPreset& preset) {
    settings.Var("VideoPreset", preset.Name);
    settings.Var("PixelScale", preset.PixelScale);
    settings.Var("AlphaScale", preset.AlphaScale);
    settings.Var("DynamicShadows", preset.DynamicShadows);
    settings.Var("ShadowSize", preset.ShadowSize);
    settings.Var("ShadowQuality", preset.ShadowQuality);
    settings.Var("ReflectionQuality", preset.ReflectionQuality);
    settings.Var("FoliageRange", preset.FoliageRange);
    settings.Var("Motionblur", preset.Motionblur);
    // GLESPRESET has no value here, so running it leaves "FoliageQuality" as it was.
    if (preset.FoliageQuality)
        settings.Var("FoliageQuality", *preset.FoliageQuality);
}

void Define(Core& engine, const VideoPreset& preset) {
    // The lambda outlives this call but keeps only references. That holds because the presets are
    // namespace constants; a temporary preset would dangle.
    engine.Components.Define(preset.Component, [&] { Apply(engine.Host.Settings, preset); });
}

} // namespace

void DefineVideoPresets(Core& engine) {
    for (const VideoPreset& preset : Presets)
        Define(engine, preset);
    Define(engine, GlesPreset);
}

void DefaultVideoOptions(Core& engine) {
    engine.Host.Settings.Var("AutoConfig", 1);
    engine.Components.Run("VideoPreset5");
}

void SetVideoOptions(Core& engine) {
    // A name outside the table, such as "userdefined" or the "normal" of GLESPRESET, matches no
    // row, so the detailed settings stay untouched.
    const std::string name = engine.Host.Settings.GetVar("VideoPreset");
    for (const VideoPreset& preset : Presets) {
        if (preset.Name == name)
            engine.Components.Run(preset.Component);
    }
}

} // namespace Korvane
