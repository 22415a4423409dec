#pragma once

namespace Korvane {

class Core;

/// Defines "Gamesettings", which the saved settings override, and "ExtraConfig", which overrides them.
void DefineDefaultSettings(Core& engine);

} // namespace Korvane
