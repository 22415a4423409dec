/*
 * Shows how a tournament ended, with a picture for the place and a line of translated text. The
 * constructor builds just the background, the proceed button and the way back to the main menu.
 * The result comes through `SetResultData`, which stores both numbers before `CreateVictoryText`
 * reads them to fill the picture and the text.
 */
#include "Logic/Screens/TournamentCompleted.h"

#include "Logic/Utils/Numbers.h"

namespace Korvane {
namespace {

struct Award {
    std::string_view Picture;
    std::string_view PlaceSuffix;
};

/// By place; the last goes to everyone off the podium. Third place shares the suffix of those after it.
constexpr Award Awards[] = {
    {"Helmet_Gold.QVT", ""},
    {"Helmet_Silver.QVT", "nd"},
    {"Helmet_Bronse.QVT", "th"},
    {"Star_64.QVT", "th"},
};

} // namespace

const ScreenClass Screens::TournamentCompleted{"TournamentCompleted", "menu_tournament",
                                               Build<Korvane::TournamentCompleted>};

TournamentCompleted::TournamentCompleted(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::TournamentCompleted, previous, {.Exit = Hiding::ByFade}) {
    ScrollBackground();
    const Action leave = [this] { Goto(Screens::MainMenu); };
    Items.SetSelection(AddButton("button_proceed", leave, "ProceedButton", Templates::Proceed.AtAnySize()));
    OnKeys(MenuSystem.Keys.BackButtons, leave);
    FlyIn();
}

void TournamentCompleted::SetResultData(int playerPos, int playerPoints) {
    PlayerEndPos = playerPos;
    PlayerEndPoints = playerPoints;
    CreateVictoryText();
}

void TournamentCompleted::CreateVictoryText() {
    const auto say = [this](std::string_view part) {
        return Engine.Translate("menu_tournament_endscreen_" + std::string(part));
    };
    const int place = *PlayerEndPos;
    // Places from 4 on share the last entry: place 2 gives index 1, and place 9 is clamped to 4
    // and gives index 3, the star.
    const Award& award = Awards[ClampMinMax<int>(place, 1, std::ssize(Awards)) - 1];
    // Each word is translated by itself and joined in this fixed order, so second place with 40
    // points reads as defeat, "2" with its suffix, place, "40", points.
    const std::string outcome =
        place == 1 ? say("victory")
                   : say("defeat") + ' ' + std::to_string(place) + say(award.PlaceSuffix) + ' ' + say("place");
    const std::string text = outcome + ' ' + std::to_string(*PlayerEndPoints) + ' ' + say("points");

    Child("VictoryImage")->SetImage(Engine.Host.Video.Texture(award.Picture));
    Child("VictoryText")->SetText(text);
    if (place == 1)
        Engine.Print(text);
}

} // namespace Korvane
