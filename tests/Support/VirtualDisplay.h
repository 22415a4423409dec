#pragma once

#include "Support/ScopedVariable.h"
#include "Support/TempFolder.h"

#include <cstdio>

namespace Korvane::Testing {

/// A command that runs beside the test, and not for long should the test crash.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::string& command);
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;
    ~BackgroundProcess() { Stop(); }

    /// Waits for a line of its output; empty once it has ended.
    std::string ReadLine();
    /// Returns its wait status when it has ended.
    int Wait();
    /// Asks it to end, and waits for that.
    int Stop();

private:
    std::FILE* Output;
    int Id;
};

/// An X server of the test's own, on which windows open while it lives. It is as large as the game's window.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// Runs xdotool with these arguments, and throws when that fails.
    void Do(const std::string& arguments) const;
    /// What the screen shows there, as 0xrrggbb.
    int GetPixel(int x, int y) const;

private:
    TempFolder Memory;
    BackgroundProcess Server;
    ScopedVariable Display;
    ScopedVariable Driver{"SDL_VIDEODRIVER", "x11"};
};

} // namespace Korvane::Testing
