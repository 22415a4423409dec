/*
 * Looks up the first word of a line in a table of usages and calls the method that belongs to it.
 * Commands such as hold or state finish inside Start, whereas tap, wait and until become a Thread
 * kept in Pending. Continue first moves the autopilot, then counts down that thread's frames and
 * resumes it when its wait is over. Pending has room for one thread, and Begin replaces what it
 * holds, so a caller checks IsBusy before it starts the next line.
 */
#include "Apps/Session/CommandRunner.h"

#include "Apps/Session/GameSession.h"
#include "Apps/Session/StateLine.h"

namespace Korvane {
namespace {

/// Enough for whatever a key or a new screen puts off to the next frame.
constexpr int SettlingFrames = 4;
constexpr double DefaultPatience = 300;

std::string_view FirstWord(std::string_view text) {
    return text.substr(0, text.find_first_of(" \t"));
}

} // namespace

void CommandRunner::Start(std::string_view line) {
    static constexpr struct {
        std::string_view Usage;
        void (CommandRunner::*Run)(Arguments&);
    } Commands[] = {
        {"tap KEY", &CommandRunner::Tap},
        {"hold KEY", &CommandRunner::Hold},
        {"release KEY", &CommandRunner::Release},
        {"point X Y", &CommandRunner::MovePointer},
        {"wait SECONDS", &CommandRunner::WaitSeconds},
        {"until NAME [SECONDS]", &CommandRunner::Until},
        {"autopilot on|off", &CommandRunner::SwitchAutopilot},
        {"var NAME [VALUE]", &CommandRunner::Var},
        {"screenshot FILE", &CommandRunner::Screenshot},
        {"state", &CommandRunner::State},
        {"quit", &CommandRunner::Quit},
    };

    // Everything from '#' on is dropped, so "tap X # go" runs as "tap X", and a line that holds
    // only a remark runs nothing.
    line = Trim(line.substr(0, line.find('#')));
    const std::string_view name = FirstWord(line);
    if (name.empty())
        return;
    for (const auto& command : Commands) {
        // The usage doubles as the lookup key: "until NAME [SECONDS]" answers to "until".
        if (FirstWord(command.Usage) == name) {
            Arguments arguments(line.substr(name.size()), std::string(command.Usage));
            return (this->*command.Run)(arguments);
        }
    }
    // A name that is not in the table goes to the engine's own commands, with the trimmed rest of
    // the line.
    Session.Game.Engine.Commands.Run(name, Trim(line.substr(name.size())));
}

void CommandRunner::Begin(Thread command) {
    Pending.emplace(std::move(command));
    // Zero lets StepPending take the first step at once, before any frame has passed.
    FramesToWait = 0;
    StepPending();
}

void CommandRunner::Continue() {
    Pilot.Continue();
    StepPending();
}

void CommandRunner::StepPending() {
    // After Wait(2) the next call counts down to 1 and returns, and the one after it reaches 0 and
    // resumes the thread.
    if (!Pending || --FramesToWait > 0)
        return;
    // Pending is emptied before the step, so a command that throws does not leave the runner busy.
    Thread command = *std::exchange(Pending, std::nullopt);
    if (const auto frames = command.Step({})) {
        FramesToWait = *frames;
        Pending.emplace(std::move(command));
    }
}

KeyCode CommandRunner::TakeKey(Arguments& arguments) const {
    const KeyCode key = Session.Host.Input.GetKeyCode(arguments.Word());
    arguments.End();
    return key;
}

void CommandRunner::Tap(Arguments& arguments) {
    Begin(TapKey(TakeKey(arguments)));
}

Thread CommandRunner::TapKey(KeyCode key) {
    Session.Host.Input.SetKey(key, 1);
    co_await Wait(2);
    Session.Host.Input.SetKey(key, 0);
    co_await Wait(SettlingFrames);
}

void CommandRunner::Hold(Arguments& arguments) {
    Session.Host.Input.SetKey(TakeKey(arguments), 1);
}

void CommandRunner::Release(Arguments& arguments) {
    Session.Host.Input.SetKey(TakeKey(arguments), 0);
}

void CommandRunner::MovePointer(Arguments& arguments) {
    // Braces evaluate their parts from left to right, so X is read before Y; the arguments of a
    // function call would not promise that.
    const Point position{static_cast<float>(arguments.Number()), static_cast<float>(arguments.Number())};
    arguments.End();
    Session.Host.Input.MovePointer(position);
}

void CommandRunner::WaitSeconds(Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    Begin(PassTime(seconds));
}

Thread CommandRunner::PassTime(double seconds) {
    // A hundredth of a step is taken off, so that rounding in the summed time does not cost an
    // extra frame.
    const double end = Session.Host.GetTime() + seconds - Runtime::StepSeconds / 100;
    while (Session.Host.GetTime() < end)
        co_await Wait(1);
}

void CommandRunner::Until(Arguments& arguments) {
    const std::string className(arguments.Word());
    const double seconds = arguments.Empty() ? DefaultPatience : arguments.Seconds();
    arguments.End();
    Begin(AwaitClass(className, seconds));
}

// The name is taken by value because the thread outlives the text of the command that began it.
Thread CommandRunner::AwaitClass(std::string className, double seconds) {
    const double end = Session.Host.GetTime() + seconds;
    while (!IsShowing(className)) {
        if (Session.Host.GetTime() >= end)
            throw CommandError(className + " did not come within " + ToText(seconds) + " s");
        co_await Wait(1);
    }
    co_await Wait(SettlingFrames);
}

bool CommandRunner::IsShowing(std::string_view className) const {
    const auto is = [&](const FrameHandler* handler) { return handler && handler->GetClassName() == className; };
    return is(Session.Game.MenuSystem.ActiveMenu.Get()) || is(Session.Game.Racing.CutsceneBars.Get());
}

void CommandRunner::SwitchAutopilot(Arguments& arguments) {
    const std::string_view position = arguments.Word();
    arguments.End();
    if (position != "on" && position != "off")
        arguments.Refuse();
    Pilot.Switch(position == "on");
}

void CommandRunner::Var(Arguments& arguments) {
    const std::string_view name = arguments.Word();
    if (arguments.Empty())
        Print(Session.Host.Settings.GetVar(name));
    else
        Session.Host.Settings.Var(name, arguments.Rest());
}

void CommandRunner::Screenshot(Arguments& arguments) {
    if (arguments.Empty())
        arguments.Refuse();
    Session.Host.GetFrontend().Screenshot(arguments.Rest());
}

void CommandRunner::State(Arguments& arguments) {
    arguments.End();
    Print(DescribeState(Session));
}

void CommandRunner::Quit(Arguments& arguments) {
    arguments.End();
    Session.Host.Exit();
}

} // namespace Korvane
