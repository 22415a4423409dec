#pragma once

namespace Korvane {

/// Base of every abstract interface: destroyed virtually, never copied.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

} // namespace Korvane
