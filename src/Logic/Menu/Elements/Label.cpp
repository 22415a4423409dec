/*
 * Builds a plain text button and fades its name and background between an enabled and a disabled
 * look.
 */
#include "Logic/Menu/Elements/Label.h"

#include "Logic/Menu/Looks.h"

namespace Korvane::MenuElements {
namespace {

constexpr float FadeRate = 10;

} // namespace

Label::Label(SelectionList& list, std::string_view templateFile, std::string_view nameKey)
    : TextButton(list, templateFile, nameKey) {
    Hide(NameItemFlash);
    StartAs(NameItem, Colors::White, FadeRate);
    HandlePointer(Child("HoverArea"), {});
}

void Label::Enable() {
    // Only a real change of state starts the fades. A repeated call returns here and leaves a
    // running fade alone.
    if (std::exchange(Enabled, true))
        return;
    FadeTo(NameItem, Colors::White, FadeRate);
    FadeTo(Background, Colors::White, FadeRate);
}

void Label::Disable() {
    if (!std::exchange(Enabled, false))
        return;
    FadeTo(NameItem, Colors::DisabledName, FadeRate);
    FadeTo(Background, {0, 0, 0, 0.4f}, FadeRate);
}

} // namespace Korvane::MenuElements
