#pragma once

#include "Host/InputService.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvane::Runtime {

/// The code of a name such as "QVK_LEFT". Throws `HostError` for an unknown name.
KeyCode KeyNamed(std::string_view name);
/// None for an unknown name.
std::optional<KeyCode> FindKey(std::string_view name);

/// Every key name, in order.
std::vector<std::string> ListKeyNames();

} // namespace Korvane::Runtime
