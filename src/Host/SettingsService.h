#pragma once

#include "Host/Interface.h"
#include "Host/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

inline constexpr std::string_view ConfigFileName = "Config.cfg";

/// Named texts, read by the game and the host alike. Names ignore case.
class SettingsService : public Interface {
public:
    virtual void Var(std::string_view name, std::string_view value) = 0;
    /// The empty text when the setting is not set.
    virtual std::string GetVar(std::string_view name) const = 0;

    /// Applies the settings that the file holds. A missing file is skipped.
    virtual void ConfigLoad(std::string_view fileName) = 0;
    /// Writes every setting to "Config.cfg" and says whether that worked.
    virtual bool ConfigSave() = 0;

    void Var(std::string_view name, double value) { Var(name, ToText(value)); }
    std::optional<double> GetNumber(std::string_view name) const { return ToNumber(GetVar(name)); }
};

} // namespace Korvane
