/*
 * Bundles what the live items have in common: the parsed layouts, the services they ask, the clock
 * and their count.
 */
#pragma once

#include "Host/SettingsService.h"
#include "Host/TextService.h"
#include "Runtime/Layout/LayoutLibrary.h"

namespace Korvane::Runtime {

/// What all items of one runtime share.
struct LayoutContext {
    LayoutLibrary Library;
    const SettingsService& Settings;
    const TextService& Texts;
    double Now = 0; ///< Seconds.
    std::size_t LiveItems = 0;

    Size GetScreenSize() const {
        // Each direction falls back on its own, so a missing width does not discard a configured
        // height.
        return {static_cast<float>(Settings.GetNumber("VirtualRTx").value_or(1366)),
                static_cast<float>(Settings.GetNumber("VirtualRTy").value_or(768))};
    }
};

} // namespace Korvane::Runtime
