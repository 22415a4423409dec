#pragma once

#include "Apps/Session/Arguments.h"
#include "Apps/Session/Autopilot.h"
#include "Host/InputService.h"
#include "Logic/Utils/Thread.h"

#include <functional>

namespace Korvane {

class GameSession;

/// Carries out the commands of a script or of the console, one after the other. See docs/commands.md.
class CommandRunner {
public:
    using Output = std::function<void(std::string_view line)>;

    CommandRunner(GameSession& session, Output output) : Session(session), Print(std::move(output)), Pilot(session) {}

    /// Begins a command, which may need frames to pass. Throws when it fails.
    void Start(std::string_view line);
    /// To be called once between any two frames. Throws when the command that is under way fails.
    void Continue();
    bool IsBusy() const { return Pending.has_value(); }

private:
    void Tap(Arguments& arguments);
    void Hold(Arguments& arguments);
    void Release(Arguments& arguments);
    void MovePointer(Arguments& arguments);
    void WaitSeconds(Arguments& arguments);
    void Until(Arguments& arguments);
    void SwitchAutopilot(Arguments& arguments);
    void Var(Arguments& arguments);
    void Screenshot(Arguments& arguments);
    void State(Arguments& arguments);
    void Quit(Arguments& arguments);

    // The waits of these threads count frames.
    Thread TapKey(KeyCode key);
    Thread PassTime(double seconds);
    Thread AwaitClass(std::string className, double seconds);
    void Begin(Thread command);
    void StepPending();

    KeyCode TakeKey(Arguments& arguments) const;
    bool IsShowing(std::string_view className) const;

    GameSession& Session;
    Output Print;
    Autopilot Pilot;
    std::optional<Thread> Pending;
    double FramesToWait = 0;
};

} // namespace Korvane
