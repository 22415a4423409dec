#pragma once

namespace Korvane {

class Core;

/// Defines a component for each built-in device's key map, and "InputDevices/Input", which runs them all.
void DefineFixedDevices(Core& engine);

} // namespace Korvane
