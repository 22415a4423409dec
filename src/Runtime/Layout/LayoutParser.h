#pragma once

#include "Host/FileService.h"
#include "Runtime/Layout/LayoutAttributes.h"

// Names are relative to the folder "Menu". What is missing or malformed throws `HostError` with its file and line.

namespace Korvane::Runtime {

/// An empty theme when there is no "Theme.qvMenu".
Theme ParseTheme(const FileSystem& files);
LayoutTemplate ParseLayout(const FileSystem& files, const Theme& theme, std::string_view name);

} // namespace Korvane::Runtime
