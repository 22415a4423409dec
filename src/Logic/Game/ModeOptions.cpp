/*
 * Looks up options by position; a position outside the list gives the empty text, and text without
 * a number counts as 0.
 */
#include "Logic/Game/ModeOptions.h"

#include "Host/Text.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {

std::string_view ModeOption::GetOption(int position) const {
    return HasIndex(Options, position) ? Options[position] : std::string_view();
}

int ModeOption::GetNumber() const {
    return ToInteger(GetSelected()).value_or(0);
}

} // namespace Korvane
