#pragma once

#include "Apps/Bake/Sound/Waveform.h"

namespace Korvane::Bake {

/// The game's theme, as a loop: a riff in E minor for drums, bass and guitar, with a tune over its second half.
Waveform ThemeMusic();

} // namespace Korvane::Bake
