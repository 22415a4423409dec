#include "Logic/Online/ReportLimit.h"

namespace Korvane {

ReportLimit::Verdict ReportLimit::Judge(double now) {
    // A reset clock runs from 0 again.
    if (Count == 0 || now >= SecondStart + 1 || now < SecondStart) {
        SecondStart = now;
        Count = 0;
    }
    ++Count;
    if (Count <= PerSecond)
        return Verdict::Report;
    return Count == PerSecond + 1 ? Verdict::HoldBackFirst : Verdict::HoldBack;
}

} // namespace Korvane
