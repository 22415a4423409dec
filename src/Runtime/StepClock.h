#pragma once

#include "Runtime/Frontend.h"

namespace Korvane::Runtime {

/// Cuts frames of any length into steps of `StepSeconds`.
class StepClock {
public:
    void Add(double seconds) { Owed += seconds / StepSeconds; }

    /// Whether a step is due; it then counts as made.
    bool TakeStep() {
        constexpr double Rounding = 1e-6;
        if (Owed < 1 - Rounding)
            return false;
        Owed -= 1;
        return true;
    }

    /// How far time has got from the last step to the next, from 0 to 1.
    float GetFraction() const { return Owed < 0 ? 0 : Owed > 1 ? 1 : static_cast<float>(Owed); }

private:
    double Owed = 0;
};

} // namespace Korvane::Runtime
