#pragma once

#include "Runtime/Files/LayeredFileSystem.h"
#include "Support/TempFolder.h"

namespace Korvane::Fuzzing {

/// A save folder of its own over the shipped files: where the game finds a file that a player has placed, and the
/// shipped ones that it may name. A harness makes one for all its inputs and writes each input over the last.
class SaveFolderOverAssets : public Testing::TempFolder {
public:
    SaveFolderOverAssets();

    Runtime::LayeredFileSystem Files;
};

} // namespace Korvane::Fuzzing
