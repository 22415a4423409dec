#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Korvane::Testing {

/// Sets a variable of the environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : Name(name) {
        if (const char* earlier = std::getenv(name))
            Earlier = earlier;
        setenv(name, value.c_str(), true);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Earlier ? setenv(Name, Earlier->c_str(), true) : unsetenv(Name); }

private:
    const char* Name;
    std::optional<std::string> Earlier;
};

} // namespace Korvane::Testing
