#pragma once

#include "Host/FileService.h"
#include "Runtime/World/Track.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Runtime {

/// The names of the scenes that are tracks.
std::vector<std::string> ListTracks(const FileSystem& files);
bool IsTrack(const FileSystem& files, std::string_view name);
/// Builds the track of "Tracks/NAME.xml". Throws `HostError` when it is missing or malformed.
Track LoadTrack(const FileSystem& files, std::string_view name);

} // namespace Korvane::Runtime
