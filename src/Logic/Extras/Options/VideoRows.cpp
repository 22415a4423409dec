/*
 * Builds the table of video settings with their permitted values, and steps a setting through its
 * values. Values are compared and stored as text, so a stored "0.50" would not count as the choice
 * "0.5". Reset fills the table and has to run before there is anything to show or step.
 */
#include "Logic/Extras/Options/VideoRows.h"

#include "Host/SettingsService.h"
#include "Host/VideoService.h"
#include "Logic/Utils/Numbers.h"

#include <algorithm>

namespace Korvane {
namespace {

using Choices = std::vector<VideoChoice>;

// A mode's own text serves as both label and value. The entry added at the end means the list is
// never empty, even if the host reports no modes.
Choices ListVideoModes(const VideoService& video, bool windowed) {
    Choices modes;
    for (const std::string& mode : video.GetVideoModes())
        modes.push_back({mode, mode});
    modes.push_back(windowed ? VideoChoice{"value_Window", "Window"} : VideoChoice{"value_Desktop", "Desktop"});
    return modes;
}

} // namespace

// With the seven presets, a step up from "ultra" (6) wraps to 0, skips "userdefined" and lands on
// "verylow" (1). For an unknown value among four choices, a step up starts at -1 and gives 0,
// while a step down starts at 4 and gives 3. The list needs at least one choice besides
// "userdefined", or the loop has nowhere to stop.
void VideoRow::Step(SettingsService& settings, int direction) const {
    const int count = std::ssize(Choices);
    const auto current = std::ranges::find(Choices, settings.GetVar(Setting), &VideoChoice::Value);
    // A value that is none of the choices stands beyond their ends.
    int index = current == Choices.end() && direction > 0 ? -1 : static_cast<int>(current - Choices.begin());
    do
        index = Mod(index + direction, count);
    while (Choices[index].Value == UserDefinedPreset);
    settings.Var(Setting, Choices[index].Value);
}

// Windowed and the host's modes are read only here, so a change to either shows up after the next
// Reset.
void VideoRows::Reset(const VideoService& video) {
    // "userdefined" is listed although it can't be chosen, so that a step from it has a starting
    // point: up gives "verylow", down gives "ultra".
    const Choices presets{{"value_userdefined", "userdefined"},
                          {"value_verylow", "verylow"},
                          {"value_low", "low"},
                          {"value_medium", "medium"},
                          {"value_high", "high"},
                          {"value_veryhigh", "veryhigh"},
                          {"value_ultra", "ultra"}};
    const Choices scales{
        {"value_Quarter", "0.25"}, {"value_Half", "0.5"}, {"value_ThreeQuarter", "0.75"}, {"value_Full", "1"}};
    const Choices onOff{{"value_Off", "0"}, {"value_On", "1"}};
    const Choices shadowResolution{{"value_Quarter", "512"}, {"value_Half", "1024"}, {"value_Full", "2048"}};
    const Choices lowHigh{{"value_Low", "0"}, {"value_High", "1"}};
    const Choices foliageRange{{"value_Off", "0"},       {"value_VeryNear", "500"}, {"value_Near", "1000"},
                               {"value_Normal", "1500"}, {"value_Far", "2000"},     {"value_VeryFar", "2500"}};
    const Choices bloomScale{{"value_none", "0"}, {"value_low", "0.33"}, {"value_medium", "0.66"}, {"value_high", "1"}};
    // These are frame times, not rates: 30 frames per second is 1/30, or about 0.0333 seconds.
    const Choices secondsPerFrame{{"value_Off", "0.1"},
                                  {"value_15fps", "0.06666666666666666666666666666667"},
                                  {"value_30fps", "0.03333333333333333333333333333333"}};

    using enum PresetEffect;
    // The rows from the pixel scale to the foliage range change values that a preset also writes,
    // so a step there means the named preset no longer describes the settings. The first row uses
    // the pending mode's setting, which leaves the real one alone until VideoOptions applies it.
    Rows = {
        {"menu_videomodes", "InternalVideoMode", ListVideoModes(video, Windowed), Leaves},
        {"menu_presets", "VideoPreset", presets, Applies},
        {"menu_pixelscale", "PixelScale", scales, Leaves},
        {"menu_alphascale", "AlphaScale", scales, Leaves},
        {"menu_dynamicshadows_onoff", "DynamicShadows", onOff, Leaves},
        {"menu_shadowsize", "ShadowSize", shadowResolution, Leaves},
        {"menu_shadowquality", "ShadowQuality", lowHigh, Leaves},
        {"menu_foliagequality", "FoliageQuality", lowHigh, Leaves},
        {"menu_foliagerange", "FoliageRange", foliageRange, Leaves},
        {"menu_motionblur_onoff", "Motionblur", onOff},
        {"menu_bloomscale", "BloomScale", bloomScale},
        {"menu_targetframerate", "TargetFramerate", secondsPerFrame},
    };
}

} // namespace Korvane
