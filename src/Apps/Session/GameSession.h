/*
 * Builds the host first, since the game's constructor needs its services, and detaches the game
 * before either of them is destroyed.
 */
#pragma once

#include "Logic/Startup/KorvaneGame.h"
#include "Runtime/Machine.h"

namespace Korvane {

/// The game on its host.
class GameSession {
public:
    GameSession(Runtime::MachineOptions machine, const GameOptions& game)
        : Host(std::move(machine)), Game(Host.GetServices(), game) {
        Host.Attach(&Game);
    }
    ~GameSession() { Host.Attach(nullptr); }

    Runtime::Machine Host;
    KorvaneGame Game;
};

} // namespace Korvane
