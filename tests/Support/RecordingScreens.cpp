/*
 * Gives a mission race screens that write down the calls made on them as text instead of showing
 * anything. The HUD and the cutscene overlays add to the one `Calls` list of their
 * RecordingScreens, so the order of calls between them is kept. Both times and the rank overwrite
 * a string each and leave the list alone. These objects hold references into the RecordingScreens,
 * so it must outlive them. The pause overlays note nothing: they are menu screens on an empty
 * layout that the constructor writes beforehand.
 */
#include "Support/RecordingScreens.h"

#include "Logic/Menu/MenuScreen.h"
#include "Logic/Missions/RaceHud.h"

namespace Korvane::Testing {
namespace {

// Used at both ends: the constructor writes the layout file of this name, and each BlankOverlay
// passes the name to its base. The two must agree.
constexpr std::string_view BlankLayout = "BlankOverlay";

// The space comes only with an argument, so an empty one leaves the bare call: "ShowRank", but
// "ShowCountdown 3".
std::string Join(std::string_view call, std::string_view argument) {
    return std::string(call) + (argument.empty() ? "" : " ") + std::string(argument);
}

std::string OutOf(int part, int whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

class RecordingHud final : public RaceHud {
public:
    explicit RecordingHud(RecordingScreens& screens) : Screens(screens) {}

    std::string_view GetClassName() const override { return "HUD_Race"; }
    void ShowHUD(bool onlyBackground) override { Note("ShowHUD", onlyBackground ? "background" : ""); }
    // The first flag is left out of the note, so both of its values read alike in `Calls`.
    void HideHUD(bool, bool onlyBackground) override { Note("HideHUD", onlyBackground ? "background" : ""); }
    void ShowCountdown(std::string_view text) override { Note("ShowCountdown", text); }
    void SetTimeBig(std::string_view text) override { Screens.TimeBig = text; }
    void SetTimeSmall(std::string_view text) override { Screens.TimeSmall = text; }
    void ShowRank() override { Note("ShowRank"); }
    void HideRank() override { Note("HideRank"); }
    // Holds the latest value only, such as "2/8". The flag is dropped.
    void SetRank(int rank, int totalPlayers, bool) override { Screens.Rank = OutOf(rank, totalPlayers); }
    void ShowLapCount() override { Note("ShowLapCount"); }
    void HideLapCount() override { Note("HideLapCount"); }
    void SetLapCount(int lapCount, int totalLaps) override { Note("SetLapCount", OutOf(lapCount, totalLaps)); }
    void SetLapCountSimple(int lapCount) override { Note("SetLapCountSimple", std::to_string(lapCount)); }
    void SetLapRecord(std::string_view text) override { Note("SetLapRecord", text); }
    void ShowLapRecord(std::string_view time) override { Note("ShowLapRecord", time); }
    void HideLapRecord() override { Note("HideLapRecord"); }
    void ShowCheckpoint() override { Note("ShowCheckpoint"); }
    void ShowWrongWay() override { Note("ShowWrongWay"); }
    void HideWrongWay() override { Note("HideWrongWay"); }
    void ShowHitMessage() override { Note("ShowHitMessage"); }
    void ShowKnockedOutMessage(std::string_view name) override { Note("ShowKnockedOutMessage", name); }
    void ShowScreenFlash(double) override { Note("ShowScreenFlash"); }
    // No caption and an empty caption give the same note, the bare "ShowPhotoMessage".
    void ShowPhotoMessage(const std::optional<std::string>& caption) override {
        Note("ShowPhotoMessage", caption.value_or(""));
    }

private:
    void Note(std::string_view call, std::string_view argument = "") { Screens.Calls.push_back(Join(call, argument)); }

    RecordingScreens& Screens;
};

class RecordingOverlay final : public CutsceneOverlay {
public:
    RecordingOverlay(std::string_view className, std::vector<std::string>& calls)
        : ClassName(className), Calls(calls) {}

    std::string_view GetClassName() const override { return ClassName; }
    void SetTitle(std::string_view text) override { Calls.push_back(Join("SetTitle", text)); }
    void SetSubTitle(std::string_view text) override { Calls.push_back(Join("SetSubTitle", text)); }
    // The inner Join parts the two records with a space. With an empty old record it yields "
    // 1:02", so the note then has two spaces before the new one.
    void ShowNewTrackRecord(std::string_view oldRecord, std::string_view newRecord) override {
        Calls.push_back(Join("ShowNewTrackRecord", Join(oldRecord, newRecord)));
    }

private:
    // A view, not a copy: the text must outlive the overlay, as the literals passed by the factory
    // methods do.
    std::string_view ClassName;
    std::vector<std::string>& Calls;
};

class BlankOverlay final : public MenuScreen {
public:
    BlankOverlay(Menus& menus, std::string_view className) : MenuScreen(menus, BlankLayout), Name(className) {}

    std::string_view GetClassName() const override { return Name; }

private:
    std::string_view Name;
};

} // namespace

// The layout must exist before the first pause overlay is made. The object also hands its own
// address to `racing`, so it has to stay alive and in place for as long as screens may be asked of
// it there.
RecordingScreens::RecordingScreens(Races& racing, const TempFolder& saves) : Racing(racing) {
    saves.Write("Menu/" + std::string(BlankLayout) + ".qvMenu", R"(<Layout><Panel name="Main"/></Layout>)");
    Racing.Screens = this;
}

std::shared_ptr<CutsceneOverlay> RecordingScreens::MakeCutsceneBars() {
    return std::make_shared<RecordingOverlay>("HUD_CutsceneBars", Calls);
}

std::shared_ptr<CutsceneOverlay> RecordingScreens::MakeCutsceneFinished() {
    return std::make_shared<RecordingOverlay>("HUD_CutsceneFinished", Calls);
}

// Each call makes a new HUD, but all of them write to this object: their notes mingle in one list,
// and the times and rank are those set last by whichever HUD.
std::shared_ptr<RaceHud> RecordingScreens::MakeRaceHud(BaseMission&, RacePlayer&) {
    return std::make_shared<RecordingHud>(*this);
}

std::shared_ptr<MenuScreen> RecordingScreens::MakePauseOverlay(std::string_view className) {
    return std::make_shared<BlankOverlay>(Racing.MenuSystem, className);
}

} // namespace Korvane::Testing
