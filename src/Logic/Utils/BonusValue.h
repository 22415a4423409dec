#pragma once

#include <functional>

namespace Korvane {

/// A bonus that builds up unseen and shows once it has passed a threshold.
class BonusValue {
public:
    /// The last three receive the value times the multiplier.
    struct Callbacks {
        std::function<void()> StartFunction;
        std::function<void(double)> UpdateFunction;
        std::function<void(double)> SucceedFunction;
        std::function<void(double)> FailFunction;
    };

    BonusValue(double showTreshold, double valueMult, Callbacks context);

    void Start();
    bool IsActive() const { return Active && Value > ShowTreshold; }
    void Update(double value);
    void Succeed() { End(Context.SucceedFunction); }
    void Fail() { End(Context.FailFunction); }

private:
    void End(const std::function<void(double)>& report);

    bool Active = false;
    double Value = 0;
    double ShowTreshold;
    double ValueMult;
    Callbacks Context;
};

} // namespace Korvane
