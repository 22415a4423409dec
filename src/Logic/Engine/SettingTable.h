#pragma once

#include "Host/SettingsService.h"

#include <span>

namespace Korvane {

struct Setting {
    std::string_view Name;
    double Value;
};

inline void WriteSettings(SettingsService& settings, std::span<const Setting> table) {
    for (const Setting& setting : table)
        settings.Var(setting.Name, setting.Value);
}

} // namespace Korvane
