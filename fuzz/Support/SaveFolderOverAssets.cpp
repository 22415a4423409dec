/*
 * Stacks two file systems, the temporary save folder first and the shipped assets after it, so
 * that placed files come before shipped ones.
 */
#include "Support/SaveFolderOverAssets.h"

#include "Runtime/Files/DataFolders.h"
#include "Runtime/Files/NativeFileSystem.h"

namespace Korvane::Fuzzing {

SaveFolderOverAssets::SaveFolderOverAssets() {
    Files.Add(std::make_unique<Runtime::NativeFileSystem>(Path));
    Files.Add(std::make_unique<Runtime::NativeFileSystem>(Runtime::AssetFolder()));
}

} // namespace Korvane::Fuzzing
