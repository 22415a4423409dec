#pragma once

#include "Logic/Screens/FrameScreen.h"

namespace Korvane {

/// The yes/no dialog. Its question is the text of its layout. Screens open it through `BasicScreen::Confirm`.
class ConfirmMenu final : public FrameScreen {
public:
    ConfirmMenu(ScreenContext& context, const ScreenClass* previous);

    void Goto(const ScreenClass&) override {}
    /// A new dialog would have no answers, so the screen under this one is rebuilt in its place.
    void Refresh() override;

    /// Keeps the active screen in `PrevMenu` for as long as the dialog lives, and gives the buttons their actions.
    /// Only the first answer counts.
    void LieOverActiveScreen(Answer yes);
    /// Takes the dialog away and gives back the screen under it.
    void Close();

    MenuElements::Label& NoButton;
    MenuElements::Label& YesButton;
};

} // namespace Korvane
