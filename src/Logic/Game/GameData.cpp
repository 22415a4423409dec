/*
 * Joins the game's parts over one shared context and registers the defaults of the steering choice
 * and the tutorial flag.
 */
#include "Logic/Game/GameData.h"

namespace Korvane {

// The cast picks the constructor that takes a context, as a bare `*this` would also match the copy
// constructor of `Catalogue`.
GameData::GameData(Core& engine)
    : GameContext(engine), Catalogue(static_cast<GameContext&>(*this)), ModeRegistry(*this, *this),
      Rosters(engine, *this), Tournament(*this, *this, *this, *this) {
    Engine.Components.Define("Progress", [this] {
        ActiveControls = SteeringControls::Tilt;
        HitTutorialDone = false;
    });
}

} // namespace Korvane
