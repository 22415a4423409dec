#include "Apps/Bake/Bakery.h"
#include "Apps/Bake/Sound/Effects.h"
#include "Apps/Bake/Sound/Music.h"

namespace Korvane::Bake {
namespace {

struct Recipe {
    std::string_view FileName;
    double Peak;
    Waveform (*Make)();
};

// Music plays at full volume and effects at a quarter or a half, so the music is made much the quieter.
constexpr Recipe Recipes[] = {
    {"audio/Music.wav", 0.24, ThemeMusic},
    {"audio/Engines/Bike.wav", 0.9, [] { return EngineLoop(84, 330); }},
    {"audio/Engines/Quad.wav", 0.9, [] { return EngineLoop(58, 210); }},
    {"Clicked.wav", 0.7, Click},
    {"Flash.wav", 0.9, CameraShutter},
    {"Applause.wav", 0.9, Applause},
    {"ZEL_Finish.wav", 0.9,
     [] {
         return Fanfare({62, 64, 66, 67});
     }},
    {"ZEL_Finish1.wav", 0.9,
     [] {
         return Fanfare({55, 59, 62, 67, 62, 67, 71, 74, 79});
     }},
    {"audio/Speech/Start_1.wav", 0.9, [] { return StartHorn(76); }},
    {"audio/Speech/Start_2.wav", 0.9, [] { return StartHorn(79); }},
    {"audio/Speech/Lap_1.wav", 0.8,
     [] {
         return Chime({76, 83});
     }},
    {"audio/Speech/Lap_2.wav", 0.8,
     [] {
         return Chime({79, 86});
     }},
    {"audio/Speech/FinalLap_1.wav", 0.8,
     [] {
         return Chime({88, 88, 88, 88});
     }},
    {"audio/Speech/Won_1.wav", 0.6,
     [] {
         return Chime({79, 83, 86, 91});
     }},
};

} // namespace

void BakeSounds(Bakery& bakery) {
    RunInParallel(std::size(Recipes), [&](std::size_t index) {
        const Recipe& recipe = Recipes[index];
        bakery.Write(recipe.FileName, recipe.Make().Normalise(recipe.Peak).ToWav());
    });
}

} // namespace Korvane::Bake
