/*
 * Defines console commands that create and destroy four overlays, all from one layout. Each
 * overlay has its own slot, and a slot is emptied before it is filled again, so it holds one
 * overlay at most.
 */
#include "Logic/Screens/BookPages.h"

#include "Logic/Screens/ScreenContext.h"
#include "Logic/Screens/Screens.h"

namespace Korvane {

BookPages::BookPages(ScreenContext& context) : Context(context) {
    ConsoleCommands& commands = Context.Engine.Commands;
    commands.Define("CreatePage1", [this] {
        CreatePage(Book1);
        // Of the create commands, only this one also opens a screen.
        Context.Open(Screens::IntroMenu);
    });
    commands.Define("CreatePage2", [this] { CreatePage(Book2); });
    commands.Define("CreatePage3", [this] { CreatePage(Book3); });
    commands.Define("CreatePageIngame", [this] { CreatePage(IngameBook); });
    commands.Define("DestroyPage1", [this] { DestroyPage(Book1); });
    commands.Define("DestroyPage2", [this] { DestroyPage(Book2); });
    commands.Define("DestroyPage3", [this] { DestroyPage(Book3); });
    commands.Define("DestroyPageIngame", [this] { DestroyPage(IngameBook); });
    commands.Define("Change", [this] { Context.Open(Screens::MainMenu); });
}

void BookPages::Refresh() {
    // The ingame page is left out, and slots that are empty are skipped.
    for (const OverlayRef& page : {Book1, Book2, Book3}) {
        if (page)
            page->Refresh();
    }
}

void BookPages::CreatePage(OverlayRef& page) {
    DestroyPage(page);
    page = Context.Engine.Host.Layouts.CreateHud("BookBackground.qvMenu", true);
}

void BookPages::DestroyPage(OverlayRef& page) {
    // The slot is emptied before the overlay is destroyed, so it never refers to a dead one, and a
    // second call does nothing.
    if (const OverlayRef open = std::exchange(page, nullptr))
        open->Destroy();
}

} // namespace Korvane
