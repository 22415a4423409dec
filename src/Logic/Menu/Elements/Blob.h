/*
 * Declares a menu element whose look depends on selection alone.
 */
#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane::MenuElements {

/// A page dot under a carousel.
class Blob : public MenuElement {
public:
    using MenuElement::MenuElement;

    void Activate() override;
    void Deactivate() override;
    // With both overrides empty, enabling or disabling a dot changes neither its pictures nor its
    // `Enabled` flag.
    void Enable() override {}
    void Disable() override {}

private:
    const ItemRef Selected = Child("Selected");
    const ItemRef Unselected = Child("Unselected");
};

} // namespace Korvane::MenuElements
