#pragma once

#include "Logic/Missions/RaceCallbacks.h"
#include "Logic/Startup/FrameDispatch.h"
#include "Logic/Startup/InputDispatch.h"

namespace Korvane {

/// The whole game. Give it a host's services, and give the host its entry points.
class KorvaneGame final : public Floors, public EntryPoints {
public:
    KorvaneGame(const HostServices& host, const GameOptions& options);

    void Main(const std::optional<std::string>& parameter) override;
    /// All of `Main` that comes before the first frame.
    void Boot(const std::optional<std::string>& parameter);

    FrameEvents& GetFrameEvents() override { return Frames; }
    InputEvents& GetInputEvents() override { return Inputs; }
    ConsoleEvents* GetConsoleEvents() override { return ActiveConsole.Get(); }
    LobbyEvents* GetLobbyEvents() override { return &Lobbies; }
    RaceCallbacks* GetRaceEvents() override { return &RaceReports; }

private:
    void InitialiseComponents();

    FrameDispatch Frames{*this};
    InputDispatch Inputs{*this};
    RaceCallbacks RaceReports{Racing};
};

} // namespace Korvane
