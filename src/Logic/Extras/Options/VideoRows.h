#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

class SettingsService;
class VideoService;

inline constexpr std::string_view UserDefinedPreset = "userdefined";

struct VideoChoice {
    std::string Name; ///< A translation key.
    std::string Value;
};

/// What changing a row means for the setting "VideoPreset".
enum class PresetEffect { None, Applies, Leaves };

/// A video setting and the values that it can take.
struct VideoRow {
    /// Writes the next or the previous choice, wrapping round. "userdefined" is never chosen.
    void Step(SettingsService& settings, int direction) const;

    std::string_view Name; ///< A translation key.
    std::string_view Setting;
    std::vector<VideoChoice> Choices;
    PresetEffect Effect = PresetEffect::None;
};

struct VideoRows {
    void Reset(const VideoService& video);

    std::vector<VideoRow> Rows;
    /// Makes the last display mode "Window" instead of "Desktop".
    bool Windowed = false;
};

} // namespace Korvane
