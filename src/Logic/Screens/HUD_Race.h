#pragma once

#include "Logic/Missions/RaceHud.h"
#include "Logic/Screens/PhotoCaption.h"
#include "Logic/Screens/TouchControls.h"

namespace Korvane {

/// The displays and messages over a race. It is an overlay of its own, so screens come and go without touching it.
class HUD_Race final : public RaceHud {
public:
    /// One that `Refresh` has built has neither mission nor rider.
    HUD_Race(ScreenContext& context, BaseMission* mission, RacePlayer* player);

    std::string_view GetClassName() const override { return "HUD_Race"; }
    void Refresh() override;
    void Destroy() { Stack->Destroy(); }

    void ShowHUD(bool onlyBackground = false) override;
    void HideHUD(bool force = false, bool onlyBackground = false) override;

    void ShowCountdown(std::string_view text) override;
    void SetTimeBig(std::string_view text) override { RaceTime->SetText(text); }
    void SetTimeSmall(std::string_view text) override { LapTime->SetText(text); }
    void ShowTimeBig();
    void HideTimeBig();

    void ShowRank() override { Place.Show(); }
    void HideRank() override { Place.Hide(); }
    void SetRank(int rank, int totalPlayers, bool flash) override;

    void ShowLapCount() override { Laps.Show(); }
    void HideLapCount() override { Laps.Hide(); }
    void SetLapCount(int lapCount, int totalLaps) override;
    void SetLapCountSimple(int lapCount) override { Laps.SetText(std::to_string(lapCount)); }

    void SetLapRecord(std::string_view text) override;
    void ShowLapRecord(std::string_view time) override;
    void HideLapRecord() override;

    void ShowCheckpoint() override;
    void HideCheckpoint();
    void ShowWrongWay() override;
    void HideWrongWay() override;
    void ShowHitMessage() override;
    void ShowKnockedOutMessage(std::string_view name) override;
    void HideKnockedOutMessage();

    void ShowScreenFlash(double duration) override;
    void ShowPhotoMessage(const std::optional<std::string>& overrideMessage) override;

private:
    /// A labelled number in a top corner.
    struct Counter {
        /// The items' names begin with `prefix`.
        Counter(const ItemRef& hud, const std::string& prefix);

        void Show() const;
        void Hide() const;
        void SetText(std::string_view text) const;

        const ItemRef Panel;
        const ItemRef Label;
        const ItemRef Text;
        const ItemRef TextFlash;
    };

    ItemRef Child(std::string_view name) const { return Hud->GetChild(name); }
    /// The translation of one of the keys that are made of `stem` and a number.
    std::string PickText(const std::string& stem) const;
    /// Runs `hide` so many physics ticks from now, in place of what `timer` was waiting for.
    void RestartTimer(SchedulerThread& timer, int ticks, void (HUD_Race::*hide)());
    Thread HideAfter(int ticks, void (HUD_Race::*hide)());
    Thread FadeCountdown();
    Thread AnnounceLapRecord(std::string time);
    Thread EndScreenFlash(double ticks);

    ScreenContext& Context;
    Core& Engine;
    const OverlayRef Stack;
    const ItemRef Menu = Stack->GetRootPanel();
    const ItemRef Hud = Menu->GetChild("Hud");
    /// Holds all that a photo moment hides.
    const ItemRef SafeFrame = Menu->GetChild("SafeFrame");

    const Counter Laps{Hud, "PlayerLap"};
    const Counter Place{Hud, "PlayerPos"};
    const ItemRef CountDown = Child("CountDown");
    const ItemRef TimePanel = Child("TimePanel");
    const ItemRef RaceTime = Child("RaceTime");
    const ItemRef LapTime = Child("LapTime");
    const ItemRef WrongWay = Child("HUD_WrongWay");
    const ItemRef CheckPoint = Child("HUD_CheckPoint");
    const ItemRef NewLapRecord = Child("HUD_NewLapRecord");
    const ItemRef KnockedOutPanel = Child("KnockedOutPanel");
    const ItemRef ScreenFlash = Child("ScreenFlash");

    PhotoCaption Caption{Engine, Hud};
    TouchControls Touch;
    SchedulerThread CountDownThread;
    SchedulerThread CheckPointThread;
    SchedulerThread KnockedOutThread;
    Scope Lifetime;
};

} // namespace Korvane
