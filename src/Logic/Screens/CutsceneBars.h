#pragma once

#include "Logic/Missions/CutsceneOverlay.h"
#include "Logic/Screens/ScreenContext.h"

namespace Korvane {

/// The bars that slide in over the track before a race and after it.
class BarsOverlay : public CutsceneOverlay {
public:
    bool Active() const;

protected:
    BarsOverlay(ScreenContext& context, std::string_view promptKey);

    ItemRef Child(std::string_view name) const { return Menu->GetChild(name); }
    /// The two top bars come to rest so far below the top edge.
    void SlideIn(float firstBarY, float secondBarY) const;
    /// Whether it is active, and no screen lies over it.
    bool TakesInput() const { return Active() && !Context.MenuSystem.ActiveMenu; }
    void OnKeys(const KeyList& keys, Action action);
    void GiveWayTo(std::shared_ptr<CutsceneOverlay> successor);

    ScreenContext& Context;
    Core& Engine;
    const OverlayRef HUD;
    const ItemRef Menu = HUD->GetRootPanel();
    const ItemRef Main = Child("Main");
    Scope Lifetime;
};

/// Welcomes the player to the track. A proceed key starts the race.
class HUD_CutsceneBars final : public BarsOverlay {
public:
    explicit HUD_CutsceneBars(ScreenContext& context);

    std::string_view GetClassName() const override { return "HUD_CutsceneBars"; }
    void Refresh() override { GiveWayTo(std::make_shared<HUD_CutsceneBars>(Context)); }
    void HideMenu();

private:
    void StartRace();
};

/// Gives the mission's verdict. A select key or a click leads on to the unlock notices and the results.
class HUD_CutsceneFinished final : public BarsOverlay {
public:
    explicit HUD_CutsceneFinished(ScreenContext& context);

    std::string_view GetClassName() const override { return "HUD_CutsceneFinished"; }
    void Refresh() override { GiveWayTo(std::make_shared<HUD_CutsceneFinished>(Context)); }
    void SetTitle(std::string_view text) override { Child("RaceTitle")->SetText(text); }
    void SetSubTitle(std::string_view text) override { Child("GameModeTitle")->SetText(text); }
    void ShowNewTrackRecord(std::string_view oldRecord, std::string_view newRecord) override;
    void GotoNextMenu();

private:
    Thread Appear();
    Thread AnswerClick();
};

} // namespace Korvane
