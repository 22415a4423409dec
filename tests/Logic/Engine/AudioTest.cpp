/*
 * Plays sounds and moves volumes in a game that is stepped by hand, and checks the voices, the
 * reports and the settings that result.
 */
#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

TEST(Audio, EachSoundPlaysOnceAtTheEffectsVolumeAndIsThenGone) {
    Testing::TestGame game;
    game.Saves->Write("Horns/Horn_1.wav", "");
    game.Engine.PlaySound("horns\\horn_*.wav");
    game.Engine.Audio.PlaySound3D("Horns\\Horn_1.wav", {15, 0, 0}, 10, 20);
    game.Frames(1);

    const auto& voices = game.Host.Audio.GetVoices();
    ASSERT_EQ(voices.size(), 2);
    EXPECT_EQ(voices[0]->GetGain(VectorZero), 0.25f);
    // Halfway between the distances 10 and 20 leaves half the volume: 0.25 * 0.5 = 0.125.
    EXPECT_EQ(voices[1]->GetGain(VectorZero), 0.125f);
    game.Frames(1);
    EXPECT_TRUE(voices.empty());
}

TEST(Audio, AMissingSoundIsReportedOnce) {
    Testing::TestGame game;
    game.Engine.PlaySound("Nothing_*.wav");
    game.Engine.PlaySound("Nothing_*.wav");
    game.Frames(1);
    EXPECT_EQ(game.CountPrinted("Nothing_*.wav"), 1);
}

TEST(Audio, TheLatestMusicFadeEndsOnItsTarget) {
    Testing::TestGame game;
    Audio& audio = game.Engine.Audio;
    audio.FadeMusicVolume(0.9);
    audio.FadeMusicVolume(0.125);
    game.Frames(4);
    // A tenth of the way from 1 to 0.125: 1 - 0.1 * 0.875.
    EXPECT_FLOAT_EQ(audio.MusicGroup.GetVolume(), 0.9125f);
    game.Run("wait 10");
    EXPECT_EQ(audio.MusicGroup.GetVolume(), 0.125f);
}

TEST(Audio, LosingTheFocusTwiceStillRestoresTheVolumes) {
    Testing::TestGame game;
    game.Host.Input.SetFocus(false);
    // The second loss must not remember the muted 0 as the volume to bring back.
    game.Host.Input.SetFocus(false);
    game.Frames(1);
    EXPECT_EQ(game.Engine.Audio.FXGroup.GetVolume(), 0);
    game.Host.Input.SetFocus(true);
    EXPECT_EQ(game.Setting("FXVolume"), "0.25");
    game.Run("var MusicVolume 0.5");
    // The game has the focus already, so nothing may be restored over the new 0.5.
    game.Host.Input.SetFocus(true);
    EXPECT_EQ(game.Setting("MusicVolume"), "0.5");
}

} // namespace
} // namespace Korvane
