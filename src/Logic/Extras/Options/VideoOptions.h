#pragma once

#include "Logic/Extras/Options/VideoRows.h"
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {

/// Names the video settings, without controls for them, and applies a display mode once it has stood for a while.
class VideoOptions final : public FrameScreen {
public:
    VideoOptions(ScreenContext& context, const VideoRows& rows);

    void Update(double elapsedTime) override;

    // The handlers of the older screens. No key is bound to them.
    void Up() { Items.Prev(); }
    void Down() { Items.Next(); }
    void Left() { StepRow(-1); }
    void Right() { StepRow(1); }
    void Back();
    void Proceed();

private:
    void OnSelectKey() override {}
    void AddRow(std::string_view key);
    void StepRow(int direction);
    void ApplyPendingMode();

    const std::vector<VideoRow>& Rows;
    SettingsService& Settings = Engine.Host.Settings;
    /// Seconds until the pending display mode is applied.
    std::optional<double> VideoModeTimer;
    /// The mode that the timer runs for.
    std::string CachedVideoMode;
};

} // namespace Korvane
