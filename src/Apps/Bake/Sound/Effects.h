#pragma once

#include "Apps/Bake/Sound/Waveform.h"

#include <initializer_list>

namespace Korvane::Bake {

Waveform Click();
Waveform CameraShutter();
Waveform Applause();

/// Short cues, which stand for an announcer.
Waveform Chime(std::initializer_list<int> notes);
Waveform StartHorn(int note);
/// Quick notes that lead up to a held major chord on the last of them.
Waveform Fanfare(std::initializer_list<int> notes);

/// One second of an engine that fires so many times in it, as a loop. `hertz` is the ring of its exhaust.
Waveform EngineLoop(int firings, double hertz);

} // namespace Korvane::Bake
