#include "Logic/Engine/Display.h"

#include "Logic/Utils/Numbers.h"

namespace Korvane {

void SetVirtualRT(SettingsService& settings, Size output) {
    const double height = ClampMinMax<double>(output.Height, 640, 768);
    settings.Var("VirtualRTx", output.Width * height / output.Height);
    settings.Var("VirtualRTy", height);
}

Size GetVirtualRT(const SettingsService& settings) {
    const Size fallback = Resolutions::Tegra.Pixels;
    return {static_cast<float>(settings.GetNumber("VirtualRTx").value_or(fallback.Width)),
            static_cast<float>(settings.GetNumber("VirtualRTy").value_or(fallback.Height))};
}

} // namespace Korvane
