#pragma once

#include <stdexcept>

namespace Korvane {

/// Thrown when the host is asked for something that does not exist or cannot be read. The message names it.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Korvane
