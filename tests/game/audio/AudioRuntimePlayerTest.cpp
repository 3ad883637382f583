/*
 * Plays music and effects through the player and reads the outcome from its AudioSource
 * components, whose pool grows as effects overlap, up to SfxSourcesLimit. Playback advances with
 * the steps, 60 to a second, so it can be timed without a sound device. Only the last test opens
 * one, with the dummy driver of SDL.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "game/GameTypes.h"
#include "game/audio/AudioRuntimePlayer.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using Engine::AudioSource;
using Engine::Resources::Load;
using Game::AudioRuntimePlayer;

class AudioRuntimePlayerTest : public EngineTest {
protected:
    AudioRuntimePlayerTest() {
        RegisterGameTypes();
        // Four letters of a WAV header and nothing more, so loading it as a clip must throw.
        extraAssets.Write("Sounds/Broken.wav", "RIFF");
        Restart();
        player = Load<Engine::Template>("Audio/AudioPlayer")->Instantiate()->GetComponent<AudioRuntimePlayer>();
    }

    static AudioRuntimePlayer::Sound Sound(const std::string& name) {
        return Load<Audio::Scriptable::AudioSourceSetting>("Audio/" + name);
    }

    /// The music source first, then the pool.
    std::vector<Ref<AudioSource>> Sources() const {
        return player->GetSceneObject().GetComponentsInChildren<AudioSource>();
    }

    auto PlayingCount() const {
        return std::ranges::count_if(Sources(), [](const auto& source) { return source->IsPlaying(); });
    }

    Ref<AudioRuntimePlayer> player;
};

TEST_F(AudioRuntimePlayerTest, EffectsKeepTimeWithoutADeviceAndReuseTheirSource) {
    const auto splash = Sound("Splash");
    player->PlayMusic(Sound("Music"));
    player->PlaySfx(splash);
    // One step short of the clip's length the effect still plays beside the music; three more end
    // it, and the next effect takes the same source.
    Step(static_cast<int>(splash->AudioClip->Length() * 60) - 1);
    EXPECT_EQ(PlayingCount(), 2);
    Step(3);
    EXPECT_EQ(PlayingCount(), 1);

    player->PlaySfx(splash);
    EXPECT_EQ(Sources().size(), 2U);
    EXPECT_THROW(Load<Engine::AudioClip>("Sounds/Broken"), Engine::AssetError);
}

TEST_F(AudioRuntimePlayerTest, ALoopPlayedTwiceStartsOverAndOneStopEndsIt) {
    const auto reel = Sound("Reel");
    player->PlaySfx(reel);
    Step(601);
    player->PlaySfx(reel);
    // Playing a loop again restarts the one already running, so a single StopSfxById is enough to
    // silence it.
    EXPECT_EQ(PlayingCount(), 1);
    EXPECT_EQ(Sources()[1]->PlaybackTime(), 0);
    player->StopSfxById(reel->InstanceId());
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(AudioRuntimePlayerTest, AFullPoolGivesUpItsOldestSoundForGood) {
    const auto reel = Sound("Reel");
    player->PlaySfx(reel);
    Step(5);
    for (size_t count = 0; count < AudioRuntimePlayer::SfxSourcesLimit; ++count) player->PlaySfx(Sound("Catch"));
    EXPECT_EQ(Sources().size(), 1 + AudioRuntimePlayer::SfxSourcesLimit);
    // One effect more than the pool holds takes over the source of the reel, which started five
    // steps earlier, and clears its Loop. Stopping the reel afterwards must not silence the Catch
    // that now plays there.
    EXPECT_FALSE(Sources()[1]->Loop);

    player->StopSfxById(reel->InstanceId());
    EXPECT_TRUE(Sources()[1]->IsPlaying());
}

TEST_F(AudioRuntimePlayerTest, SoundsReachADeviceAndAMissingOneIsNoError) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Engine::AudioDevice().Current());

    // The driver has to be chosen before the device is constructed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::AudioDevice device;
    ASSERT_EQ(Engine::AudioDevice::Current(), &device);
    // More loops than the device has channels: each must give its channel back.
    for (int count = 0; count < 100; ++count) player->PlaySfx(Sound("Reel"));
    EXPECT_NE(device.Play(*Sound("Cast")->AudioClip, 1, false), 0U);
}

}  // namespace
