#pragma once

#include "Host/LayoutItem.h"

#include <memory>
#include <string_view>

namespace Korvane {

/// A layout that is shown beside the menu stack.
class OverlayStack : public Interface {
public:
    virtual ItemRef GetRootPanel() = 0;
    /// Builds the layout anew from its file.
    virtual void Refresh() = 0;
    virtual void Destroy() = 0;
};

using OverlayRef = std::shared_ptr<OverlayStack>;

/// Loads and shows the layouts of the folder "Menu". One that is missing or malformed throws `HostError`.
class LayoutService : public Interface {
public:
    virtual void CreateMenu(std::string_view /*name*/, bool /*usePointer*/) {}

    /// Puts the layout named after a screen on top of the menu stack and returns its root.
    virtual ItemRef PushMenu(std::string_view name) = 0;
    /// Removes the topmost layout of that name.
    virtual void PopMenu(std::string_view name) = 0;
    virtual void ClearMenuStack() = 0;

    /// Opens an overlay under the menu stack. It goes with the scene, unless it is `lasting`.
    virtual OverlayRef CreateHud(std::string_view file, bool lasting = false) = 0;
    /// Opens the overlay that lies over everything while the console is open. It outlives scenes.
    virtual OverlayRef CreateConsole(std::string_view file) = 0;
    /// An item made from a template, which shows once it is added to a panel.
    virtual ItemRef MenuItem(std::string_view templateFile) = 0;

    /// Reads the layout files again. One that is broken now stays in use as it was.
    virtual void MenuRefresh() = 0;
};

} // namespace Korvane
