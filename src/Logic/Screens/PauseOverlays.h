#pragma once

#include "Logic/Screens/FrameScreen.h"

namespace Korvane {

class BaseMission;
struct RacePlayer;

/// A screen over a paused race. The mission opens it, and is asked to close it.
class PauseOverlay : public FrameScreen {
public:
    /// Also while it lies under the yes/no dialog.
    bool Active() const override;
    void HideMenu() override { Main->SetColor(Colors::Invisible); }

protected:
    /// The operation of the mission that closes an overlay and lets the race go on.
    using Closer = void (BaseMission::*)();

    PauseOverlay(ScreenContext& context, const ScreenClass& screenClass, Closer close);

    void Resume();
    void ResumeOnBackKeys();

private:
    Thread ResumeShortly();

    const Closer Close;
};

/// The pause menu. The back keys do nothing here.
class InGameMenu final : public PauseOverlay {
public:
    explicit InGameMenu(ScreenContext& context, const ScreenClass* = nullptr);

private:
    /// Adds a button that asks first, then fades to black and calls `leave`.
    void AddExit(std::string_view key, void (*leave)(ScreenContext&));
};

class HelpMenu final : public PauseOverlay {
public:
    explicit HelpMenu(ScreenContext& context, const ScreenClass* = nullptr);
};

/// Explains punching. Pressing its button throws the first punch; the back keys only close it.
class HitTutorialMenu final : public PauseOverlay {
public:
    explicit HitTutorialMenu(ScreenContext& context, const ScreenClass* = nullptr);

    /// Who punches. Without one the button only resumes.
    RacePlayer* Player = nullptr;

private:
    void ResumeWithPunch();
};

} // namespace Korvane
