#pragma once

namespace Korvane {

/// The values that a slider runs over. The slider itself holds a fraction of the way from `Min` to `Max`.
struct SliderRange {
    double Min = 0;
    double Max = 1;
    double Precision = 0.1; ///< The grid of the fraction; 0 is none.
    double MinPerc = 0;
    double MaxPerc = 1;

    double ToPerc(double value) const { return Max == Min ? 0 : (value - Min) / (Max - Min); }
    double ToValue(double perc) const { return Min + (Max - Min) * perc; }
    /// How far a key or a notch of the wheel moves the fraction.
    double GetStep() const;
    /// How far the wheel's travel moves it. Turning the wheel up lowers it.
    double GetWheelStep(float wheel) const;
    /// Clamps the fraction to its bounds and puts it on the grid. Halves go up.
    double Snap(double perc) const;
};

} // namespace Korvane
