/*
 * Looks for the game's container as soon as the screen is built, creates it when it is absent, and
 * hands over to the next screen. Check leads either to OpenContainer or through Measure to
 * SaveFile_Create. A failure ends in Ask, which offers two choices, or in Lock, which offers none.
 * Both go through Tell, which wipes the previous state, and Proceed acts on the choice made.
 */
#include "Logic/Extras/Wii/NoSaveMemory.h"
#include "Logic/Extras/Wii/WiiScreens.h"
#include "Logic/Menu/ItemList.h"
#include "Logic/Menu/Support/MenuLabel.h"
#include "Logic/Screens/BasicScreen.h"

namespace Korvane {
namespace {

constexpr std::string_view FSName = "FS.dat";
constexpr std::size_t FSSize = 64 * 1024;
constexpr double SecondsOfCreationText = 2;
constexpr float ChoiceSpacing = 40;

/// A label that the list can step to and highlight.
class Choice final : public MenuLabel {
public:
    Choice(Core& engine, const ItemRef& panel, std::string_view key)
        : MenuLabel(engine, panel, "elements\\MenuLabel_template.qvMenu", key) {
        Enabled = true;
        Deactivate();
    }

    void Select() override { Activate(); }
    void Deselect() override { Deactivate(); }
    bool OffersSelect() const override { return true; }
};

/// Makes sure that the game's container is in the save memory, and tells the player when it cannot be.
class WiiNANDMenu final : public BasicScreen {
public:
    WiiNANDMenu(ScreenContext& context, const ScreenClass* nextMenu);

    // Goes to the strap reminder instead of checking again.
    void Refresh() override { HandOver(Screens::StrapReminder, nullptr); }

private:
    void Up() { Items.Prev(); }
    void Down() { Items.Next(); }
    void Proceed();

    void Check();
    void OpenContainer();
    void Measure();
    void SaveFile_Create();
    void ReportFailure(FSError error);

    void SaveFile_Blocks() {
        Ask("WII_NAND_02", [this] { NAND.ExitToDatamanager(); });
    }
    void SaveFile_Inodes() {
        Ask("WII_NAND_03", [this] { NAND.ExitToDatamanager(); });
    }
    void SaveFile_Corrupt();
    void SaveFile_NANDDamage() { Lock("WII_NAND_08"); }
    void SaveFile_NoAccess() { Lock("WII_NAND_11"); }
    void SaveFile_UnknowError() { Lock("WII_NAND_12"); }

    void Tell(std::string_view key);
    /// The first choice is always to go on without the save memory.
    void Ask(const std::string& key, Action remedy);
    void Lock(std::string_view key);
    void GoOn();

