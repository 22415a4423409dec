/*
 * Turns a look into three shader variables and blends two looks field by field.
 */
#include "Logic/Missions/ScreenLook.h"

#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

/// How bright red, green and blue look.
constexpr Vector Luminance{0.222f, 0.707f, 0.071f};

} // namespace

void ScreenLook::Apply(VideoService& video) const {
    video.SetShaderVar("ColorOverlay", Color * Intensity);
    // At a GrayValue of 0.75 a quarter of the colour stays; the grey weights, which sum to 1,
    // supply the rest.
    video.SetShaderVar("InvGreyValue", 1 - GrayValue);
    video.SetShaderVar("GreyScale", Luminance * GrayValue);
}

ScreenLook ScreenLook::Towards(const ScreenLook& other, float t) const {
    return {Lerp(Color, other.Color, t), Lerp(Intensity, other.Intensity, t), Lerp(GrayValue, other.GrayValue, t)};
}

} // namespace Korvane
