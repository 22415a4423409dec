#include "Logic/Menu/SliderRange.h"

#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

constexpr double StepWithoutGrid = 0.05;
constexpr double WheelNotch = 120;
/// Keeps a half that binary fractions put a hair too low, such as 0.35, from going down.
constexpr double RoundingSlack = 1e-9;

} // namespace

double SliderRange::GetStep() const {
    return Precision == 0 ? StepWithoutGrid : Precision;
}

double SliderRange::GetWheelStep(float wheel) const {
    return -GetStep() * wheel / WheelNotch;
}

double SliderRange::Snap(double perc) const {
    const double clamped = ClampMinMax(perc, MinPerc, MaxPerc);
    return Precision == 0 ? clamped : std::floor(clamped / Precision + 0.5 + RoundingSlack) * Precision;
}

} // namespace Korvane
