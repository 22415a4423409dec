#pragma once

namespace Korvane {

/// Holds the reports of a kind to a few a second, so that a flood cannot fill the console.
class ReportLimit {
public:
    enum class Verdict {
        Report,
        /// The first held back since the second began: say that more are coming.
        HoldBackFirst,
        HoldBack,
    };

    explicit ReportLimit(int perSecond) : PerSecond(perSecond) {}

    /// `now` is in seconds. A second begins with the first report after the last second has passed.
    Verdict Judge(double now);

private:
    const int PerSecond;
    double SecondStart = 0;
    int Count = 0;
};

} // namespace Korvane
