#pragma once

#include "Runtime/ConsoleLog.h"

namespace Korvane::Testing {

/// The real console without a game around it, and the lines printed on it.
struct TestConsole {
    TestConsole() {
        Console.AddReader([this](std::string_view line) { Log.emplace_back(line); });
    }

    const Runtime::NativeFileSystem Nowhere{{}};
    Runtime::ConsoleLog Console{Nowhere, false};
    std::vector<std::string> Log;
};

} // namespace Korvane::Testing
