#pragma once

#include "Host/ConsoleService.h"
#include "Host/FileService.h"
#include "Host/LayoutService.h"
#include "Host/SettingsService.h"
#include "Host/TextService.h"
#include "Runtime/Layout/PointerRouter.h"

namespace Korvane::Runtime {

/// What a player would see of an item.
struct ItemView {
    std::string Text;
    std::string Image;
    std::string Font;
    Color Tint; ///< Its own colour and all that it takes from above, without its paint.
    Rect Area;  ///< On the virtual screen.
    bool Visible = false;

    Point GetCentre() const { return {Area.Left + Area.Width / 2, Area.Top + Area.Height / 2}; }
};

/// The open layouts. From back to front: the overlays, the menu stack, the console.
class LayoutRuntime final : public LayoutService {
public:
    LayoutRuntime(const FileSystem& files, const SettingsService& settings, const TextService& texts,
                  ConsoleService& console);
    ~LayoutRuntime() override;

    ItemRef PushMenu(std::string_view name) override;
    void PopMenu(std::string_view name) override;
    void ClearMenuStack() override;
    OverlayRef CreateHud(std::string_view file, bool lasting = false) override;
    OverlayRef CreateConsole(std::string_view file) override;
    ItemRef MenuItem(std::string_view templateFile) override;
    void MenuRefresh() override;

    void Advance(double seconds);
    void ShowConsole(bool shown) { ConsoleShown = shown; }
    void DropSceneOverlays();

    void MovePointer(Point position) { Pointer.Move(position); }
    void PressPointer() { Pointer.Press(); }
    void ReleasePointer() { Pointer.Release(); }
    void ScrollPointer(float wheel) { Pointer.Scroll(wheel); }

    /// Whether anything on the screen has a use for the pointer.
    bool TakesPointer() const;
    Size GetScreenSize() const;
    DrawList GetDrawList() const;
    /// The draw list of an item that is not part of any open layout, as if it were alone on the screen.
    DrawList GetDrawList(const ItemRef& root) const;

    /// In drawing order.
    std::vector<std::string> VisibleTexts() const;
    /// The frontmost visible item that shows exactly this text.
    std::optional<ItemView> FindText(std::string_view text) const;
    /// The item of that name in the frontmost layout that has one, visible or not; null when none has.
    ItemRef FindItem(std::string_view name) const;
    ItemView Inspect(const ItemRef& item) const;
    /// Without the console, whose lines only ever grow.
    std::size_t ItemCount() const;
    std::size_t StackDepth() const { return Stack.size(); }

private:
    class Overlay;

    struct Menu {
        std::string Name;
        NodeRef Root;
    };

    std::vector<NodeRef> GetRoots() const;
    /// The layouts that the pointer reaches, frontmost first.
    std::vector<NodeRef> GetPointerRoots() const;
    HitPath FindHits(Point point) const;

    std::shared_ptr<LayoutContext> Context;
    ConsoleService& Console;
    std::vector<std::shared_ptr<Overlay>> Huds;
    std::vector<Menu> Stack;
    std::shared_ptr<Overlay> ConsoleOverlay;
    bool ConsoleShown = false;
    PointerRouter Pointer;
};

} // namespace Korvane::Runtime
