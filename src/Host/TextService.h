#pragma once

#include "Host/Interface.h"

#include <string>
#include <string_view>

namespace Korvane {

/// Display texts and the fonts that they are shown in.
class TextService : public Interface {
public:
    virtual void SetLanguage(std::string_view language) = 0;
    /// Keys ignore case. A key without a text comes back unchanged.
    virtual std::string Translate(std::string_view key) const = 0;

    virtual void LoadFonts(std::string_view fileName) = 0;
    /// Loads a font list again after it has changed.
    void InitFonts(std::string_view fileName) { LoadFonts(fileName); }
};

} // namespace Korvane
