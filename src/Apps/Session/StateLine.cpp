/*
 * Gathers values from the host and the game into one JSON object, whose ordered type keeps the
 * keys in the order written here.
 */
#include "Apps/Session/StateLine.h"

#include "Apps/Session/GameSession.h"
#include "Logic/Utils/Formatting.h"

#include <nlohmann/json.hpp>

namespace Korvane {
namespace {

using Json = nlohmann::ordered_json;

// A handler that is not there becomes JSON null, so its key stays in the line.
Json ClassOf(const FrameHandler* handler) {
    return handler ? Json(handler->GetClassName()) : Json();
}

} // namespace

std::string DescribeState(const GameSession& session) {
    const Runtime::Machine& host = session.Host;
    const KorvaneGame& game = session.Game;
    const Json state{
        {"scene", host.Scenes.GetScriptName()},
        {"screen", ClassOf(game.MenuSystem.ActiveMenu.Get())},
        {"overlay", ClassOf(game.Racing.CutsceneBars.Get())},
        {"mission", ClassOf(game.Racing.ActiveMission.Get())},
        {"time", Round(host.GetTime(), 3)},
        {"texts", host.Layouts.VisibleTexts()},
        {"listeners", host.Input.ListenerCount()},
        {"threads", game.Engine.ThreadCount()},
        {"items", host.Layouts.ItemCount()},
    };
    constexpr int OneLine = -1;
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return state.dump(OneLine, ' ', false, Json::error_handler_t::replace);
}

} // namespace Korvane
