/*
 * Pairs platforms with the names that choose them on a command line, in one constant table that a
 * test can loop over.
 */
#pragma once

#include "Host/SystemService.h"

namespace Korvane::Testing {

struct Target {
    Platform Kind;
    const char* Option; ///< Its name on the command line.
};

inline constexpr Target Targets[] = {
    {Platform::Win32, "win32"},       {Platform::Android, "android"}, {Platform::IOS, "ios"},
    {Platform::WindowsPhone8, "wp8"}, {Platform::Wii, "wii"},         {Platform::N3DS, "3ds"},
    {Platform::PS3, "ps3"},
};

} // namespace Korvane::Testing
