/*
 * Mixes engine notes into plain sample buffers and measures them, then opens the real speakers
 * with audio drivers picked through SDL_AUDIODRIVER. The mixer tests turn a world of one vehicle
 * into notes with ListenToEngines, let Hear render them and reduce the sound to a cycle count or a
 * peak. The speaker tests set the variable before they make a Speakers, since the driver is chosen
 * when the device opens.
 */
#include "Desktop/Sound/Speakers.h"
#include "Support/TestGame.h"

#include <alsa/asoundlib.h>
#include <gmock/gmock.h>

#include <numbers>

namespace Korvane::Desktop {
namespace {

constexpr std::size_t Second = 44100;

// Fills the left channel alone, so pitch and peaks can be read from one side.
std::vector<StereoSample> Tone(float hertz) {
    std::vector<StereoSample> tone(Second);
    for (std::size_t i = 0; i < Second; ++i)
        tone[i].Left = std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / Second);
    return tone;
}

Runtime::WorldSnapshot WithVehicle(Runtime::VehicleView vehicle) {
    vehicle.Definition = std::make_shared<Runtime::VehicleDefinition>();
    return {.Vehicles = {vehicle}};
}

/// The second after the notes have settled.
std::vector<StereoSample> Hear(EngineMixer& mixer, const std::vector<EngineNote>& notes) {
    mixer.SetNotes(notes);
    std::vector<StereoSample> sound(Second);
    mixer.FinishMix(sound);
    // Zeroed so that nothing mixed during the first second stays in the buffer that is returned.
    sound.assign(Second, {});
    mixer.FinishMix(sound);
    return sound;
}

// Counts the steps from below zero to zero or above on the left, one for each cycle. Over one
// second of sound that is the pitch in hertz; silence gives 0.
int CountCycles(const std::vector<StereoSample>& sound) {
    int cycles = 0;
    for (std::size_t i = 1; i < sound.size(); ++i)
        cycles += sound[i - 1].Left < 0 && sound[i].Left >= 0;
    return cycles;
}

// Takes the highest sample, not the largest magnitude; the sound must not be empty.
float Peak(const std::vector<StereoSample>& sound, float StereoSample::*side = &StereoSample::Left) {
    return std::ranges::max(sound, {}, side).*side;
}

TEST(EngineSound, RisesWithRevsAndGearAndStopsWithItsVehicle) {
    EngineMixer mixer(Tone(100), Tone(50));
    const auto pitchAt = [&](int gear, float revs) {
        const auto world = WithVehicle({.Followed = true, .Gear = gear, .Revs = revs, .Volume = 1});
        return CountCycles(Hear(mixer, ListenToEngines(world, 1)));
    };
    EXPECT_GT(pitchAt(1, 1), 2 * pitchAt(1, 0));
    EXPECT_GT(pitchAt(4, 0.5f), pitchAt(1, 0.5f));
    EXPECT_LT(Peak(Hear(mixer, {})), 1e-6);
}

TEST(EngineSound, ComesFromTheVehiclesSideAndNeverClips) {
    EngineMixer mixer(Tone(100), Tone(50));
    const auto world = WithVehicle({.Body = MatrixIdentity.Translate({30, 0, 0}), .Volume = 1});
    const auto sound = Hear(mixer, ListenToEngines(world, 1));
    EXPECT_GT(Peak(sound, &StereoSample::Right), 2 * Peak(sound));
    EXPECT_TRUE(ListenToEngines(world, 0).empty());

    // A gain of 1.3 on a tone that peaks at 1 would reach 1.3, so a peak between 0.9 and 1 shows
    // that the mixer holds it back.
    const float loudest = Peak(Hear(mixer, {{.Left = 1.3f}}));
    EXPECT_GT(loudest, 0.9f);
    EXPECT_LT(loudest, 1);
}

TEST(Speakers, EverySoundOfTheGameLoadsAndADamagedOneIsReportedOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Testing::TestGame game;
    game.Saves->Write("Damaged.wav", "RIFF");
    Speakers speakers(game.Host);
    for (const char* name : {"clicked.wav", "Flash.wav", "Applause.wav", "ZEL_Finish.wav", "ZEL_Finish1.wav",
                             "audio\\Speech\\Start_*.wav", "audio\\Speech\\Lap_*.wav", "audio\\Speech\\FinalLap_*.wav",
                             "audio\\Speech\\Won_*.wav", "Damaged.wav", "Damaged.wav"})
        game.Engine.PlaySound(name);
    game.Frames(1);
    speakers.Update();
    EXPECT_EQ(game.CountPrinted("Damaged.wav"), 1);
    // A report about any .wav counts here, so 1 means that the nine other names all loaded.
    EXPECT_EQ(game.CountPrinted(".wav"), 1);
}

TEST(Speakers, CannotBeMadeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "absent", true);
    Testing::TestGame game;
    EXPECT_THROW(Speakers(game.Host), HostError);
}

TEST(Speakers, KeepALSAQuietOnlyWhileOpening) {
    setenv("SDL_AUDIODRIVER", "alsa", true);
    Testing::TestGame game;
    testing::internal::CaptureStderr();
    try {
        Speakers speakers(game.Host);
    } catch (const HostError&) {
        // This machine has no sound card.
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The speakers are gone by now, so ALSA's own complaint about an unknown device must reach
    // stderr again.
    testing::internal::CaptureStderr();
    snd_pcm_t* absent = nullptr;
    EXPECT_LT(snd_pcm_open(&absent, "korvane_absent", SND_PCM_STREAM_PLAYBACK, 0), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("korvane_absent"));
}

} // namespace
} // namespace Korvane::Desktop
