/*
 * Caches parsed layouts by name for `Get` and replaces them in `Reload`, the theme first because
 * layouts are parsed against it.
 */
#include "Runtime/Layout/LayoutLibrary.h"

#include "Host/HostError.h"
#include "Runtime/Layout/LayoutParser.h"

namespace Korvane::Runtime {

std::shared_ptr<const LayoutTemplate> LayoutLibrary::Get(std::string_view name) {
    if (const auto known = Layouts.find(name); known != Layouts.end())
        return known->second;
    if (!Names)
        Names = ParseTheme(Files);
    // Stored only after parsing succeeded, so a layout that failed is tried again next time.
    auto layout = std::make_shared<const LayoutTemplate>(ParseLayout(Files, *Names, name));
    Layouts.emplace(name, layout);
    return layout;
}

void LayoutLibrary::Reload(ConsoleService& console) {
    const auto attempt = [&](const std::function<void()>& parse) {
        try {
            parse();
        } catch (const HostError& error) {
            console.Print(std::string("^1") + error.what());
        }
    };
    attempt([&] { Names = ParseTheme(Files); });
    // `Names` is set whenever a layout is known, even if the theme just failed.
    for (auto& [name, layout] : Layouts)
        attempt([&] { layout = std::make_shared<const LayoutTemplate>(ParseLayout(Files, *Names, name)); });
}

} // namespace Korvane::Runtime
