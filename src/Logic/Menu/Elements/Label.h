/*
 * Declares a `TextButton` that also changes its look when it is enabled or disabled, hence both
 * overrides.
 */
#pragma once

#include "Logic/Menu/Elements/TextButton.h"

namespace Korvane::MenuElements {

/// The ordinary button.
class Label : public TextButton {
public:
    Label(SelectionList& list, std::string_view templateFile, std::string_view nameKey);

    void Enable() override;
    void Disable() override;
};

} // namespace Korvane::MenuElements
