#pragma once

#include "Desktop/Paint/FontBook.h"
#include "Host/Color.h"
#include "Host/ScreenGeometry.h"

namespace Korvane::Desktop {

/// A text and the box that it is to go in, in pixels.
struct TextRequest {
    std::string Text;
    const FontFace* Face = nullptr;
    int FontSize = 0;
    int Width = 0;
    int Height = 0;
    float AlignX = 0;
    float AlignY = 0;
    bool Wraps = false;
    bool Shrinks = false;
    bool UpperCase = false;
    bool ColorCodes = false;

    auto operator<=>(const TextRequest&) const = default;
};

/// A stretch of one line in one colour.
struct TextRun {
    std::string Text;
    Point Corner; ///< Of the picture that the font makes of it.
    Color Paint;
};

struct TypesetText {
    int FontSize = 0;
    std::vector<TextRun> Runs;
};

/// Breaks, shrinks and aligns a text. Lines are placed by their capitals, so that a centred label looks centred.
TypesetText Typeset(FontBook& fonts, const TextRequest& request);

} // namespace Korvane::Desktop
