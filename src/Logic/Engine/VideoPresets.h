#pragma once

namespace Korvane {

class Core;

/// Defines "VideoPreset0" to "VideoPreset5" and "GLESPRESET".
void DefineVideoPresets(Core& engine);

/// Sets "AutoConfig" and applies the best preset.
void DefaultVideoOptions(Core& engine);
/// Applies the preset that the setting "VideoPreset" names, if it names one.
void SetVideoOptions(Core& engine);

} // namespace Korvane
