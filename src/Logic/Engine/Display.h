#pragma once

#include "Host/ScreenGeometry.h"
#include "Host/SettingsService.h"

namespace Korvane {

/// A screen size by name. Two entries of one size are still different entries.
struct Resolution {
    std::string_view Name;
    Size Pixels;

    constexpr bool operator==(const Resolution&) const = default;
};

namespace Resolutions {
inline constexpr Resolution N3DS{"n3ds", {640, 480}};
inline constexpr Resolution Wii{"wii", {832, 456}};
inline constexpr Resolution IPhone{"iphone", {960, 640}};
inline constexpr Resolution IOS{"ios", {1024, 768}};
inline constexpr Resolution PC{"pc", {1024, 768}};
inline constexpr Resolution PS3{"ps3", {1280, 720}};
inline constexpr Resolution Xbox360{"xbox360", {1280, 720}};
inline constexpr Resolution Tegra{"tegra", {1366, 768}};
} // namespace Resolutions

/// Sets the virtual screen to the output's shape, with a height from 640 to 768.
void SetVirtualRT(SettingsService& settings, Size output);
Size GetVirtualRT(const SettingsService& settings);

} // namespace Korvane