    const ScreenClass& NextMenu;
    NoSaveMemory Fallback{Engine.Host.Console};
    // With the fallback no null checks are needed: it reports the container as available and opens
    // it without issues, so the screen simply goes on.
    SaveMemoryService& NAND = Engine.Host.NAND ? *Engine.Host.NAND : Fallback;
    const ItemRef MainPanel = Child("MainPanel");
    const ItemRef ItemsPanel = Child("ItemsPanel");
    const ItemRef TextField = Child("TextField");
    ItemList Items{Engine};
    /// What the second choice does; empty in a state without choices.
    Action Remedy;
};

// Without a class to show next, the intro menu follows. Check comes last because it may already
// put up a state with choices.
WiiNANDMenu::WiiNANDMenu(ScreenContext& context, const ScreenClass* nextMenu)
    : BasicScreen(context, Screens::WiiNANDMenu, nullptr), NextMenu(nextMenu ? *nextMenu : Screens::IntroMenu) {
    OnKeys(MenuSystem.Keys.UpButtons, [this] { Up(); });
    OnKeys(MenuSystem.Keys.DownButtons, [this] { Down(); });
    OnKeys(MenuSystem.Keys.ProceedButtons, [this] { Proceed(); });
    Check();
}

void WiiNANDMenu::Proceed() {
    const Action remedy = Remedy; // A copy, since it may lead to another state.
    // While the container is being created or the system is locked there is no remedy, and the key
    // does nothing.
    if (!remedy)
        return;
    // Entry 0 goes on without the save memory, entry 1 runs the remedy.
    if (Items.Active > 0)
        return remedy();
    NAND.Disable();
    GoOn();
}

void WiiNANDMenu::Check() {
    switch (NAND.CheckFS(FSName)) {
    case FSError::AVAILABLE: return OpenContainer();
    // Old files are deleted before measuring, so that the space they took is not counted against
    // the new container.
    case FSError::NOT_AVAILABLE: NAND.DeleteAllFiles(); return Measure();
    default: return SaveFile_UnknowError();
    }
}

void WiiNANDMenu::OpenContainer() {
    if (const FSError result = NAND.OpenFS(FSName); result != FSError::NO_ISSUES)
        return ReportFailure(result);
    // The constructor is still running at this point, so the handover is put off.
    Later([this] { GoOn(); });
}

void WiiNANDMenu::Measure() {
    // A shortage has to be found here, where it gets its own message and a way to the data
    // manager. ReportFailure has no case for it and would show the unknown error.
    switch (NAND.MemCheck(FSName, FSSize)) {
    case FSError::NO_ISSUES: return SaveFile_Create();
    case FSError::INSUFFICIENT_SPACE: return SaveFile_Blocks();
    case FSError::INSUFFICIENT_INODES: return SaveFile_Inodes();
    default: return SaveFile_UnknowError();
    }
}

void WiiNANDMenu::SaveFile_Create() {
    // The text is set before the work starts. On success it stays for two seconds; a failure
    // replaces it at once.
    Tell("WII_NAND_09");
    if (const FSError result = NAND.CreateFS(FSName, FSSize); result != FSError::NO_ISSUES)
        return ReportFailure(result);
    Later([this]() -> Thread {
        co_await Wait(SecondsOfCreationText);
        GoOn();
    });
}

/// Of opening or of creating the container.
void WiiNANDMenu::ReportFailure(FSError error) {
    switch (error) {
    case FSError::FILE_CORRUPT: return SaveFile_Corrupt();
    case FSError::NAND_DAMAGE: return SaveFile_NANDDamage();
    case FSError::NO_ACCESS: return SaveFile_NoAccess();
    default: return SaveFile_UnknowError();
    }
}

void WiiNANDMenu::SaveFile_Corrupt() {
    // Creates without measuring again. This remedy reaches Tell, which empties Remedy while the
    // remedy is still running, hence the copy in Proceed. If creation reports corruption again,
    // the same question returns.
    Ask("WII_NAND_07", [this] {
        NAND.DeleteAllFiles();
        SaveFile_Create();
    });
}

void WiiNANDMenu::Tell(std::string_view key) {
    TextField->SetText(Engine.Translate(key));
    ItemsPanel->Clear();
    Items.Clear();
    Remedy = nullptr;
}

void WiiNANDMenu::Ask(const std::string& key, Action remedy) {
    // Has to come first, as it would clear the choices and the remedy set below.
    Tell(key);
    // The choices take their texts from the question's key: "WII_NAND_07" has "WII_NAND_07_M1" and
    // "WII_NAND_07_M2".
    Items.AddItem(std::make_shared<Choice>(Engine, ItemsPanel, key + "_M1"));
    Items.AddItem(std::make_shared<Choice>(Engine, ItemsPanel, key + "_M2"));
    Items.Format({.Direction = Alignment{}, .Gap = {0, ChoiceSpacing}});
    Remedy = std::move(remedy);
}

void WiiNANDMenu::Lock(std::string_view key) {
    NAND.LockSystem();
    Tell(key);
}

void WiiNANDMenu::GoOn() {
    // Hides the panel at once, without a fade, before the next screen takes over.
    MainPanel->SetColorImmediate(Colors::Invisibleblack);
    HandOver(NextMenu, nullptr);
}

} // namespace

const ScreenClass Screens::WiiNANDMenu{"WiiNANDMenu", "", Build<Korvane::WiiNANDMenu>};

} // namespace Korvane
