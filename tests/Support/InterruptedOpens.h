#pragma once

namespace Korvane::Testing {

/// Makes the next so many opens of a file in this process fail as if a signal had come while they waited.
void InterruptOpens(int count);

} // namespace Korvane::Testing
