/*
 * Follows one bonus from `Start` to `Succeed` or `Fail`, calling back only while its value is
 * above the threshold.
 */
#include "Logic/Utils/BonusValue.h"

namespace Korvane {

BonusValue::BonusValue(double showTreshold, double valueMult, Callbacks context)
    : ShowTreshold(showTreshold), ValueMult(valueMult), Context(std::move(context)) {}

void BonusValue::Start() {
    Active = true;
    Value = 0;
}

void BonusValue::Update(double value) {
    if (!Active)
        return;
    const bool wasShown = IsActive();
    Value = value;
    // With a threshold of 10 and a multiplier of 2, an update to 8 reports nothing; one to 12
    // calls `StartFunction`, then `UpdateFunction` with 24. Falling to 10 and rising again calls
    // `StartFunction` once more.
    if (IsActive() && !wasShown)
        Context.StartFunction();
    if (IsActive())
        Context.UpdateFunction(Value * ValueMult);
}

void BonusValue::End(const std::function<void(double)>& report) {
    if (IsActive())
        report(Value * ValueMult);
    Active = false;
    Value = 0;
}

} // namespace Korvane
