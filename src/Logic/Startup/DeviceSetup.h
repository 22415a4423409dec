#pragma once

namespace Korvane {

class Core;

// The first steps of start-up, in the order in which they are taken.

/// Mounts the file systems that the target has besides the host's own.
void MountFileSystems(Core& engine);
void OpenLogs(Core& engine);
/// Opens the window and the video, audio and input devices.
void OpenDevices(Core& engine);
/// Writes key maps, defaults and the saved settings, and then the values that no saved file may change.
void ApplySettings(Core& engine);

} // namespace Korvane
