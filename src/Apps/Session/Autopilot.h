#pragma once

#include "Logic/Engine/KeyListeners.h"

namespace Korvane {

class BaseMission;
class GameSession;

/// Plays the human's race on the keys, as the world advises, and closes the punch tutorial.
class Autopilot {
public:
    explicit Autopilot(GameSession& session) : Session(session) {}

    /// Switching it off lets go of its keys.
    void Switch(bool on);
    /// To be called once between any two frames.
    void Continue();

private:
    KeyList ChooseKeys();
    KeyList ChooseRidingKeys(const BaseMission& race) const;
    /// Holds exactly these keys.
    void Hold(KeyList keys);

    GameSession& Session;
    bool On = false;
    KeyList Held;
    int FramesInTutorial = 0;
};

} // namespace Korvane
