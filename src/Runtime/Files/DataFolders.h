#pragma once

#include <filesystem>

namespace Korvane::Runtime {

/// The hand-written data of the source tree that this program was built from.
std::filesystem::path AssetFolder();
/// What korvane-bake made of it.
std::filesystem::path GeneratedFolder();
/// "korvane" in the user's data folder.
std::filesystem::path DefaultSaveFolder();

} // namespace Korvane::Runtime
