#pragma once

#include "Host/LayoutService.h"

namespace Korvane {

class ScreenContext;

/// Lasting overlays that show the menus' landscape behind whatever is open. Each operation is also a command.
class BookPages {
public:
    explicit BookPages(ScreenContext& context);

    /// Builds the three menu pages anew from their layout.
    void Refresh();

    OverlayRef Book1;
    OverlayRef Book2;
    OverlayRef Book3;
    OverlayRef IngameBook;

private:
    void CreatePage(OverlayRef& page);
    static void DestroyPage(OverlayRef& page);

    ScreenContext& Context;
};

} // namespace Korvane
